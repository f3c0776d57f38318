// The automatic filler. The failure counts below were worked out by hand, step by step from the
// search (slot choice, candidates by description, look-ahead, undo); the comments give the walk.
#include <gtest/gtest.h>

#include <memory>

#include "filler_fixtures.h"

using namespace filler_test;

namespace {

// A 2 x 2 block of letter cells under a row and beside a column of clue cells: four slots of
// two cells. In scan order (rows outer): column 1 down, column 2 down, row 1 right, row 2 right.
const std::vector<std::string> kSquare = {
    "###",
    "#..",
    "#..",
};

struct FillRun {
  bool Result = false;
  int Failures = 0;
};

FillRun FillCounting(TPuzzle& puzzle, bool doclear, int stopAt = 0) {
  FillRun run;
  puzzle.OnFailure = [&run, stopAt](TPuzzle*, bool& docontinue) {
    ++run.Failures;
    if (run.Failures == stopAt) {
      docontinue = false;
    }
  };
  run.Result = puzzle.Fill(doclear);
  return run;
}

}  // namespace

TEST(FindLeastFreeCell, SlotChoiceIsSequential) {
  // Row slots met in scan order with (free, length) = (3, 3), (2, 5), (1, 4); the down slot of
  // (4, 0) has (2, 2). The (2, 5) slot wins: the (1, 4) one has fewer free cells but is shorter.
  auto puzzle = MakePuzzle({
      "#...##",
      "#ABC..",
      "#ABC.#",
  });
  int x = -1, y = -1, ix = -1;
  ASSERT_TRUE(puzzle->FindLeastFreeCell(x, y, ix));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 1);
  EXPECT_EQ(ix, 0);
}

TEST(FindLeastFreeCell, EmptyGridTakesFirstEntryInScanOrder) {
  auto puzzle = MakePuzzle(kSquare);
  int x = -1, y = -1, ix = -1;
  ASSERT_TRUE(puzzle->FindLeastFreeCell(x, y, ix));
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(ix, 0);
}

TEST(FindLeastFreeCell, NothingQualifies) {
  auto puzzle = MakePuzzle({"##", "#."});  // runs of one cell: no entries at all
  int x = 7, y = 7, ix = 7;
  EXPECT_FALSE(puzzle->FindLeastFreeCell(x, y, ix));
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 7);
  EXPECT_EQ(ix, 7);
}

TEST(Fill, SolvesTheSquareWithTwoFailures) {
  // Level 1, column 1: AB (a). Level 2 takes column 2 (row slots have fewer free cells but are
  // not longer): AC leaves row 1 as A,A (failure 1); BD leaves A,B whose only word AB is in use
  // (failure 2); CD passes. Level 3 takes row 1 (no free cells): AC; level 4 row 2: BD.
  auto puzzle = MakePuzzle(kSquare);
  AddWords(*puzzle, {{"d", "CD"}, {"b", "AC"}, {"a", "AB"}, {"c", "BD"}});
  FillRun run = FillCounting(*puzzle, true);
  EXPECT_TRUE(run.Result);
  EXPECT_EQ(run.Failures, 2);
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"###", "#AC", "#BD"}));
  EXPECT_TRUE(puzzle->Filled());
  EXPECT_EQ(Entry(*puzzle, 1, 0, 0)->Description, u"a");
  EXPECT_EQ(Entry(*puzzle, 2, 0, 0)->Solution, u"CD");
  EXPECT_EQ(Entry(*puzzle, 0, 1, 0)->Solution, u"AC");
  EXPECT_EQ(Entry(*puzzle, 0, 2, 0)->usedcount, 1);
  for (const char* d : {"a", "b", "c", "d"}) {
    EXPECT_EQ(UseCount(*puzzle, d), 1) << d;
  }
}

TEST(Fill, ExhaustsTheSquareWithTenFailures) {
  // AB, BC, CA, AC make no square. Column 1 AB: column 2 BC, CA, AC each block row 1 or row 2
  // (3 failures), then AB itself fails (4). BC and CA block row 1 at once (5, 6). AC: column 2
  // AB, BC, CA each block (7, 8, 9), then AC fails (10). Everything is undone.
  auto puzzle = MakePuzzle(kSquare);
  AddWords(*puzzle, {{"a", "AB"}, {"b", "BC"}, {"c", "CA"}, {"d", "AC"}});
  FillRun run = FillCounting(*puzzle, true);
  EXPECT_FALSE(run.Result);
  EXPECT_EQ(run.Failures, 10);
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"###", "#..", "#.."}));
  for (const char* d : {"a", "b", "c", "d"}) {
    EXPECT_EQ(UseCount(*puzzle, d), 0) << d;
  }
  EXPECT_EQ(Entry(*puzzle, 1, 0, 0)->usedcount, 0);
  EXPECT_TRUE(Entry(*puzzle, 1, 0, 0)->Description.empty());
}

TEST(Fill, CandidatesWithTheFailedSolutionAreDropped) {
  // Level 1: XY (a) leaves row 2 as Y,_ (failure 1); XY (b) is dropped with it. AB: level 2
  // tries XY (a) (failure 2, b dropped), AC (3), BD (4), then CD fills. Trying the twins would
  // have made 6.
  auto puzzle = MakePuzzle(kSquare);
  AddWords(*puzzle, {{"a", "XY"}, {"b", "XY"}, {"c", "AB"}, {"d", "AC"}, {"e", "BD"}, {"f", "CD"}});
  FillRun run = FillCounting(*puzzle, true);
  EXPECT_TRUE(run.Result);
  EXPECT_EQ(run.Failures, 4);
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"###", "#AC", "#BD"}));
  EXPECT_EQ(UseCount(*puzzle, "a"), 0);
  EXPECT_EQ(UseCount(*puzzle, "b"), 0);
}

TEST(Fill, StoppedByTheHandlerKeepsTheLevelsAbove) {
  // The first failure is AC at level 2; the handler stops there. AC is undone, AB stays.
  auto puzzle = MakePuzzle(kSquare);
  AddWords(*puzzle, {{"a", "AB"}, {"b", "AC"}, {"c", "BD"}, {"d", "CD"}});
  FillRun run = FillCounting(*puzzle, true, 1);
  EXPECT_FALSE(run.Result);
  EXPECT_EQ(run.Failures, 1);
  EXPECT_FALSE(puzzle->DoContinue());
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"###", "#A.", "#B."}));
  EXPECT_EQ(Entry(*puzzle, 1, 0, 0)->Solution, u"AB");
  EXPECT_EQ(Entry(*puzzle, 2, 0, 0)->usedcount, 0);
  EXPECT_EQ(UseCount(*puzzle, "a"), 1);
  EXPECT_EQ(UseCount(*puzzle, "b"), 0);
}

TEST(Fill, TheEventSeesTheFailedAttemptInPlace) {
  auto puzzle = MakePuzzle(kSquare);
  AddWords(*puzzle, {{"a", "AB"}, {"b", "AC"}, {"c", "BD"}, {"d", "CD"}});
  std::vector<std::vector<std::string>> seen;
  puzzle->OnFailure = [&seen](TPuzzle* sender, bool&) { seen.push_back(Letters(*sender)); };
  ASSERT_TRUE(puzzle->Fill(true));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], (std::vector<std::string>{"###", "#AA", "#BC"}));
  EXPECT_EQ(seen[1], (std::vector<std::string>{"###", "#AB", "#BD"}));
}

TEST(Fill, SeededLettersAreRespectedWithoutClearing) {
  // The seed D: level 1 column 1 (free 2) takes AB. Level 2 takes column 2 (_, D), met before
  // row 2 (B, D), which has no free cell but is not longer: BD blocks row 1 (failure 1), CD
  // passes; then row 1 AC and row 2 BD.
  auto puzzle = MakePuzzle({"###", "#..", "#.D"});
  AddWords(*puzzle, {{"a", "AB"}, {"b", "AC"}, {"c", "BD"}, {"d", "CD"}, {"e", "CA"}});
  FillRun run = FillCounting(*puzzle, false);
  EXPECT_TRUE(run.Result);
  EXPECT_EQ(run.Failures, 1);
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"###", "#AC", "#BD"}));
  FillRun again = FillCounting(*puzzle, false);  // every entry filled: true at once
  EXPECT_TRUE(again.Result);
  EXPECT_EQ(again.Failures, 0);
}

TEST(Fill, SameAnswerTwiceFromTwoWords) {
  // Two independent slots; AB under two descriptions fills both.
  auto puzzle = MakePuzzle({"#..", "#.."});
  AddWords(*puzzle, {{"a", "AB"}, {"b", "AB"}});
  FillRun run = FillCounting(*puzzle, true);
  EXPECT_TRUE(run.Result);
  EXPECT_EQ(run.Failures, 0);
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"#AB", "#AB"}));
  EXPECT_EQ(Entry(*puzzle, 0, 0, 0)->Description, u"a");
  EXPECT_EQ(Entry(*puzzle, 0, 1, 0)->Description, u"b");
}

TEST(Fill, NoWordOfTheLengthLeavesTheGridAsItWas) {
  auto puzzle = MakePuzzle({"#..", "#.."});
  AddWords(*puzzle, {{"a", "ABC"}});
  FillRun run = FillCounting(*puzzle, true);
  EXPECT_FALSE(run.Result);
  EXPECT_EQ(run.Failures, 0);  // an empty candidate list raises nothing
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"#..", "#.."}));
}

TEST(Fill, NothingToDo) {
  // No entries: true at once, no event, with or without clearing (clearing still empties).
  auto puzzle = MakePuzzle({"##", "#X"});
  FillRun run = FillCounting(*puzzle, false);
  EXPECT_TRUE(run.Result);
  EXPECT_EQ(run.Failures, 0);
  EXPECT_EQ(Letters(*puzzle)[1], "#X");
  EXPECT_TRUE(FillCounting(*puzzle, true).Result);
  EXPECT_EQ(Letters(*puzzle)[1], "#.");
}

TEST(Fill, SlotsOfMoreThanAHundredFreeCellsAreLeft) {
  std::string top(102, '.');
  top[0] = '#';
  auto puzzle = MakePuzzle({top, std::string(102, '.')});
  AddWords(*puzzle, {{"a", "AB"}});
  ASSERT_EQ(Entry(*puzzle, 0, 0, 0)->NumCells, 101);
  FillRun run = FillCounting(*puzzle, true);
  EXPECT_TRUE(run.Result);
  EXPECT_EQ(Entry(*puzzle, 0, 0, 0)->usedcount, 0);
}

TEST(Fill, ASecondFillUsesNoneOfTheFirstFillsWords) {
  auto puzzle = MakePuzzle({"#..", "#.."});
  AddWords(*puzzle, {{"a", "AB"}, {"b", "CD"}, {"c", "EF"}, {"d", "GH"}});
  ASSERT_TRUE(puzzle->Fill(true));
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"#AB", "#CD"}));
  ASSERT_TRUE(puzzle->Fill(true));
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"#EF", "#GH"}));
  EXPECT_FALSE(puzzle->Fill(true));  // all four in use
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"#..", "#.."}));
}

TEST(Fill, IJFillsOneCell) {
  auto puzzle = MakePuzzle({"###", "#..", "#.."});
  AddWords(*puzzle, {{"a", "IJS"}, {"b", "SE"}, {"c", "IJZ"}, {"d", "ZE"}});
  // Column 1 IJS; column 2: SE blocks row 1 (IJ, S), IJZ gives it IJ, IJ; ZE passes.
  FillRun run = FillCounting(*puzzle, true);
  EXPECT_TRUE(run.Result);
  EXPECT_EQ(run.Failures, 2);
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"###", "#1Z", "#SE"}));
}

TEST(FillCell, GivesTheFillersCandidateList) {
  auto puzzle = MakePuzzle({"###", "#A.", "#.."});
  AddWords(*puzzle, {{"z", "AB"}, {"b", "CD"}, {"a", "AC"}, {"c", "AD"}});
  std::unique_ptr<TCrossWordList> list(puzzle->FillCell({1, 0}, 0));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Count(), 3);
  EXPECT_EQ(list->GetCrossWord(0)->Description, u"a");
  EXPECT_EQ(list->GetCrossWord(1)->Description, u"c");
  EXPECT_EQ(list->GetCrossWord(2)->Description, u"z");
  EXPECT_EQ(puzzle->FillCell({5, 5}, 0), nullptr);
  EXPECT_EQ(puzzle->FillCell({1, 0}, 1), nullptr);
  EXPECT_EQ(puzzle->FillCell({1, 1}, 0), nullptr);  // a letter cell has no entries
}

TEST(HasBlockedCells, OnlyUnfilledEntriesCount) {
  auto puzzle = MakePuzzle({"###", "#..", "#.."});
  EXPECT_TRUE(puzzle->HasBlockedCells());  // no words at all
  auto fresh = MakePuzzle({"..", ".."});
  EXPECT_FALSE(fresh->HasBlockedCells());  // no clue cells
  AddWords(*puzzle, {{"a", "AB"}});
  EXPECT_FALSE(puzzle->HasBlockedCells());
  for (int x = 1; x <= 2; ++x) {
    Entry(*puzzle, x, 0, 0)->usedcount = 1;
  }
  Entry(*puzzle, 0, 1, 0)->usedcount = 1;
  puzzle->CWList()->GetCrossWord(0)->usedcount = 1;
  EXPECT_TRUE(puzzle->HasBlockedCells());  // row 2 has no free word
  Entry(*puzzle, 0, 2, 0)->usedcount = 1;
  EXPECT_FALSE(puzzle->HasBlockedCells());
}
