// What a good arrow-word is, checked on a grid as it stands:
//   - clue cells on the even columns of the top row and the even rows of the left column, letter
//     cells between them (the designers' frame); at most 30 % of all cells clue cells;
//   - every clue entry exactly as the grid derives it from the cell types, at least 2 letters
//     long (or the shortest answer length asked for), no two over the same cells, and every clue
//     cell starting at least one;
//   - every letter cell in an entry, at least 85 % of them in two (across and down);
// and of a filled grid also:
//   - every entry answered by a word of the list (clue and answer), its letters in the cells,
//     no answer twice, no answer scored below the least score asked for;
// and of a grid made around kept cells also:
//   - every kept cell as it was kept: a clue cell, or a letter cell with its letter.
#pragma once

#include <string>
#include <vector>

#include "nelvo_types.h"

class TPuzzle;

struct TArrowWordFigures {
  int Cells = 0;
  int ClueCells = 0;
  int LetterCells = 0;
  int CheckedTwice = 0;  // letter cells in two entries
  int Entries = 0;
  double MeanScore = 0;  // of the answers, when filled
  int MinScore = 0;
};

struct TArrowWordCheck {
  TArrowWordFigures Figures;
  std::vector<std::string> Faults;  // one line per broken rule, empty for a good arrow-word
  bool Good() const { return Faults.empty(); }
};

// A cell a generated grid keeps as the user placed it: a clue cell, or a letter cell with its
// letter (part of a picture, or of a theme word).
struct TKeptCell {
  TPoint Pos;
  bool Clue = false;
  std::u16string Letter;  // of a letter cell
  friend bool operator==(const TKeptCell&, const TKeptCell&) = default;
};

constexpr int kMaxCluePercent = 30;
constexpr int kMinCheckedTwicePercent = 85;

// The rules of the shape and its entries, none shorter than `minLength`.
TArrowWordCheck CheckArrowWordLayout(const TPuzzle& puzzle, int minLength = 2);
// The rules of the shape and of the fill, answers scored by the puzzle's word list, and the
// cells `kept` as they were kept.
TArrowWordCheck CheckArrowWord(const TPuzzle& puzzle, int minScore,
                               const std::vector<TKeptCell>& kept = {}, int minLength = 2);
