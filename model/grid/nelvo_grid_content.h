// What a fill may change in a grid: the letters of the cells and the texts and use counts of the
// clue entries (the shape aside, which only the user changes). Taken before a fill that may be
// stopped, it puts the grid back as it was; compared with the grid later, it tells whether
// anything has changed since.
#pragma once

#include <string>
#include <vector>

class TPuzzle;

class TGridContent {
 public:
  static TGridContent Of(const TPuzzle& puzzle);
  // Writes the letters and entries back; the grid must have the shape it had when taken.
  void RestoreTo(TPuzzle& puzzle) const;

  friend bool operator==(const TGridContent&, const TGridContent&) = default;

 private:
  struct TEntry {
    int Direction;
    int NumCells;
    std::u16string Description;
    std::u16string Solution;
    int UsedCount;
    friend bool operator==(const TEntry&, const TEntry&) = default;
  };
  struct TCellContent {
    int Type;
    std::u16string Letter;
    std::vector<TEntry> Entries;
    friend bool operator==(const TCellContent&, const TCellContent&) = default;
  };
  int FWidth = 0;
  std::vector<TCellContent> FCells;  // rows first
};
