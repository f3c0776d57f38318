// The Dutch answer list as shipped: answers without clues, IJ one letter, and a fill that places
// them and leaves their clues to be written.
#include <gtest/gtest.h>

#include <string>

#include "model_test_util.h"
#include "nelvo_missing_clues.h"
#include "vek_utils.h"

namespace {

const std::u16string kDutchList = Utf8ToUtf16(std::string(NELVO_SOURCE_DIR) + "/data/nelvo-nl.cwl");

class DutchList : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    List = new TestPuzzle;
    List->Puzzle.LoadCrossWordList(kDutchList);
  }
  static void TearDownTestSuite() { delete List; }
  static TestPuzzle* List;
};

TestPuzzle* DutchList::List = nullptr;

TEST_F(DutchList, AnswersOfTwoToFifteenLettersWithIJAsOneAndNoClues) {
  const TCrossWordList& words = *List->Puzzle.CWList();
  ASSERT_GT(words.Count(), 50000);
  EXPECT_TRUE(List->Messages.empty());
  for (int i = 0; i < words.Count(); ++i) {
    const TCrossWord* w = words.GetCrossWord(i);
    ASSERT_TRUE(w->Description.empty()) << Utf16ToUtf8(w->Solution);
    ASSERT_GE(w->NumCells, 2) << Utf16ToUtf8(w->Solution);
    ASSERT_LE(w->NumCells, 15) << Utf16ToUtf8(w->Solution);
  }
  const struct {
    const char16_t* Answer;
    int Letters;
  } known[] = {{u"IJSBEER", 6}, {u"BIJL", 3}, {u"VIJF", 3}, {u"IJS", 2}, {u"KRUISWOORDPUZZEL", 16}};
  for (const auto& k : known) {
    const TCrossWord* w = words.GetCrossWordOnSolution(k.Answer);
    if (k.Letters > 15) {
      EXPECT_EQ(w, nullptr) << "over 15 letters";
      continue;
    }
    ASSERT_NE(w, nullptr) << Utf16ToUtf8(k.Answer);
    EXPECT_EQ(w->NumCells, k.Letters) << Utf16ToUtf8(k.Answer);
  }
  // No proper names, abbreviations or vulgar words.
  for (const char16_t* absent : {u"AMSTERDAM", u"KG", u"TV", u"KUT", u"NEUKEN"}) {
    EXPECT_EQ(words.GetCrossWordOnSolution(absent), nullptr) << Utf16ToUtf8(absent);
  }
}

// ?SBEER across six cells: the fill places IJSBEER, IJ in the one free cell, and its clue is
// still to write.
TEST_F(DutchList, AFillPlacesAnIJAnswerInItsCellsWithoutAClue) {
  TestPuzzle t;
  DrawGrid(t.Puzzle, {u"#.SBEER"});
  for (int i = 0; i < List->Puzzle.CWList()->Count(); ++i) {
    const TCrossWord* w = List->Puzzle.CWList()->GetCrossWord(i);
    if (w->NumCells == 6) {
      t.Puzzle.CWList()->Add(NewWord(w->Description, w->Solution));
    }
  }
  t.Puzzle.CWList()->SortCrossWords();
  ASSERT_TRUE(t.Puzzle.Fill(false));
  const TCrossWord* entry = t.Puzzle.Cells(0, 0)->GetCrossWord(0);
  EXPECT_EQ(entry->Solution, u"IJSBEER");
  EXPECT_EQ(t.Puzzle.Cells(1, 0)->CellChar(), u"IJ");
  EXPECT_TRUE(MissesClue(*entry));
  EXPECT_EQ(CountMissingClues(t.Puzzle), 1);
  EXPECT_FALSE(t.Puzzle.Filled());  // a clue is missing: not a puzzle to solve yet
}

}  // namespace
