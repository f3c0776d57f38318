// The design mistakes of a grid's shape that no fill can mend: a letter cell that belongs to no
// entry (no answer ever gives it a letter), a clue cell next to a letter cell without an entry (a
// clue with nothing to answer; one among clue cells and the edge is a block), and two entries running the same way over the same cells (a cell would need two
// letters, so no fill exists). The window shows them while the grid is designed and asks before
// a grid with them is saved as a puzzle or printed.
#pragma once

#include <vector>

#include "nelvo_types.h"

class TPuzzle;

enum class TDesignFault {
  LetterCellInNoEntry,
  ClueCellWithoutEntry,
  EntriesOverTheSameCells,
};

// One mistake and the cells it concerns: the letter cell, the clue cell, or the shared cells
// with the two clue cells.
struct TDesignProblem {
  TDesignFault Fault;
  std::vector<TPoint> Cells;
  friend bool operator==(const TDesignProblem&, const TDesignProblem&) = default;
};

// The grid's mistakes: first the letter and clue cells in reading order, then one problem per
// pair of entries over the same cells. A grid without any clue cell is not designed yet and has
// none.
std::vector<TDesignProblem> DesignProblems(const TPuzzle& puzzle);
// Every cell of the problems, once each, in reading order.
std::vector<TPoint> ProblemCells(const std::vector<TDesignProblem>& problems);
// How many problems there are of `fault`.
int CountOf(const std::vector<TDesignProblem>& problems, TDesignFault fault);
