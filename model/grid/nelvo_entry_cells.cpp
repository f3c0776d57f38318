/*
 * Turns an entry's direction and length into a run of cells that starts next to its clue cell and
 * is trimmed at the grid's edge.
 */
#include "nelvo_entry_cells.h"

#include <algorithm>

#include "nelvo_puzzle.h"

TCellRun RunCells(const TPuzzle& puzzle, TPoint clue, TDirectionType direction, int count) {
  TPoint first = clue;
  const TPoint step = puzzle.MakeDPos(direction, first);
  if (count < 1 || !puzzle.LegalPosition(first)) {
    return {first, step, 0};
  }
  // Cells left before the edge along the step: stepping right from X = 5 in a grid 8 wide leaves
  // 3.
  const int toEdge =
      step.X != 0 ? puzzle.FieldWidth() - first.X : puzzle.FieldHeight() - first.Y;
  return {first, step, std::min(count, toEdge)};
}

TCellRun EntryCells(const TPuzzle& puzzle, TPoint clue, const TCrossWord& entry) {
  return RunCells(puzzle, clue, entry.Direction, entry.NumCells);
}
