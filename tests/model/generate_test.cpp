// Generating whole arrow-words: every grid given out keeps every rule, a seed gives the same grid
// again, a run can be stopped, and a list that can never do ends in an error or a stop, never in a
// wrong grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "model_test_util.h"
#include "nelvo_arrowword_rules.h"
#include "nelvo_avoid_list.h"
#include "nelvo_clue_entries.h"
#include "nelvo_generator.h"
#include "nelvo_letters.h"
#include "nelvo_solution_word.h"
#include "nelvo_puzzle.h"
#include "vek_error.h"
#include "vek_utils.h"

namespace {

const std::u16string kDefaultWords = Utf8ToUtf16(NELVO_SOURCE_DIR "/data/nelvo.cwl");

// A bound that only keeps a broken generator from hanging the tests; no test waits for it.
TGenerateControl SafetyBound() {
  TGenerateControl control;
  control.Seconds = 600;
  return control;
}

// The whole grid as text: cell types, letters and every entry's clue and answer.
std::string GridText(const TPuzzle& puzzle) {
  std::u16string text;
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      const TCell* cell = puzzle.GetCells(x, y);
      text += cell->CellType() == ct_cross ? u"#" : cell->CellChar();
      for (int k = 0; k < cell->CrossWords->Count(); ++k) {
        text += u"[" + cell->GetCrossWord(k)->Description + u"|" +
                cell->GetCrossWord(k)->Solution + u"]";
      }
    }
    text += u"\n";
  }
  return Utf16ToUtf8(text);
}

std::string Faults(const TArrowWordCheck& check) {
  std::string text;
  for (const std::string& fault : check.Faults) {
    text += fault + "\n";
  }
  return text;
}

// A list of `count` answers of 2 and 3 letters, all different.
void AddShortAnswers(TPuzzle& puzzle, int count) {
  for (int i = 0; i < count; ++i) {
    std::u16string answer{static_cast<char16_t>(u'A' + i % 26), static_cast<char16_t>(u'A' + i / 26)};
    if (i % 2 == 1) {
      answer += u'Q';
    }
    puzzle.AddCrossWord(NewWord(u"clue " + Utf8ToUtf16(std::to_string(i)), answer));
  }
}

class Generate : public testing::Test {
 protected:
  void SetUp() override { FWords.Puzzle.LoadCrossWordList(kDefaultWords); }

  TGenerateResult Run(int width, int height, uint64_t seed, int minScore = 0) {
    TGenerateOptions options;
    options.Grids = 1;  // one grid: the tests need no choice among several
    options.Width = width;
    options.Height = height;
    options.Seed = seed;
    options.MinScore = minScore;
    return GenerateArrowWord(FWords.Puzzle, options, SafetyBound());
  }

  TestPuzzle FWords;
};

TEST(ArrowWordRules, NameEachBrokenRule) {
  struct Case {
    std::vector<std::u16string> Rows;
    std::string Fault;
    int MinLength = 2;
  };
  const Case cases[] = {
      // no frame: the top row and the left column are letter cells
      {{u"#.......", u"........", u"........", u"........"}, "the top row breaks the frame at 2,0"},
      // (4,1) is a run of one across under a clue cell, so (3,1) starts the run down from it as
      // (4,0) does: the same cells twice
      {{u"#.#.#.", u"...#.#", u"#.....", u"......"},
       "an entry of 3,1 runs over the cells of another"},
      // (5,3) is a run of one both ways: in no entry
      {{u"#.#.#.", u"......", u"#....#", u"....#.", u"#....#"},
       "the letter cell 5,3 lies in no entry"},
      // the clue cell (5,4) has no room to start anything
      {{u"#.#.#.", u"......", u"#.....", u"......", u"#....#"}, "the clue cell 5,4 starts no entry"},
      // (0,2) starts two letters across: fine for answers of 2 letters, not of 3
      {{u"#.#.#.", u"......", u"#..#..", u"......"}, "an entry of 0,2 is shorter than 3 letters",
       3},
  };
  for (const Case& c : cases) {
    TestPuzzle p;
    DrawGrid(p.Puzzle, c.Rows);
    const TArrowWordCheck check = CheckArrowWordLayout(p.Puzzle, c.MinLength);
    EXPECT_NE(std::find(check.Faults.begin(), check.Faults.end(), c.Fault), check.Faults.end())
        << c.Fault << " not among:\n" << Faults(check);
  }
}

// A 3 x 3 grid filled by hand: the answer of row 2 has the clue of the answer down the right.
TEST(ArrowWordRules, ARepeatedClueIsAFault) {
  TestPuzzle p;
  DrawGrid(p.Puzzle, {u"#.#", u"...", u"#.."});
  const std::pair<TPoint, int> entries[] = {{{0, 0}, 0}, {{0, 0}, 1}, {{2, 0}, 0}, {{0, 2}, 0}};
  const std::u16string answers[][2] = {{u"x", u"XYC"}, {u"z", u"ZYA"}, {u"Note", u"AB"},
                                       {u"Note", u"CB"}};
  for (int i = 0; i < 4; ++i) {
    TCrossWord* word = NewWord(answers[i][0], answers[i][1]);
    p.Puzzle.AddCrossWord(word);
    const auto [pos, k] = entries[i];
    p.Puzzle.FillSolution(pos, p.Puzzle.GetCells(pos.X, pos.Y)->GetCrossWord(k), word);
  }
  const std::vector<std::string> faults = CheckArrowWord(p.Puzzle, 0).Faults;
  EXPECT_NE(std::find(faults.begin(), faults.end(),
                      "an answer of 0,2 repeats the clue, the root or a near-twin clue of another"),
            faults.end())
      << testing::PrintToString(faults);
}

TEST(ArrowWordRules, AFrameWithoutFaultsPassesAndIsCounted) {
  TestPuzzle p;
  DrawGrid(p.Puzzle, {u"#.#.#.#.#.", u"..........", u"#.........", u"..........",
                      u"#.........", u"..........", u"#........."});
  const TArrowWordCheck check = CheckArrowWordLayout(p.Puzzle);
  EXPECT_TRUE(check.Good()) << Faults(check);
  EXPECT_EQ(check.Figures.Cells, 70);
  EXPECT_EQ(check.Figures.ClueCells, 8);
  EXPECT_EQ(check.Figures.LetterCells, 62);
  EXPECT_EQ(check.Figures.CheckedTwice, 62 - 5 - 3);  // the letters of the frame, once each

  // Two clue cells more leave (4,6) and (7,6) runs of one down: checked once, one too many.
  p.Puzzle.ChangeState({4, 5});
  p.Puzzle.ChangeState({7, 5});
  const TArrowWordCheck worse = CheckArrowWordLayout(p.Puzzle);
  EXPECT_EQ(worse.Figures.CheckedTwice, 62 - 2 - 8 - 2);
  EXPECT_EQ(worse.Faults, std::vector<std::string>{"fewer than 85 % of the letter cells lie in two entries"});
}

TEST_F(Generate, SmallGridsKeepEveryRule) {
  const struct {
    int Width, Height;
    uint64_t Seed;
  } sizes[] = {{10, 8, 1}, {11, 9, 7}, {12, 10, 42}};
  for (const auto& size : sizes) {
    const TGenerateResult result = Run(size.Width, size.Height, size.Seed);
    ASSERT_EQ(result.Outcome, TGenerateOutcome::Generated) << size.Width << "x" << size.Height;
    EXPECT_EQ(FWords.Puzzle.FieldWidth(), size.Width);
    EXPECT_EQ(FWords.Puzzle.FieldHeight(), size.Height);
    const TArrowWordCheck check = CheckArrowWord(FWords.Puzzle, 0);
    EXPECT_TRUE(check.Good()) << Faults(check) << GridText(FWords.Puzzle);
    EXPECT_EQ(check.Figures.ClueCells, result.Figures.ClueCells);
    EXPECT_TRUE(FWords.Puzzle.Filled());
    FWords.Puzzle.LoadCrossWordList(kDefaultWords);  // no word in use for the next grid
  }
}

TEST_F(Generate, TheSameSeedGivesTheSameGridAndAnotherSeedAnother) {
  ASSERT_EQ(Run(11, 9, 5).Outcome, TGenerateOutcome::Generated);
  const std::string first = GridText(FWords.Puzzle);

  TestPuzzle again;
  again.Puzzle.LoadCrossWordList(kDefaultWords);
  TGenerateOptions options;
  options.Grids = 1;  // one grid: the tests need no choice among several
  options.Width = 11;
  options.Height = 9;
  options.Seed = 5;
  ASSERT_EQ(GenerateArrowWord(again.Puzzle, options, SafetyBound()).Outcome, TGenerateOutcome::Generated);
  EXPECT_EQ(GridText(again.Puzzle), first);

  TestPuzzle other;
  other.Puzzle.LoadCrossWordList(kDefaultWords);
  options.Seed = 6;
  ASSERT_EQ(GenerateArrowWord(other.Puzzle, options, SafetyBound()).Outcome, TGenerateOutcome::Generated);
  EXPECT_NE(GridText(other.Puzzle), first);
}

TEST_F(Generate, AnswersScoredBelowTheLeastScoreStayOut) {
  TCrossWordList& list = *FWords.Puzzle.CWList();
  list.Scores().Clear();
  for (int i = 0; i < list.Count(); i += 2) {  // every other word scores low
    list.Scores().Set(list.GetCrossWord(i)->Solution, 10);
  }
  ASSERT_EQ(Run(10, 8, 3, 20).Outcome, TGenerateOutcome::Generated);
  const TArrowWordCheck check = CheckArrowWord(FWords.Puzzle, 20);
  EXPECT_TRUE(check.Good()) << Faults(check);
  EXPECT_GE(check.Figures.MinScore, 20);
}

TEST_F(Generate, WellScoredAnswersAreChosenWhereTheyFill) {
  TCrossWordList& list = *FWords.Puzzle.CWList();
  list.Scores().Clear();
  for (int i = 0; i < list.Count(); i += 2) {  // every other word scores high, the rest 50
    list.Scores().Set(list.GetCrossWord(i)->Solution, 90);
  }
  // Answers of at most six letters: the list has 90s enough of each such length to fill with.
  TGenerateOptions options;
  options.Grids = 1;
  options.Width = 10;
  options.Height = 8;
  options.Seed = 3;
  options.MaxLength = 6;
  const TGenerateResult result = GenerateArrowWord(FWords.Puzzle, options, SafetyBound());
  ASSERT_EQ(result.Outcome, TGenerateOutcome::Generated);
  EXPECT_EQ(result.Figures.MinScore, 90);
  EXPECT_EQ(result.Figures.MeanScore, 90.0);
}

// Cells the user placed, kept by a new grid: a clue cell inside, a picture of clue cells, and
// the letters of a theme word, all taken from a grid generated before so that they can be kept.
TEST_F(Generate, KeptCellsAreKept) {
  ASSERT_EQ(Run(11, 9, 4).Outcome, TGenerateOutcome::Generated);
  std::vector<TKeptCell> clues;
  std::vector<TKeptCell> letters;
  for (int y = 1; y < 9; ++y) {
    for (int x = 1; x < 11; ++x) {
      const TCell* cell = FWords.Puzzle.GetCells(x, y);
      if (cell->CellType() == ct_cross) {
        clues.push_back({{x, y}, true, u""});
      } else if (y == 3 || x == 5) {  // a row and a column of letters
        letters.push_back({{x, y}, false, cell->CellChar()});
      }
    }
  }
  ASSERT_FALSE(clues.empty());
  for (const std::vector<TKeptCell>& kept : {clues, letters}) {
    FWords.Puzzle.LoadCrossWordList(kDefaultWords);  // no word in use
    TGenerateOptions options;
    options.Grids = 1;  // one grid: the tests need no choice among several
    options.Width = 11;
    options.Height = 9;
    options.Seed = 9;
    options.Kept = kept;
    TGenerateControl bound;
    bound.Seconds = 120;
    ASSERT_EQ(GenerateArrowWord(FWords.Puzzle, options, bound).Outcome,
              TGenerateOutcome::Generated);
    const TArrowWordCheck check = CheckArrowWord(FWords.Puzzle, 0, kept);
    EXPECT_TRUE(check.Good()) << Faults(check) << GridText(FWords.Puzzle);
  }
}

TEST(ArrowWordRules, AKeptCellNotAsKeptIsAFault) {
  TestPuzzle p;
  DrawGrid(p.Puzzle, {u"#.#.#.#.#.", u"..........", u"#.........", u"..........",
                      u"#.........", u"..........", u"#........."});
  p.Puzzle.GetCells(3, 3)->SetCellChar(u"IJ");
  EXPECT_TRUE(CheckArrowWordLayout(p.Puzzle).Good());
  const std::vector<std::vector<TKeptCell>> wrong = {
      {{{4, 4}, true, u""}},       // a letter cell
      {{{3, 3}, false, u"I"}},     // another letter
      {{{2, 1}, false, u""}},      // an empty letter cell kept empty is kept
      {{{12, 1}, true, u""}},      // outside
  };
  const size_t faults[] = {1, 1, 0, 1};
  for (size_t i = 0; i < wrong.size(); ++i) {
    const TArrowWordCheck check = CheckArrowWord(p.Puzzle, 0, wrong[i]);
    const auto kept = std::count_if(check.Faults.begin(), check.Faults.end(), [](const std::string& f) {
      return f.starts_with("the kept cell ");
    });
    EXPECT_EQ(static_cast<size_t>(kept), faults[i]) << i << "\n" << Faults(check);
  }
}

TEST(GenerateStop, AStopEndsARunThatCannotSucceed) {
  // Answers of 2 and 3 letters only: every layout has longer runs, so no fill ever comes.
  TestPuzzle p;
  AddShortAnswers(p.Puzzle, 200);
  std::atomic<bool> stop{false};
  std::atomic<int> layouts{0};
  TGenerateControl control;
  control.Stop = &stop;
  control.Progress = &layouts;
  std::thread stopper([&] {
    while (layouts.load() < 3) {
      std::this_thread::yield();
    }
    stop = true;
  });
  TGenerateOptions options;
  options.Grids = 1;  // one grid: the tests need no choice among several
  options.Width = 10;
  options.Height = 8;
  const TGenerateResult result = GenerateArrowWord(p.Puzzle, options, control);
  stopper.join();
  EXPECT_EQ(result.Outcome, TGenerateOutcome::Stopped);
  EXPECT_GE(result.Layouts, 3);
  EXPECT_FALSE(p.Puzzle.Filled());
}

TEST(GenerateStop, AStopBeforeTheStartTriesNothing) {
  TestPuzzle p;
  AddShortAnswers(p.Puzzle, 200);
  const std::atomic<bool> stop{true};
  TGenerateControl control;
  control.Stop = &stop;
  TGenerateOptions options;
  options.Grids = 1;  // one grid: the tests need no choice among several
  options.Width = 10;
  options.Height = 8;
  const TGenerateResult result = GenerateArrowWord(p.Puzzle, options, control);
  EXPECT_EQ(result.Outcome, TGenerateOutcome::Stopped);
  EXPECT_EQ(result.Layouts, 0);
}

// The answers of 4 letters or more of the grid, upper case.
std::set<std::u16string> LongAnswers(const TPuzzle& puzzle) {
  std::set<std::u16string> answers;
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint, int, const TCrossWord* entry) {
    if (LetterCount(entry->Solution) >= 4) {
      answers.insert(UpperCaseAscii(entry->Solution));
    }
  });
  return answers;
}

// Shortest answers of 4 letters are left to the benchmark: on the default list a 13 x 10 of them
// takes minutes to find, too long for a test.
TEST_F(Generate, ShortestAnswersAsAskedAndNoRepeats) {
  for (int minLength : {3}) {
    TGenerateOptions options;
    options.Grids = 1;  // one grid: the tests need no choice among several
    options.Width = 13;
    options.Height = 10;
    options.Seed = 2;
    options.MinLength = minLength;
    const TGenerateResult result = GenerateArrowWord(FWords.Puzzle, options, SafetyBound());
    ASSERT_EQ(result.Outcome, TGenerateOutcome::Generated) << minLength;
    const TArrowWordCheck check = CheckArrowWord(FWords.Puzzle, 0, {}, minLength);
    EXPECT_TRUE(check.Good()) << Faults(check) << GridText(FWords.Puzzle);
    EXPECT_EQ(result.Quality.Repeats, 0);
    EXPECT_GT(result.Quality.MeanLength, minLength + 1.0);
    FWords.Puzzle.LoadCrossWordList(kDefaultWords);
  }
}

TEST_F(Generate, AvoidedAnswersStayOut) {
  ASSERT_EQ(Run(11, 9, 3).Outcome, TGenerateOutcome::Generated);
  TAvoidList avoid;
  avoid.AddGrid(FWords.Puzzle);
  const std::set<std::u16string> first = LongAnswers(FWords.Puzzle);
  ASSERT_FALSE(first.empty());

  FWords.Puzzle.LoadCrossWordList(kDefaultWords);
  TGenerateOptions options;
  options.Grids = 1;  // one grid: the tests need no choice among several
  options.Width = 11;
  options.Height = 9;
  options.Seed = 3;  // the same layouts: only the avoided answers make the grid differ
  options.Refuse = [&avoid](const TCrossWord& word) { return avoid.Avoids(word); };
  ASSERT_EQ(GenerateArrowWord(FWords.Puzzle, options, SafetyBound()).Outcome,
            TGenerateOutcome::Generated);
  for (const std::u16string& answer : LongAnswers(FWords.Puzzle)) {
    EXPECT_FALSE(first.contains(answer)) << Utf16ToUtf8(answer);
  }
}

TEST_F(Generate, TheSolutionWordIsSpelledInOrder) {
  TGenerateOptions options;
  options.Grids = 1;  // one grid: the tests need no choice among several
  options.Width = 10;
  options.Height = 8;
  options.SolutionWord = u"Stare";
  ASSERT_EQ(GenerateArrowWord(FWords.Puzzle, options, SafetyBound()).Outcome,
            TGenerateOutcome::Generated);
  EXPECT_EQ(FWords.Puzzle.SolutionCells().size(), 5u);
  EXPECT_EQ(UpperCaseAscii(SolutionWordOf(FWords.Puzzle)), u"STARE");
}

// Many grids asked for, stopped once the first was found: the best found is given out, and the
// run says it was stopped.
TEST_F(Generate, AStoppedRunKeepsTheBestGridFound) {
  TGenerateOptions options;
  options.Grids = 1;  // one grid: the tests need no choice among several
  options.Width = 10;
  options.Height = 8;
  const int layoutsForOne = GenerateArrowWord(FWords.Puzzle, options, SafetyBound()).Layouts;
  FWords.Puzzle.LoadCrossWordList(kDefaultWords);

  options.Grids = 1000;
  std::atomic<bool> stop{false};
  std::atomic<int> layouts{0};
  TGenerateControl control = SafetyBound();
  control.Stop = &stop;
  control.Progress = &layouts;
  std::thread stopper([&] {
    while (layouts.load() <= layoutsForOne) {  // the next layout began: the first grid is found
      std::this_thread::yield();
    }
    stop = true;
  });
  const TGenerateResult result = GenerateArrowWord(FWords.Puzzle, options, control);
  stopper.join();
  EXPECT_EQ(result.Outcome, TGenerateOutcome::Stopped);
  ASSERT_TRUE(result.HasGrid);
  EXPECT_GE(result.Grids, 1);
  EXPECT_TRUE(FWords.Puzzle.Filled());
  const TArrowWordCheck check = CheckArrowWord(FWords.Puzzle, 0);
  EXPECT_TRUE(check.Good()) << Faults(check);
}

TEST(GenerateErrors, WhatCanNeverWorkIsSaid) {
  TestPuzzle p;
  p.Puzzle.AddCrossWord(NewWord(u"a", u"ABC"));
  TGenerateOptions options;
  options.Grids = 1;  // one grid: the tests need no choice among several
  options.Width = 10;
  options.Height = 8;
  EXPECT_NE(WhyNoArrowWord(*p.Puzzle.CWList(), options).find("no answers of 2 letters"),
            std::string::npos);
  EXPECT_THROW(GenerateArrowWord(p.Puzzle, options), EVekError);

  p.Puzzle.AddCrossWord(NewWord(u"b", u"IJS"));  // "IJ" is one letter: two cells
  EXPECT_EQ(WhyNoArrowWord(*p.Puzzle.CWList(), options),
            "the word list has 2 answers of 2 to 10 letters, and a grid of 10x8 needs at least 11");
  options.MinScore = 60;  // IJS has the default score, 50
  EXPECT_NE(WhyNoArrowWord(*p.Puzzle.CWList(), options).find("no answers of 2 letters"),
            std::string::npos);
  options.MinScore = 0;
  options.MinLength = 4;
  EXPECT_NE(WhyNoArrowWord(*p.Puzzle.CWList(), options).find("no answers of 4 letters"),
            std::string::npos);
  options.MinLength = 1;
  EXPECT_NE(WhyNoArrowWord(*p.Puzzle.CWList(), options).find("2 to 6 letters"),
            std::string::npos);
  options.MinLength = 3;
  options.MaxLength = 6;
  EXPECT_NE(WhyNoArrowWord(*p.Puzzle.CWList(), options).find("at least 7 letters"),
            std::string::npos);
  options.MinLength = 2;
  options.MaxLength = 0;

  AddShortAnswers(p.Puzzle, 200);
  EXPECT_EQ(WhyNoArrowWord(*p.Puzzle.CWList(), options), "");
  options.Width = 6;
  options.Height = 5;  // the frame's letters checked once are 5 of 25 letter cells
  EXPECT_NE(WhyNoArrowWord(*p.Puzzle.CWList(), options).find("too small"), std::string::npos);
  options.Width = 8;
  options.Height = 7;  // 7 of 49, and every row inside needs a clue cell: at most 43
  EXPECT_NE(WhyNoArrowWord(*p.Puzzle.CWList(), options).find("too small"), std::string::npos);
  options.Width = 9;
  options.Height = 8;  // 8 of at most 56
  EXPECT_EQ(WhyNoArrowWord(*p.Puzzle.CWList(), options), "");
  options.Width = 3;
  EXPECT_NE(WhyNoArrowWord(*p.Puzzle.CWList(), options).find("4 to 100"), std::string::npos);

  options.Width = 9;
  options.Kept = {{{9, 2}, true, u""}};
  EXPECT_NE(WhyNoArrowWord(*p.Puzzle.CWList(), options).find("the kept cell 9,2 lies outside"),
            std::string::npos);
  for (const TKeptCell& breaksTheFrame :
       {TKeptCell{{1, 0}, true, u""}, TKeptCell{{0, 2}, false, u"A"}}) {
    options.Kept = {breaksTheFrame};
    EXPECT_NE(WhyNoArrowWord(*p.Puzzle.CWList(), options).find("would break the clue cells"),
              std::string::npos);
  }
  options.Kept = {{{0, 1}, false, u"A"}, {{4, 4}, true, u""}};
  EXPECT_EQ(WhyNoArrowWord(*p.Puzzle.CWList(), options), "");
}

}  // namespace
