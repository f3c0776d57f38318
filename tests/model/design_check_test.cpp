// The design mistakes of a grid's shape, found as the grid is drawn.
#include <gtest/gtest.h>

#include <vector>

#include "filler_fixtures.h"
#include "nelvo_design_check.h"

using namespace filler_test;

namespace {

using TCells = std::vector<TPoint>;

}  // namespace

TEST(DesignProblems, FindsEachKindOfMistake) {
  struct Row {
    const char* Name;
    std::vector<std::string> Grid;
    std::vector<TDesignProblem> Expected;
  };
  using F = TDesignFault;
  const Row rows[] = {
      {"a sound grid", {"#..", "..."}, {}},
      {"a block in the corner", {"##..", "#...", "#..."}, {}},
      {"nothing designed yet", {"...", "..."}, {}},
      // No run reaches the middle cells: no clue cell stands before them or above them.
      {"letter cells in no entry",
       {"#..", "...", "..#", "#.."},
       {{F::LetterCellInNoEntry, {{1, 1}}},
        {F::LetterCellInNoEntry, {{2, 1}}},
        {F::LetterCellInNoEntry, {{1, 2}}},
        {F::ClueCellWithoutEntry, {{2, 2}}}}},
      // The clue cell's runs are one letter long; the corner that meets only clue cells and the
      // edge is a block.
      {"a clue cell without an entry",
       {"##.#", "#..#", "#..."},
       {{F::ClueCellWithoutEntry, {{3, 1}}}}},
      // (1,1) runs right-then-down over the column that (2,0) runs down.
      {"two entries over the same cells",
       {"#.#", "##.", "...", "..."},
       {{F::ClueCellWithoutEntry, {{0, 0}}},
        {F::LetterCellInNoEntry, {{1, 0}}},
        {F::EntriesOverTheSameCells, {{2, 1}, {2, 2}, {2, 3}, {2, 0}, {1, 1}}}}},
  };
  for (const Row& row : rows) {
    auto puzzle = MakePuzzle(row.Grid);
    EXPECT_EQ(DesignProblems(*puzzle), row.Expected) << row.Name;
  }
}

TEST(DesignProblems, CellsOnceEachInReadingOrder) {
  const std::vector<TDesignProblem> problems = {
      {TDesignFault::EntriesOverTheSameCells, {{2, 1}, {2, 0}}},
      {TDesignFault::LetterCellInNoEntry, {{2, 1}}},
      {TDesignFault::ClueCellWithoutEntry, {{0, 0}}},
  };
  EXPECT_EQ(ProblemCells(problems), (TCells{{0, 0}, {2, 0}, {2, 1}}));
  EXPECT_EQ(CountOf(problems, TDesignFault::LetterCellInNoEntry), 1);
}
