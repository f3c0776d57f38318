// Small grids and word lists for the placement, filler and play tests. A grid is drawn as rows
// of text: '#' a clue cell, '.' an empty letter cell, any other character a letter cell holding
// that letter ('1' stands for "IJ").
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "nelvo_letters.h"
#include "nelvo_puzzle.h"
#include "vek_utils.h"

namespace filler_test {

inline std::unique_ptr<TPuzzle> MakePuzzle(const std::vector<std::string>& rows) {
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  auto puzzle = std::make_unique<TPuzzle>(setup);
  puzzle->SetSize(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      TCell* cell = puzzle->GetCells(x, y);
      const char c = rows[y][x];
      if (c == '#') {
        cell->SetCellType(ct_cross);
      } else if (c == '1') {
        cell->SetCellChar(u"IJ");
      } else if (c != '.') {
        cell->SetCellChar(std::u16string(1, static_cast<char16_t>(c)));
      }
    }
  }
  puzzle->ConfigureCells();
  return puzzle;
}

// Adds the words (description, solution) to the puzzle's list as a word-list file would.
inline void AddWords(TPuzzle& puzzle,
                     const std::vector<std::pair<std::string, std::string>>& words) {
  for (const auto& [description, solution] : words) {
    auto* cw = new TCrossWord;
    cw->Description = Utf8ToUtf16(description);
    cw->Solution = Utf8ToUtf16(solution);
    cw->NumCells = LetterCount(cw->Solution);
    puzzle.AddCrossWord(cw);
  }
}

// The letters of the grid as rows of text in the notation above ('#' for every clue cell).
inline std::vector<std::string> Letters(const TPuzzle& puzzle) {
  std::vector<std::string> rows;
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    std::string row;
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      const TCell* cell = puzzle.GetCells(x, y);
      const std::u16string& c = cell->CellChar();
      if (cell->CellType() == ct_cross) {
        row += '#';
      } else if (c.empty()) {
        row += '.';
      } else if (c == u"IJ") {
        row += '1';
      } else {
        row += Utf16ToUtf8(c);
      }
    }
    rows.push_back(row);
  }
  return rows;
}

inline TCrossWord* Entry(const TPuzzle& puzzle, int x, int y, int ix) {
  return puzzle.GetCells(x, y)->GetCrossWord(ix);
}

// The use count of the word with this description.
inline int UseCount(const TPuzzle& puzzle, const std::string& description) {
  for (int i = 0; i < puzzle.CWList()->Count(); ++i) {
    const TCrossWord* w = puzzle.CWList()->GetCrossWord(i);
    if (w->Description == Utf8ToUtf16(description)) {
      return w->usedcount;
    }
  }
  return -1;
}

}  // namespace filler_test
