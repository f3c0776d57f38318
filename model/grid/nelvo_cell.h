// One grid cell: a letter cell holding one letter (or "IJ"), or a clue cell owning up to two
// clue entries. The entries are derived from the grid's shape by TPuzzle, never set by hand.
#pragma once

#include <cstdint>
#include <string>

#include "nelvo_crossword.h"
#include "vek_obj.h"

class TJsonValue;

enum TCellType : uint8_t {
  ct_text = 0,   // letter cell
  ct_cross = 1,  // clue cell
};

// The marking of a letter cell in play; clue cells stay cs_none.
enum TCellState : uint8_t {
  cs_none = 0,
  cs_selected = 1,
  cs_ok = 2,
  cs_error = 3,
};

class TCell : public TVekObj {
 public:
  TCell();
  ~TCell() override;  // frees the entries and their list
  TCell(const TCell&) = delete;
  TCell& operator=(const TCell&) = delete;

  TVekClassRef ClassType() const override;
  static TVekClassRef StaticClass();

  const std::u16string& CellChar() const { return FCellChar; }
  // Every write of a letter makes it the player's own again (see Revealed).
  void SetCellChar(const std::u16string& c) {
    FCellChar = c;
    FRevealed = false;
  }
  // Whether the letter was given away by a reveal while solving, rather than typed; never
  // stored in a file.
  bool Revealed() const { return FRevealed; }
  void SetRevealed(bool b) { FRevealed = b; }
  TCellType CellType() const { return FCellType; }
  // Writing ct_text frees every clue entry, whatever the old type; ct_cross creates none.
  void SetCellType(TCellType t);
  TCellState CellState() const { return FCellState; }
  void SetCellState(TCellState s) { FCellState = s; }
  bool IsCurrent() const { return FIsCurrent; }
  void SetIsCurrent(bool b) { FIsCurrent = b; }

  // The entry at `index`, or null outside 0..Count-1.
  TCrossWord* GetCrossWord(int index) const;
  TCrossWord* Crossword(int index) const { return GetCrossWord(index); }
  // Frees the entry at `index` and puts `v` in its place; any other index changes nothing.
  void SetCrossWord(int index, TCrossWord* v);

  // A new object value with the cell's members; the caller owns it.
  TJsonValue* AsJson() const;
  // Sets the cell from `v` (may be null); `v` stays with the caller.
  void SetAsJson(const TJsonValue* v);

  // The clue entries (TCrossWord), owned by the cell: the horizontal start before the vertical.
  TVekList* CrossWords = nullptr;

 private:
  std::u16string FCellChar;
  TCellType FCellType = ct_text;
  TCellState FCellState = cs_none;
  bool FIsCurrent = false;
  bool FRevealed = false;
};
