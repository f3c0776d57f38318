// Play: selecting runs, typing with the pending I, moving, jumping between clues, checking.
#include <gtest/gtest.h>

#include "filler_fixtures.h"

using namespace filler_test;

namespace {

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearPendingI(); }
  void TearDown() override { ClearPendingI(); }

  // Selects the four-cell run of "#....", types the keys and gives the letters of the run.
  std::string TypeIntoRun(const std::vector<std::u16string>& keys, TPoint* current = nullptr) {
    puzzle = MakePuzzle({"#...."});
    puzzle->PlayCell({0, 0}, 0);
    for (const auto& key : keys) {
      puzzle->SetCurCellContent(key);
    }
    if (current != nullptr) {
      *current = puzzle->CurCell();
    }
    return Letters(*puzzle)[0].substr(1);
  }

  std::unique_ptr<TPuzzle> puzzle;
};

}  // namespace

TEST_F(PlayTest, TypingWithThePendingI) {
  struct Row {
    const char* Name;
    std::vector<std::u16string> Keys;
    std::string Letters;
    TPoint Current;
  };
  const Row rows[] = {
      {"I J makes one letter", {u"I", u"J"}, "1...", {2, 0}},
      {"I A stays two letters", {u"I", u"A"}, "IA..", {3, 0}},
      {"I I J", {u"I", u"I", u"J"}, "I1..", {3, 0}},
      {"I in the last cell, then A", {u"B", u"C", u"D", u"I", u"A"}, "BCDA", {4, 0}},
      {"J alone", {u"J", u"A"}, "JA..", {3, 0}},
      {"space empties and moves on", {u"X", u" ", u"Y"}, "X.Y.", {4, 0}},
  };
  for (const Row& row : rows) {
    ClearPendingI();
    TPoint current;
    EXPECT_EQ(TypeIntoRun(row.Keys, &current), row.Letters) << row.Name;
    EXPECT_EQ(current, row.Current) << row.Name;
  }
}

TEST_F(PlayTest, PendingISurvivesAClick) {
  TypeIntoRun({u"I"});
  puzzle->PlayCell({3, 0}, -1);  // inside the selection: only the current cell moves
  puzzle->SetCurCellContent(u"J");
  EXPECT_EQ(Letters(*puzzle)[0], "#I.1.");
  EXPECT_EQ(puzzle->CurCell(), (TPoint{4, 0}));
}

TEST_F(PlayTest, BackspaceAndDelete) {
  TypeIntoRun({u"A", u"B"});
  // Backspace: back one cell and empty it; at the first cell nothing happens.
  ASSERT_TRUE(puzzle->PrevSelectedCell());
  puzzle->ClearCellContent(puzzle->CurCell());
  EXPECT_EQ(Letters(*puzzle)[0], "#A...");
  ASSERT_TRUE(puzzle->PrevSelectedCell());
  EXPECT_FALSE(puzzle->PrevSelectedCell());
  EXPECT_EQ(puzzle->CurCell(), (TPoint{1, 0}));
  puzzle->ClearCellContent(puzzle->CurCell());
  EXPECT_EQ(Letters(*puzzle)[0], "#....");
  puzzle->ClearCellContent({9, 9});  // outside: harmless
}

TEST_F(PlayTest, ClickOnAClueSelectsItsRun) {
  puzzle = MakePuzzle({"#..", "...", "..."});
  puzzle->PlayCell({0, 0}, 1);  // lower half: the down answer
  EXPECT_EQ(puzzle->CurCell(), (TPoint{0, 1}));
  EXPECT_EQ(puzzle->GetCells(0, 1)->CellState(), cs_selected);
  EXPECT_EQ(puzzle->GetCells(0, 2)->CellState(), cs_selected);
  EXPECT_EQ(puzzle->GetCells(1, 0)->CellState(), cs_none);
  EXPECT_TRUE(puzzle->GetCells(0, 1)->IsCurrent());

  puzzle->PlayCell({0, 0}, 0);  // the other run replaces it
  EXPECT_EQ(puzzle->CurCell(), (TPoint{1, 0}));
  EXPECT_EQ(puzzle->GetCells(0, 1)->CellState(), cs_none);
  EXPECT_FALSE(puzzle->GetCells(0, 1)->IsCurrent());

  puzzle->PlayCell({0, 0}, -1);  // no entry: nothing selected, current cell stays
  EXPECT_EQ(puzzle->GetCells(1, 0)->CellState(), cs_none);
  EXPECT_EQ(puzzle->CurCell(), (TPoint{1, 0}));
  puzzle->PlayCell({5, 0}, 0);  // outside: nothing
  EXPECT_EQ(puzzle->CurCell(), (TPoint{1, 0}));
}

TEST_F(PlayTest, DownrightRunStartsBelowTheClue) {
  puzzle = MakePuzzle({"####", "...#", "####"});
  ASSERT_EQ(Entry(*puzzle, 0, 0, 0)->Direction, dt_downright);
  puzzle->PlayCell({0, 0}, 0);
  EXPECT_EQ(puzzle->CurCell(), (TPoint{0, 1}));
  for (int x = 0; x < 3; ++x) {
    EXPECT_EQ(puzzle->GetCells(x, 1)->CellState(), cs_selected) << x;
  }
  puzzle->NextSelectedCell();
  EXPECT_EQ(puzzle->CurCell(), (TPoint{1, 1}));
}

TEST_F(PlayTest, ClickOnALetterCellOutsideTheSelectionSelectsItAlone) {
  puzzle = MakePuzzle({"#..", "...", "..."});
  puzzle->PlayCell({0, 0}, 0);
  puzzle->PlayCell({2, 2}, -1);
  EXPECT_EQ(puzzle->GetCells(1, 0)->CellState(), cs_none);
  EXPECT_EQ(puzzle->GetCells(2, 2)->CellState(), cs_selected);
  EXPECT_EQ(puzzle->CurCell(), (TPoint{2, 2}));
}

TEST_F(PlayTest, NextAndPreviousClueCells) {
  puzzle = MakePuzzle({"...", "#.."});
  int x = 2, y = 1;  // the last cell: wraps to the top-left and finds (0, 1)
  EXPECT_TRUE(puzzle->FindNextCrossWord(x, y));
  EXPECT_EQ((TPoint{x, y}), (TPoint{0, 1}));
  EXPECT_TRUE(puzzle->FindNextCrossWord(x, y));  // a clue cell at the start is found at once
  EXPECT_EQ((TPoint{x, y}), (TPoint{0, 1}));
  x = 0, y = 0;  // Page Up from the top-left: on from the bottom-right, backwards
  EXPECT_TRUE(puzzle->FindPrevCrossWord(x, y));
  EXPECT_EQ((TPoint{x, y}), (TPoint{0, 1}));

  TPoint below = puzzle->NextCell({2, 1});  // Page Down on the last cell
  EXPECT_FALSE(puzzle->FindNextCrossWord(below.X, below.Y));
  x = -1, y = -1;
  EXPECT_FALSE(puzzle->FindPrevCrossWord(x, y));

  auto letters = MakePuzzle({"..", ".."});  // no clue cells: back at the start, true
  x = 1, y = 0;
  EXPECT_TRUE(letters->FindNextCrossWord(x, y));
  EXPECT_EQ((TPoint{x, y}), (TPoint{1, 0}));
  EXPECT_TRUE(letters->FindPrevCrossWord(x, y));
  EXPECT_EQ((TPoint{x, y}), (TPoint{1, 0}));
}

TEST_F(PlayTest, CheckMarksEveryAnswerCell) {
  // (5, 0) lies in no answer run and keeps its state.
  puzzle = MakePuzzle({"#A.X#."});
  Entry(*puzzle, 0, 0, 0)->Solution = u"AB";  // shorter than the run
  puzzle->GetCells(5, 0)->SetCellState(cs_selected);
  puzzle->SetCurCell({2, 0});
  puzzle->Check();
  EXPECT_EQ(puzzle->GetCells(1, 0)->CellState(), cs_ok);
  EXPECT_EQ(puzzle->GetCells(2, 0)->CellState(), cs_error);  // empty
  EXPECT_EQ(puzzle->GetCells(3, 0)->CellState(), cs_error);  // past the solution
  EXPECT_EQ(puzzle->GetCells(5, 0)->CellState(), cs_selected);
  EXPECT_EQ(puzzle->CurCell(), (TPoint{2, 0}));

  puzzle->PlayCell({1, 0}, -1);  // a click wipes every mark
  EXPECT_EQ(puzzle->GetCells(1, 0)->CellState(), cs_selected);
  EXPECT_EQ(puzzle->GetCells(2, 0)->CellState(), cs_none);
  EXPECT_EQ(puzzle->GetCells(5, 0)->CellState(), cs_none);
}

TEST_F(PlayTest, CheckComparesIJAsOneLetter) {
  puzzle = MakePuzzle({"#1F", "###"});
  Entry(*puzzle, 0, 0, 0)->Solution = u"IJF";
  puzzle->Check();
  EXPECT_EQ(puzzle->GetCells(1, 0)->CellState(), cs_ok);
  EXPECT_EQ(puzzle->GetCells(2, 0)->CellState(), cs_ok);
}
