// Slots: start and step, masks, free positions, placing and taking out words.
#include <gtest/gtest.h>

#include "filler_fixtures.h"

using namespace filler_test;

// Each direction gives its step and moves the point to the run's first cell. For rightdown the
// first cell is to the right and the step is down, (0, 1). For downright the first cell is below
// and the step is right, (1, 0). The unknown value 7 leaves the point where it was and gives a
// zero step.
TEST(MakeDPos, MovesToTheFirstCellAndGivesTheStep) {
  struct Row {
    TDirectionType Dt;
    TPoint From, First, Step;
  };
  auto puzzle = MakePuzzle({"...."});
  for (const Row& row :
       {Row{dt_right, {2, 3}, {3, 3}, {1, 0}}, Row{dt_down, {2, 3}, {2, 4}, {0, 1}},
        Row{dt_rightdown, {2, 3}, {3, 3}, {0, 1}}, Row{dt_downright, {0, 0}, {0, 1}, {1, 0}},
        Row{static_cast<TDirectionType>(7), {2, 3}, {2, 3}, {0, 0}}}) {
    TPoint p = row.From;
    EXPECT_EQ(puzzle->MakeDPos(row.Dt, p), row.Step) << int(row.Dt);
    EXPECT_EQ(p, row.First) << int(row.Dt);
  }
}

TEST(MakeWordMask, CopiesTheCellsAndCountsFreePositions) {
  auto puzzle = MakePuzzle({"#.A.1"});
  // The junk element shows that the mask is rebuilt. The mask has one element per cell of the run:
  // empty for a free cell, the cell's letter otherwise. The cell drawn as '1' yields "IJ", and
  // FreeSpaces counts the two empty elements.
  TLongStringArray wm{u"junk"};
  EXPECT_FALSE(puzzle->MakeWordMask({0, 0}, Entry(*puzzle, 0, 0, 0), wm));
  EXPECT_EQ(wm, (TLongStringArray{u"", u"A", u"", u"IJ"}));
  EXPECT_EQ(puzzle->FreeSpaces(wm), 2);

  // In a vertical run of three empty cells, every element is empty, so all three positions are
  // free.
  auto empty = MakePuzzle({"#", ".", ".", "."});
  empty->MakeWordMask({0, 0}, Entry(*empty, 0, 0, 0), wm);
  EXPECT_EQ(wm, TLongStringArray(3));
  EXPECT_EQ(empty->FreeSpaces(wm), 3);
}

// "VIJF" fills the three cells as V, IJ and F, since IJ counts as one letter. The entry takes the
// word's description and solution, and both use counts rise. A second fill raises the word's count
// to 2.
TEST(FillSolution, WritesLettersAndCopiesTheWord) {
  auto puzzle = MakePuzzle({"#..."});
  AddWords(*puzzle, {{"Five", "VIJF"}});
  TCrossWord* word = puzzle->CWList()->GetCrossWord(0);
  TCrossWord* entry = Entry(*puzzle, 0, 0, 0);
  puzzle->FillSolution({0, 0}, entry, word);
  EXPECT_EQ(Letters(*puzzle)[0], "#V1F");
  EXPECT_EQ(entry->Description, u"Five");
  EXPECT_EQ(entry->Solution, u"VIJF");
  EXPECT_EQ(entry->usedcount, 1);
  EXPECT_EQ(word->usedcount, 1);
  puzzle->FillSolution({0, 0}, entry, word);
  EXPECT_EQ(word->usedcount, 2);
}

// An empty solution writes no cell, but it still raises the word's use count.
TEST(FillSolution, EmptySolutionStillCounts) {
  auto puzzle = MakePuzzle({"#AB"});
  TCrossWord word;
  puzzle->FillSolution({0, 0}, Entry(*puzzle, 0, 0, 0), &word);
  EXPECT_EQ(Letters(*puzzle)[0], "#AB");
  EXPECT_EQ(word.usedcount, 1);
}

// A start left of the grid or past its width writes nothing and counts nothing, for both filling
// and clearing.
TEST(FillSolution, OutsideTheGridNothingHappens) {
  auto puzzle = MakePuzzle({"#.."});
  TCrossWord word;
  word.Solution = u"AB";
  TCrossWord* entry = Entry(*puzzle, 0, 0, 0);
  puzzle->FillSolution({-1, 0}, entry, &word);
  puzzle->ClearSolution({3, 0}, entry, {u"X", u"Y"});
  EXPECT_EQ(Letters(*puzzle)[0], "#..");
  EXPECT_EQ(entry->usedcount, 0);
  EXPECT_EQ(word.usedcount, 0);
}

TEST(ClearSolution, TheSavedMaskRestoresTheSlot) {
  // The X was there before the word: it comes back, the rest of the slot is free again.
  auto puzzle = MakePuzzle({"##", "#.", "#X", "#."});
  AddWords(*puzzle, {{"Word", "AXB"}});
  TCrossWord* entry = Entry(*puzzle, 1, 0, 0);
  TLongStringArray wm;
  // The mask is taken before the fill, so the clear can restore the X that was already in the slot
  // and empty the cells the word added.
  puzzle->MakeWordMask({1, 0}, entry, wm);
  puzzle->FillSolution({1, 0}, entry, puzzle->CWList()->GetCrossWord(0));
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"##", "#A", "#X", "#B"}));
  puzzle->ClearSolution({1, 0}, entry, wm);
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"##", "#.", "#X", "#."}));
  EXPECT_TRUE(entry->Description.empty());
  EXPECT_TRUE(entry->Solution.empty());
  EXPECT_EQ(entry->usedcount, 0);
  EXPECT_EQ(puzzle->CWList()->GetCrossWord(0)->usedcount, 1);  // the caller resets the word

  puzzle->ClearSolution({1, 0}, entry, TLongStringArray(3));  // as the manual state does
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"##", "#.", "#.", "#."}));
}

// The word "AB" fits the mask "A.", but once its use count is 1 it no longer counts as a free word
// for the slot.
TEST(HasSolution, OnlyFreeWordsCount) {
  auto puzzle = MakePuzzle({"#A."});
  AddWords(*puzzle, {{"a", "AB"}, {"b", "XY"}});
  EXPECT_TRUE(puzzle->HasSolution({0, 0}, 0));
  puzzle->CWList()->GetCrossWord(0)->usedcount = 1;
  EXPECT_FALSE(puzzle->HasSolution({0, 0}, 0));
}

// FittingWord takes the first word that fits, raises its count and re-sorts the list, so the
// unused "b" moves to the front. A mask that no word fits gives nullptr.
TEST(FittingWord, RaisesTheCountAndResorts) {
  auto puzzle = MakePuzzle({"#.."});
  AddWords(*puzzle, {{"a", "AB"}, {"b", "AC"}});
  TCrossWord* w = puzzle->FittingWord({u"A", u""});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Description, u"a");
  EXPECT_EQ(w->usedcount, 1);
  EXPECT_EQ(puzzle->CWList()->GetCrossWord(0)->Description, u"b");
  EXPECT_EQ(puzzle->FittingWord({u"Q", u""}), nullptr);
}

// Only a hand-edited file can make these slots; nothing may be read or written outside the
// field (the sanitizers watch every access).
TEST(SlotLeavingTheGrid, StaysInsideTheField) {
  auto puzzle = MakePuzzle({"#.."});
  AddWords(*puzzle, {{"a", "ABCDE"}});
  TCrossWord* word = puzzle->CWList()->GetCrossWord(0);
  TCrossWord* entry = Entry(*puzzle, 0, 0, 0);
  // The entry claims five cells, but only two letter cells lie before the edge.
  entry->NumCells = 5;

  TLongStringArray wm;
  puzzle->MakeWordMask({0, 0}, entry, wm);
  ASSERT_EQ(wm.size(), 5u);
  EXPECT_EQ(puzzle->FreeSpaces(wm), 2);  // the cells outside hold a mark, not a free position
  EXPECT_FALSE(puzzle->HasSolution({0, 0}, 0));  // no word fits where cells are missing

  puzzle->FillSolution({0, 0}, entry, word);  // stops at the edge
  EXPECT_EQ(Letters(*puzzle)[0], "#AB");
  EXPECT_EQ(entry->usedcount, 1);
  // The entry's count rises, while the word's count stays at 0 because the fill stopped at the
  // edge.
  EXPECT_EQ(word->usedcount, 0);

  // Only the two cells inside the grid take the restored Z's.
  puzzle->ClearSolution({0, 0}, entry, TLongStringArray(5, u"Z"));
  EXPECT_EQ(Letters(*puzzle)[0], "#ZZ");

  entry->Direction = dt_down;  // every cell outside
  puzzle->MakeWordMask({0, 0}, entry, wm);
  EXPECT_EQ(puzzle->FreeSpaces(wm), 0);
  // A slot whose every cell lies outside the grid has no free positions, and filling the puzzle
  // fails.
  EXPECT_FALSE(puzzle->Fill(false));
}
