// Solving by keyboard: the Tab order of answers, revealing, the solved test, the progress file,
// and opening a filled layout with its clues.
#include <gtest/gtest.h>

#include <vector>

#include "model_test_util.h"
#include "nelvo_progress.h"
#include "nelvo_solution_word.h"
#include "nelvo_solving.h"
#include "vek_error.h"
#include "vek_files.h"

namespace {

// The 3 x 3 square CAT / ARE / TEN under a row and beside a column of clue cells. Answers in
// reading order: the three columns (down) from the top row, then the three rows (right).
class SolvingTest : public testing::Test {
 protected:
  void SetUp() override {
    DrawGrid(P(), {u"####", u"#CAT", u"#ARE", u"#TEN"});
    for (const TAnswerRef& a : AnswersInOrder(P())) {
      TCrossWord* cw = P().Cells(a.Clue.X, a.Clue.Y)->Crossword(a.Ix);
      for (TPoint c : AnswerCells(P(), a)) {
        cw->Solution += P().Cells(c.X, c.Y)->CellChar();
      }
      cw->Description = u"Clue " + cw->Solution;
      cw->usedcount = 1;
    }
    P().ClearContent();
  }

  TPuzzle& P() { return T.Puzzle; }
  std::u16string Row(int y) {
    std::u16string s;
    for (int x = 1; x < 4; ++x) {
      s += P().Cells(x, y)->CellChar();
    }
    return s;
  }
  void Type(const std::u16string& letters) {
    for (char16_t c : letters) {
      P().SetCurCellContent(std::u16string(1, c));
    }
  }

  TestPuzzle T;
};

constexpr TAnswerRef kFirstColumn{{1, 0}, 0};
constexpr TAnswerRef kThirdColumn{{3, 0}, 0};
constexpr TAnswerRef kFirstRow{{0, 1}, 0};
constexpr TAnswerRef kSecondRow{{0, 2}, 0};
constexpr TAnswerRef kLastRow{{0, 3}, 0};

TEST_F(SolvingTest, TabWalksTheAnswersInReadingOrderAndWraps) {
  const std::vector<TAnswerRef> answers = AnswersInOrder(P());
  ASSERT_EQ(answers.size(), 6u);
  EXPECT_EQ(answers[0], kFirstColumn);
  EXPECT_EQ(answers[3], kFirstRow);

  // Nothing selected: Tab starts at the first answer, Shift+Tab at the last.
  EXPECT_EQ(AdjacentAnswer(P(), true), kFirstColumn);
  EXPECT_EQ(AdjacentAnswer(P(), false), kLastRow);

  SelectAnswer(P(), kFirstRow);
  EXPECT_EQ(P().CurCell(), (TPoint{1, 1}));
  EXPECT_EQ(CurrentAnswer(P()), kFirstRow);  // not the column that also holds (1, 1)
  EXPECT_EQ(AdjacentAnswer(P(), true), kSecondRow);
  EXPECT_EQ(AdjacentAnswer(P(), false), kThirdColumn);

  SelectAnswer(P(), kLastRow);
  EXPECT_EQ(AdjacentAnswer(P(), true), kFirstColumn);  // wraps to the top

  // A single clicked cell: the first answer in reading order through it.
  P().PlayCell({3, 2}, 0);
  EXPECT_EQ(CurrentAnswer(P()), kThirdColumn);
}

TEST_F(SolvingTest, RevealingLettersAnswersAndThePuzzle) {
  SelectAnswer(P(), kFirstRow);
  RevealLetter(P());
  EXPECT_EQ(Row(1), u"C");
  EXPECT_EQ(P().CurCell(), (TPoint{2, 1}));  // moved on as typing does
  RevealAnswer(P());
  EXPECT_EQ(Row(1), u"CAT");
  EXPECT_EQ(Row(2), u"");
  EXPECT_FALSE(IsSolved(P()));

  RevealPuzzle(P());
  EXPECT_EQ(Row(2) + Row(3), u"ARETEN");
  EXPECT_TRUE(IsSolved(P()));
  P().Cells(2, 3)->SetCellChar(u"A");
  EXPECT_FALSE(IsSolved(P()));
}

// A solved grid tells the letters given away from those typed: a reveal marks only the letters
// it had to change, and typing over a revealed letter makes it the player's again.
TEST_F(SolvingTest, RevealedLettersAreCountedApart) {
  SelectAnswer(P(), kFirstRow);
  Type(u"CXT");  // C and T right, X wrong
  RevealAnswer(P());
  EXPECT_EQ(Row(1), u"CAT");
  EXPECT_EQ(RevealedLetters(P()), 1);
  EXPECT_TRUE(P().Cells(2, 1)->Revealed());
  EXPECT_FALSE(P().Cells(1, 1)->Revealed());

  RevealPuzzle(P());
  EXPECT_TRUE(IsSolved(P()));
  EXPECT_EQ(RevealedLetters(P()), 7);

  SelectAnswer(P(), kLastRow);
  Type(u"T");  // the same letter, typed
  EXPECT_EQ(RevealedLetters(P()), 6);
  EXPECT_FALSE(P().Cells(1, 3)->Revealed());
}

TEST_F(SolvingTest, SolvedNeedsEveryLetterOfEveryAnswer) {
  SelectAnswer(P(), kFirstRow);
  Type(u"CAT");
  SelectAnswer(P(), kSecondRow);
  Type(u"ARE");
  SelectAnswer(P(), kLastRow);
  Type(u"TE");
  EXPECT_FALSE(IsSolved(P()));  // one empty cell
  Type(u"N");
  EXPECT_TRUE(IsSolved(P()));

  TestPuzzle empty;  // letter cells only: nothing to solve
  EXPECT_FALSE(IsSolved(empty.Puzzle));
}

// Check's verdict on the solution word: unfinished while one of its cells is empty, then right
// or wrong; a grid without a word has none.
TEST_F(SolvingTest, SolutionWordIsCheckedOnceAllItsCellsAreFilled) {
  EXPECT_EQ(CheckSolutionWord(P()).Verdict, TWordVerdict::NoWord);
  for (TPoint p : {TPoint{3, 3}, TPoint{1, 2}, TPoint{2, 1}}) {  // N, A, A
    ToggleSolutionCell(P(), p);
  }
  struct Case {
    std::u16string n, a1, a2;
    TWordVerdict verdict;
    int filled;
  } cases[] = {
      {u"", u"", u"", TWordVerdict::Unfinished, 0},
      {u"N", u"", u"A", TWordVerdict::Unfinished, 2},
      {u"N", u"A", u"A", TWordVerdict::Right, 3},
      {u"N", u"A", u"IJ", TWordVerdict::Wrong, 3},
      {u"n", u"A", u"A", TWordVerdict::Wrong, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.n + c.a1 + c.a2));
    P().Cells(3, 3)->SetCellChar(c.n);
    P().Cells(1, 2)->SetCellChar(c.a1);
    P().Cells(2, 1)->SetCellChar(c.a2);
    const TWordCheck check = CheckSolutionWord(P());
    EXPECT_EQ(check.Verdict, c.verdict);
    EXPECT_EQ(check.Letters, 3);
    EXPECT_EQ(check.Filled, c.filled);
  }
}

TEST_F(SolvingTest, ProgressFileRoundTripKeepsLettersAndTime) {
  TempDir dir;
  const std::u16string puzzleFile = dir.File("square.pzl");
  P().SavePuzzleToFile(puzzleFile);
  const std::string puzzleBytes = ReadFileBytes(puzzleFile);
  SelectAnswer(P(), kFirstRow);
  Type(u"CIJT");  // IJ fills one cell
  EXPECT_EQ(Row(1), u"CIJT");

  const std::u16string progressFile = ProgressFileFor(puzzleFile);
  EXPECT_EQ(progressFile, dir.File("square.pzl.progress"));
  SaveProgressToFile(CaptureProgress(P(), 75), progressFile);
  EXPECT_EQ(ReadFileBytes(puzzleFile), puzzleBytes);

  TestPuzzle other;
  other.Puzzle.LoadFromFile(puzzleFile);
  const TSolvingProgress progress = LoadProgressFromFile(progressFile);
  EXPECT_EQ(progress.Seconds, 75);
  ASSERT_TRUE(ProgressFits(other.Puzzle, progress));
  ApplyProgress(other.Puzzle, progress);
  EXPECT_EQ(other.Puzzle.Cells(2, 1)->CellChar(), u"IJ");
  EXPECT_EQ(other.Puzzle.Cells(3, 1)->CellChar(), u"T");

  // Letters are never laid on another puzzle.
  other.Puzzle.Cells(0, 2)->Crossword(0)->Solution = u"ART";
  EXPECT_FALSE(ProgressFits(other.Puzzle, progress));
  // A layout file is no progress file.
  EXPECT_THROW(LoadProgressFromFile(puzzleFile), EVekError);
}

// Fault: letters given away by a reveal came back from the progress file as the player's own.
TEST_F(SolvingTest, ProgressFileKeepsTheRevealMarks) {
  TempDir dir;
  const std::u16string file = dir.File("square.pzl.progress");
  SaveProgressToFile(CaptureProgress(P(), 5), file);
  const std::string withoutReveals = ReadFileBytes(file);
  EXPECT_EQ(withoutReveals.find("Revealed"), std::string::npos);  // the file reads as before

  SelectAnswer(P(), kSecondRow);
  Type(u"A");
  RevealAnswer(P());  // R and E given away, A was the player's
  ASSERT_EQ(RevealedLetters(P()), 2);
  SaveProgressToFile(CaptureProgress(P(), 5), file);

  TestPuzzle other;
  DrawGrid(other.Puzzle, {u"####", u"#...", u"#...", u"#..."});
  const TSolvingProgress progress = LoadProgressFromFile(file);
  ApplyProgress(other.Puzzle, progress);
  EXPECT_FALSE(other.Puzzle.Cells(1, 2)->Revealed());
  EXPECT_TRUE(other.Puzzle.Cells(2, 2)->Revealed());
  EXPECT_TRUE(other.Puzzle.Cells(3, 2)->Revealed());
  EXPECT_EQ(RevealedLetters(other.Puzzle), 2);

  // A file without the marks still reads as one without reveals.
  WriteFileAtomic(file, withoutReveals);
  ApplyProgress(other.Puzzle, LoadProgressFromFile(file));
  EXPECT_EQ(RevealedLetters(other.Puzzle), 0);
}

// A progress file is input like any other: what does not hold a puzzle's letters and a time is
// left aside with one line that names the file.
TEST_F(SolvingTest, AProgressFileThatIsNotOneIsLeftAsideInOneLine) {
  TempDir dir;
  const std::u16string file = dir.File("square.pzl.progress");
  const std::string fingerprint = ToUtf8(PuzzleFingerprint(P()));
  // The 4 x 4 grid's progress with `seconds` and `letter` in the first letter cell.
  auto progressText = [&](const std::string& seconds, const std::string& letter) {
    std::string rows;
    for (int y = 0; y < 4; ++y) {
      rows += y == 0 ? "[" : ", [";
      for (int x = 0; x < 4; ++x) {
        rows += x == 0 ? "" : ", ";
        rows += x == 1 && y == 1 ? "\"" + letter + "\"" : "\"\"";
      }
      rows += "]";
    }
    return "{\"Puzzle\": \"" + fingerprint + "\", \"FieldWidth\": 4, \"FieldHeight\": 4, " +
           "\"Seconds\": " + seconds + ", \"Letters\": [" + rows + "]}";
  };
  struct Row {
    const char* Name;
    std::string Text;
  };
  const Row broken[] = {
      {"no JSON", "PK\x03\x04 garbage {"},
      {"not a number of seconds", progressText("\"soon\"", "C")},
      {"negative seconds", progressText("-494", "C")},
      {"a bar of letters", progressText("5", std::string(100000, 'A'))},
      {"two letters", progressText("5", "CA")},
      {"larger than the largest grid needs",
       progressText("5", "C") + std::string(MaxProgressFileBytes(), ' ')},
  };
  for (const Row& row : broken) {
    WriteFileAtomic(file, row.Text);
    try {
      LoadProgressFromFile(file);
      ADD_FAILURE() << row.Name << ": loaded";
    } catch (const EVekError& error) {
      const std::u16string& message = error.Message();
      EXPECT_NE(message.find(file), std::u16string::npos) << row.Name;
      EXPECT_EQ(message.find_first_of(u"\r\n"), std::u16string::npos) << row.Name;
    }
  }

  WriteFileAtomic(file, progressText("5", "IJ"));
  EXPECT_TRUE(ProgressFits(P(), LoadProgressFromFile(file)));
  WriteFileAtomic(file, progressText("5", "Q"));  // a wrong letter, but one a player can type
  EXPECT_TRUE(ProgressFits(P(), LoadProgressFromFile(file)));
  WriteFileAtomic(file, progressText("5", "\u00df"));  // neither typed nor revealed
  EXPECT_FALSE(ProgressFits(P(), LoadProgressFromFile(file)));
}

// The progress of the largest grid the program opens, every cell holding a letter written as
// an escape and revealed, is a file the loader takes.
TEST(SolvingProgressFile, TheLargestGridsProgressLoads) {
  TSolvingProgress progress;
  progress.Fingerprint = u"0123456789abcdef";
  progress.Seconds = 999999;
  progress.Letters.assign(kMaxFieldSize, std::vector<std::u16string>(kMaxFieldSize, u"\u00C6"));
  for (int y = 0; y < kMaxFieldSize; ++y) {
    for (int x = 0; x < kMaxFieldSize; ++x) {
      progress.Revealed.push_back({x, y});
    }
  }
  const std::string bytes = ProgressFileBytes(progress);
  EXPECT_LE(bytes.size(), MaxProgressFileBytes());
  // The bound is not far above the need: it leaves room for every cell revealed as well.
  EXPECT_GT(bytes.size(), MaxProgressFileBytes() / 4);
  const TSolvingProgress read = ReadProgressFile(bytes, u"largest.progress");
  EXPECT_EQ(read.Letters, progress.Letters);
  EXPECT_EQ(read.Revealed.size(), progress.Revealed.size());
}

TEST_F(SolvingTest, LoadingALayoutKeepsTheCluesThatStillFitTheShape) {
  TempDir dir;
  const std::u16string file = dir.File("square.plo");
  P().Cells(1, 1)->SetCellChar(u"C");
  // A hand-edited stale entry: the third column's stored length no longer fits the shape.
  P().Cells(3, 0)->Crossword(0)->NumCells = 2;
  P().SaveToFile(file);

  TestPuzzle loaded;
  loaded.Puzzle.LoadLayoutFromFile(file);
  const TCrossWord* row = loaded.Puzzle.Cells(0, 1)->Crossword(0);
  EXPECT_EQ(row->Description, u"Clue CAT");
  EXPECT_EQ(row->Solution, u"CAT");
  EXPECT_EQ(row->usedcount, 1);
  EXPECT_EQ(row->NumCells, 3);
  EXPECT_FALSE(loaded.Puzzle.Filled());  // the stale column lost its clue
  const TCrossWord* stale = loaded.Puzzle.Cells(3, 0)->Crossword(0);
  EXPECT_EQ(stale->NumCells, 3);
  EXPECT_EQ(stale->Description, u"");
  EXPECT_EQ(stale->usedcount, 0);
  EXPECT_EQ(loaded.Puzzle.Cells(1, 1)->CellChar(), u"C");  // letters stay

  // A clue cell whose stored entries run another way is derived anew as well.
  P().Cells(3, 0)->Crossword(0)->NumCells = 3;
  P().Cells(0, 3)->Crossword(0)->Direction = dt_down;
  P().SaveToFile(file);
  loaded.Puzzle.LoadLayoutFromFile(file);
  EXPECT_EQ(loaded.Puzzle.Cells(3, 0)->Crossword(0)->Description, u"Clue TEN");
  EXPECT_EQ(loaded.Puzzle.Cells(0, 3)->Crossword(0)->Direction, dt_right);
  EXPECT_EQ(loaded.Puzzle.Cells(0, 3)->Crossword(0)->Description, u"");
}

// Fault: toggling one cell dropped every clue of a clue cell as soon as one of its answers
// changed, also the clue of the answer whose cells stayed as they were.
TEST_F(SolvingTest, TogglingACellKeepsEveryClueWhoseCellsStayed) {
  DrawGrid(P(), {u"#MR#", u"A..B", u"C..D", u"E..F"});
  TCrossWord* across = P().Cells(0, 0)->Crossword(0);
  ASSERT_EQ(across->Direction, dt_right);
  across->Description = u"Mister";
  across->Solution = u"MR";
  across->usedcount = 1;
  TCrossWord* down = P().Cells(0, 0)->Crossword(1);
  ASSERT_EQ(down->NumCells, 3);
  down->Description = u"Letters";
  down->Solution = u"ACE";
  P().Cells(3, 0)->Crossword(0)->Description = u"Right side";

  P().ToggleCellKeepingClues({0, 3});  // the left column's answer gets shorter
  const TCell& corner = *P().Cells(0, 0);
  ASSERT_EQ(corner.CrossWords->Count(), 2);
  EXPECT_EQ(corner.Crossword(0)->Description, u"Mister");
  EXPECT_EQ(corner.Crossword(0)->Solution, u"MR");
  EXPECT_EQ(corner.Crossword(0)->usedcount, 1);
  EXPECT_EQ(corner.Crossword(1)->NumCells, 2);
  EXPECT_EQ(corner.Crossword(1)->Description, u"");  // its cells changed
  EXPECT_EQ(P().Cells(3, 0)->Crossword(0)->Description, u"Right side");
}

}  // namespace
