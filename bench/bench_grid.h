// The grid the file benchmarks read and write: side × side cells, about a fifth of them clue
// cells (and every other cell of the top row and left column), every clue entry with a clue
// and an answer; with `letters`, a random letter in each letter cell. The same side gives the
// same grid in every run.
#pragma once

#include <random>
#include <string>

#include "nelvo_crossword.h"
#include "nelvo_puzzle.h"
#include "vek_utils.h"

inline void MakeBenchGrid(TPuzzle& puzzle, int side, bool letters) {
  puzzle.SetSize(side, side);
  std::mt19937 random(20261216);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const bool clue = (x == 0 && y % 2 == 0) || (y == 0 && x % 2 == 0) || random() % 5 == 0;
      puzzle.GetCells(x, y)->SetCellType(clue ? ct_cross : ct_text);
    }
  }
  puzzle.ConfigureCells();
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      TCell* cell = puzzle.GetCells(x, y);
      if (letters && cell->CellType() == ct_text) {
        cell->SetCellChar(std::u16string(1, static_cast<char16_t>(u'A' + random() % 26)));
      }
      for (int k = 0; k < cell->CrossWords->Count(); ++k) {
        TCrossWord* entry = cell->GetCrossWord(k);
        entry->Description = u"Clue of entry " + Utf8ToUtf16(std::to_string(random() % 100000));
        entry->Solution = std::u16string(static_cast<size_t>(entry->NumCells), u'E');
        entry->usedcount = 1;
      }
    }
  }
}
