// The members of an ipuz file that an arrow-word grid is made from, read by a standard JSON
// parser (nlohmann's, event by event): every JSON form of numbers, the last of duplicate keys,
// strict UTF-8. Members the reader does not use are checked as JSON and then dropped, so the
// memory taken is that of the grid, not of the file.
//
// Reading refuses, with EVekError, before anything of the grid is kept: a file over
// kMaxIpuzBytes, text that is not UTF-8 (naming the byte offset), JSON errors (naming the
// position), lists and objects nested deeper than kMaxIpuzDepth, a file without the
// arrow-word kind, and dimensions outside 1..kMaxFieldSize or
// larger than the file's "puzzle" could hold. Rows and clues beyond the dimensions, and a
// member of the wrong type ("block", "clues" and its lists, grids and rows), are refused as
// they are met.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "nelvo_types.h"

constexpr size_t kMaxIpuzBytes = 64u << 20;

// One value of a grid ("puzzle", "solution", "saved"); of a cell object {"cell": ...} or
// {"value": ...}, the member that grid uses, and Blank for a cell object without it.
struct TIpuzCell {
  enum TKind : uint8_t { Missing, Null, Number, Text, Blank, Boolean, Object, Array };
  TKind Kind = Missing;
  std::u16string Value;  // for Text
  bool Circled = false;  // of "puzzle": the cell's style has {"shapebg": "circle"}
};

// A grid of the file: Width × Height cells, row by row; cells the file did not give are Missing.
struct TIpuzGrid {
  bool Given = false;
  std::vector<TIpuzCell> Cells;
  const TIpuzCell& At(int width, TPoint p) const {
    return Cells[static_cast<size_t>(p.Y) * static_cast<size_t>(width) + static_cast<size_t>(p.X)];
  }
};

// A member that should hold a text, as the file gave it.
struct TIpuzText {
  enum TKind : uint8_t { Missing, Text, Number, Null, Boolean, Object, Array };
  TKind Kind = Missing;
  std::u16string Value;
};

// What a value of the file is, for messages: "a number", "a list", ...
const char16_t* IpuzKindName(TIpuzText::TKind kind);
const char16_t* IpuzKindName(TIpuzCell::TKind kind);

// Lists and objects nest at most this deep in an ipuz file; an arrow-word needs 6.
constexpr size_t kMaxIpuzDepth = 64;

struct TIpuzClueItem {
  bool IsObject = false;  // false: a string or array, the plain crossword form
  TIpuzText Clue;
  TIpuzText Answer;
  bool LocationGiven = false;
  std::vector<int64_t> Location;  // as given; [column, row] when well formed
  bool LocationValid = true;      // only whole numbers
  bool CellsGiven = false;
  std::vector<std::vector<int64_t>> Cells;
  bool CellsValid = true;
};

struct TIpuzDocument {
  int Width = 0;
  int Height = 0;
  std::u16string Block = u"#";
  TIpuzGrid Puzzle;
  TIpuzGrid Solution;
  TIpuzGrid Saved;
  // The clues of every list of "clues", in file order; a list named twice gives its last.
  std::vector<TIpuzClueItem> Clues;
  TIpuzText Title;
  TIpuzText Author;
  TIpuzText Copyright;
  TIpuzText Notes;
  TIpuzText Language;
  // "org.nelvo:solutionword": the solution word's cells in order, as [column, row] pairs.
  bool SolutionOrderGiven = false;
  std::vector<std::vector<int64_t>> SolutionOrder;
  bool SolutionOrderValid = true;
};

// The member of an ipuz file that holds the order of the solution word's cells.
constexpr char kIpuzSolutionOrderMember[] = "org.nelvo:solutionword";

TIpuzDocument ReadIpuzDocument(std::string_view bytes);
// Raises the error for a file of `bytes` bytes that is too big to be read.
void CheckIpuzSize(uintmax_t bytes);

