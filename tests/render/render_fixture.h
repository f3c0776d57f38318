// Small grids for the drawing tests: a puzzle without a word list whose clue cells are set up
// by hand, so the drawing is checked apart from the derivation of the entries.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "grid_layout.h"
#include "nelvo_puzzle.h"

inline std::unique_ptr<TPuzzle> MakePuzzle(int w, int h) {
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  auto puzzle = std::make_unique<TPuzzle>(setup);
  puzzle->SetSize(w, h);
  return puzzle;
}

// A puzzle without a field: no rows and no columns.
inline void RemoveField(TPuzzle& puzzle) {
  puzzle.FreeCells();
  puzzle.SetField({});
}

// Turns the cell at (x, y) into a clue cell with the given entries, across entry first.
inline TCell& MakeClueCell(TPuzzle& puzzle, int x, int y,
                           const std::vector<std::pair<TDirectionType, std::u16string>>& entries) {
  TCell& cell = *puzzle.Cells(x, y);
  cell.SetCellType(ct_cross);
  for (const auto& [dir, description] : entries) {
    auto* entry = new TCrossWord;
    entry->Direction = dir;
    entry->Description = description;
    cell.CrossWords->Add(entry);
  }
  return cell;
}

// A layout set directly: grid corner, cell size and the two font sizes in points.
inline void SetLayout(TPuzzle& puzzle, TRect r, double cellSize, int crossFntSz = 7,
                      int textFntSz = 48) {
  SetGridLayout(puzzle, {r, cellSize, crossFntSz, textFntSz});
}
