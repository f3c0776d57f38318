// The cells of an entry: where each direction starts and runs, and the grid's edge as the end of
// every walk along an entry, whatever length a hand-edited file claims for it.
#include <gtest/gtest.h>

#include <vector>

#include "filler_fixtures.h"
#include "nelvo_entry_cells.h"
#include "nelvo_sheets.h"
#include "nelvo_solving.h"

using namespace filler_test;

namespace {

// More cells than the grid could ever hold; walking them one by one would keep the window busy
// for minutes.
constexpr int kHugeLength = 2'000'000'000;

std::vector<TPoint> Cells(const TCellRun& run) {
  return {run.begin(), run.end()};
}

}  // namespace

TEST(RunCells, StartsNextToTheClueAndStopsAtTheEdge) {
  auto puzzle = MakePuzzle({"#...", "....", "...."});  // 4 x 3
  struct Row {
    const char* Name;
    TPoint Clue;
    TDirectionType Direction;
    int Count;
    std::vector<TPoint> Expected;
  };
  const Row rows[] = {
      {"right", {0, 0}, dt_right, 3, {{1, 0}, {2, 0}, {3, 0}}},
      {"down", {0, 0}, dt_down, 2, {{0, 1}, {0, 2}}},
      {"right then down", {0, 0}, dt_rightdown, 2, {{1, 0}, {1, 1}}},
      {"down then right", {0, 0}, dt_downright, 3, {{0, 1}, {1, 1}, {2, 1}}},
      {"right past the edge", {1, 1}, dt_right, 5, {{2, 1}, {3, 1}}},
      {"down past the edge", {2, 0}, dt_down, kHugeLength, {{2, 1}, {2, 2}}},
      {"starts outside", {3, 0}, dt_right, 2, {}},
      {"starts below the grid", {1, 2}, dt_down, 2, {}},
      {"no cells", {0, 0}, dt_right, 0, {}},
      {"negative length", {0, 0}, dt_right, -4, {}},
  };
  for (const Row& row : rows) {
    const TCellRun run = RunCells(*puzzle, row.Clue, row.Direction, row.Count);
    EXPECT_EQ(Cells(run), row.Expected) << row.Name;
    EXPECT_EQ(run.size(), static_cast<int>(row.Expected.size())) << row.Name;
  }
}

// Each walk along an entry of a hand-edited file that claims two thousand million cells: they
// all end at the grid's edge at once.
TEST(EntryPastTheEdge, EveryWalkEndsAtTheEdge) {
  auto puzzle = MakePuzzle({"#..", "..."});
  TCrossWord* entry = puzzle->Cells(0, 0)->Crossword(0);
  ASSERT_EQ(entry->Direction, dt_right);
  entry->NumCells = kHugeLength;
  entry->Solution = u"ABCDE";
  entry->Description = u"clue";
  entry->usedcount = 1;
  const TAnswerRef answer{{0, 0}, 0};

  EXPECT_EQ(EntryCells(*puzzle, {0, 0}, *entry).size(), 2);
  EXPECT_EQ(AnswerCells(*puzzle, answer), (std::vector<TPoint>{{1, 0}, {2, 0}}));

  puzzle->Check();
  EXPECT_EQ(puzzle->Cells(1, 0)->CellState(), cs_error);
  EXPECT_EQ(puzzle->Cells(2, 0)->CellState(), cs_error);

  puzzle->ClearSelection();
  puzzle->PlayCell({0, 0}, 0);
  EXPECT_EQ(puzzle->Cells(2, 0)->CellState(), cs_selected);
  EXPECT_EQ(puzzle->Cells(1, 1)->CellState(), cs_none);

  RevealAnswer(*puzzle);
  EXPECT_EQ(Letters(*puzzle)[0], "#AB");
  EXPECT_FALSE(IsSolved(*puzzle));  // the down entries of the letter cells are not typed
  EXPECT_EQ(AnswerLetters(*puzzle)[0], (std::vector<std::u16string>{u"", u"A", u"B"}));
}
