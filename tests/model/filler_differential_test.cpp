// The indexed filler against the plain one on generated grids and word lists: both must end
// with the same grid, entries, use counts and result, and raise the same failure events with
// the grid in the same state each time.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "nelvo_fill_reference.h"
#include "nelvo_fill_run.h"
#include "nelvo_letters.h"
#include "nelvo_puzzle.h"
#include "nelvo_word_index.h"

namespace {

constexpr int kCases = 1200;

// Letters drawn for words and seeds; "IJ" is one of them, and a lone I and J occur too.
const std::u16string kLetters[] = {u"A", u"B", u"E", u"I", u"J", u"IJ", u"N", u"O"};

struct TCase {
  std::vector<std::string> Rows;  // '#' clue cell, else letter cell
  std::vector<std::pair<TPoint, std::u16string>> Seeds;
  struct TWord {
    std::u16string Description, Solution;
    int NumCells;
    int UsedCount;
  };
  std::vector<TWord> Words;
  // Descriptions written over after the list was sorted, as an edit in place leaves them: the
  // list is then out of description order.
  std::vector<std::u16string> EditedDescriptions;
  bool DoClear = false;
  int StopAt = 0;  // the failure at which the handler stops the search; 0: never
};

TCase MakeCase(unsigned seed) {
  std::mt19937 random(seed);
  auto pick = [&random](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
  };
  TCase c;
  const int w = pick(2, 7);
  const int h = pick(2, 6);
  const int clueShare = pick(15, 45);
  for (int y = 0; y < h; ++y) {
    std::string row;
    for (int x = 0; x < w; ++x) {
      row += (x == 0 && y == 0) || pick(0, 99) < clueShare ? '#' : '.';
    }
    c.Rows.push_back(row);
  }
  const int seeds = pick(0, 3);
  for (int i = 0; i < seeds; ++i) {
    c.Seeds.push_back({{pick(0, w - 1), pick(0, h - 1)}, kLetters[pick(0, 7)]});
  }
  const int words = pick(0, 45);
  const int alphabet = pick(2, 8);
  const int skipLength = pick(1, 7);  // slots of this length find no word at all
  for (int i = 0; i < words; ++i) {
    TCase::TWord word;
    if (!c.Words.empty() && pick(0, 5) == 0) {
      word.Solution = c.Words[pick(0, static_cast<int>(c.Words.size()) - 1)].Solution;
    } else {
      const int length = pick(1, 7);
      for (int k = 0; k < length; ++k) {
        word.Solution += kLetters[pick(0, alphabet - 1)];
      }
    }
    word.NumCells = LetterCount(word.Solution);
    if (word.NumCells == skipLength) {
      continue;
    }
    if (pick(0, 30) == 0) {
      word.NumCells += pick(-1, 1);  // a word made by hand with its own length
    }
    word.Description = std::u16string(1, static_cast<char16_t>(u'a' + pick(0, 9)));
    word.UsedCount = pick(0, 12) == 0 ? 1 : 0;
    c.Words.push_back(word);
  }
  c.DoClear = pick(0, 3) == 0;
  c.StopAt = pick(0, 3) == 0 ? pick(1, 20) : 0;
  // Drawn apart, so the cases above stay as they were.
  std::mt19937 edits(seed * 7919u);
  if (edits() % 4 == 0) {
    for (size_t i = 0; i < c.Words.size(); ++i) {
      c.EditedDescriptions.push_back(std::u16string(1, static_cast<char16_t>(u'a' + edits() % 10)));
    }
  }
  return c;
}

std::unique_ptr<TPuzzle> Build(const TCase& c) {
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  auto puzzle = std::make_unique<TPuzzle>(setup);
  puzzle->SetSize(static_cast<int>(c.Rows[0].size()), static_cast<int>(c.Rows.size()));
  for (int y = 0; y < puzzle->FieldHeight(); ++y) {
    for (int x = 0; x < puzzle->FieldWidth(); ++x) {
      puzzle->GetCells(x, y)->SetCellType(c.Rows[y][x] == '#' ? ct_cross : ct_text);
    }
  }
  puzzle->ConfigureCells();
  for (const auto& [p, letter] : c.Seeds) {
    puzzle->GetCells(p.X, p.Y)->SetCellChar(letter);
  }
  for (const auto& word : c.Words) {
    auto* cw = new TCrossWord;
    cw->Description = word.Description;
    cw->Solution = word.Solution;
    cw->NumCells = word.NumCells;
    cw->usedcount = word.UsedCount;
    puzzle->AddCrossWord(cw);
  }
  for (size_t i = 0; i < c.EditedDescriptions.size(); ++i) {
    puzzle->CWList()->GetCrossWord(static_cast<int>(i))->Description = c.EditedDescriptions[i];
  }
  return puzzle;
}

// Everything the fill may change: letters, entries and the word list's use counts.
std::u16string State(const TPuzzle& puzzle) {
  std::u16string s;
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < puzzle.FieldWidth(); ++x) {
      const TCell* cell = puzzle.GetCells(x, y);
      s += cell->CellChar() + u"|";
      for (int k = 0; k < cell->CrossWords->Count(); ++k) {
        const TCrossWord* e = cell->GetCrossWord(k);
        s += e->Description + u"/" + e->Solution + u"/" + std::u16string(1, u'0' + e->usedcount);
      }
      s += u";";
    }
  }
  for (int i = 0; i < puzzle.CWList()->Count(); ++i) {
    s += std::u16string(1,
                        static_cast<char16_t>(u'0' + puzzle.CWList()->GetCrossWord(i)->usedcount));
  }
  return s;
}

struct TOutcome {
  bool Result = false;
  std::vector<std::u16string> Events;
  std::u16string Final;
};

// A handler that records the grid at every event and stops at the case's failure (or at a
// bound that keeps a generated case short).
void Record(TPuzzle& puzzle, TOutcome& outcome, int stopAt) {
  puzzle.OnFailure = [&outcome, stopAt](TPuzzle* sender, bool& docontinue) {
    outcome.Events.push_back(State(*sender));
    const int n = static_cast<int>(outcome.Events.size());
    if (n == stopAt || n == 400) {
      docontinue = false;
    }
  };
}

// Fills both puzzles and requires the same outcome; the second round starts from what the
// first left (with or without "Clear used"), as a user filling again does.
void FillBoth(TPuzzle& plain, TPuzzle& fast, bool doclear, int stopAt, unsigned seed, int round,
              bool& filled, bool& stopped) {
  TOutcome expected, actual;
  Record(plain, expected, stopAt);
  Record(fast, actual, stopAt);
  TFillReference reference(plain);
  expected.Result = reference.Fill(doclear);
  expected.Final = State(plain);
  actual.Result = fast.Fill(doclear);
  actual.Final = State(fast);

  ASSERT_EQ(actual.Result, expected.Result) << "seed " << seed << " round " << round;
  ASSERT_EQ(fast.DoContinue(), reference.DoContinue()) << "seed " << seed << " round " << round;
  ASSERT_EQ(actual.Events.size(), expected.Events.size()) << "seed " << seed << " round " << round;
  ASSERT_TRUE(actual.Events == expected.Events) << "seed " << seed << " round " << round;
  ASSERT_TRUE(actual.Final == expected.Final) << "seed " << seed << " round " << round;
  filled = expected.Result;
  stopped = !reference.DoContinue();
}

}  // namespace

TEST(FillerDifferential, IndexedSearchEqualsThePlainOne) {
  int filled = 0, stopped = 0, failed = 0, refilled = 0;
  for (unsigned seed = 1; seed <= kCases; ++seed) {
    const TCase c = MakeCase(seed);
    auto plain = Build(c);
    auto fast = Build(c);
    bool done = false, halted = false;
    FillBoth(*plain, *fast, c.DoClear, c.StopAt, seed, 1, done, halted);
    if (HasFatalFailure()) {
      return;
    }
    filled += done;
    stopped += halted;
    failed += !done && !halted;

    if (seed % 2 == 0) {
      plain->CWList()->ClearUsedCount();
      fast->CWList()->ClearUsedCount();
    }
    FillBoth(*plain, *fast, seed % 3 != 0, c.StopAt, seed, 2, done, halted);
    if (HasFatalFailure()) {
      return;
    }
    refilled += done;
  }
  // The generator must reach every outcome, or the comparison proves little.
  EXPECT_GT(filled, kCases / 10);
  EXPECT_GT(stopped, kCases / 50);
  EXPECT_GT(failed, kCases / 10);
  EXPECT_GT(refilled, kCases / 10);
}

// The index follows changes made outside a fill: use counts set by hand, words added, a new list.
TEST(FillerDifferential, IndexFollowsTheList) {
  TCase c;
  c.Rows = {"###", "#..", "#.."};
  c.Words = {{u"a", u"AB", 2, 0}, {u"b", u"AC", 2, 0}, {u"c", u"BD", 2, 0}, {u"d", u"CD", 2, 0}};
  auto puzzle = Build(c);
  EXPECT_TRUE(puzzle->HasSolution({1, 0}, 0));
  for (int i = 0; i < puzzle->CWList()->Count(); ++i) {
    puzzle->CWList()->GetCrossWord(i)->usedcount = 1;  // as a fill or the word picker leaves them
  }
  EXPECT_FALSE(puzzle->HasSolution({1, 0}, 0));
  EXPECT_TRUE(puzzle->HasBlockedCells());
  EXPECT_FALSE(puzzle->Fill(true));
  puzzle->CWList()->ClearUsedCount();  // "Clear used"
  EXPECT_TRUE(puzzle->Fill(true));
  puzzle->CWList()->ClearUsedCount();
  auto* cw = new TCrossWord;
  cw->Description = u"0";  // first by description: the next fill starts with it
  cw->Solution = u"ZZ";
  cw->NumCells = 2;
  puzzle->AddCrossWord(cw);
  puzzle->ClearField();
  puzzle->GetCells(1, 1)->SetCellChar(u"Z");
  EXPECT_TRUE(puzzle->HasSolution({1, 0}, 0));
  cw->Solution = u"QZ";  // edited in place
  EXPECT_FALSE(puzzle->HasSolution({1, 0}, 0));
  puzzle->CWList()->RemoveSolution(u"QZ");  // taken out, as the word-list editor does
  delete cw;
  EXPECT_FALSE(puzzle->HasSolution({1, 0}, 0));
  EXPECT_TRUE(puzzle->Fill(true));
}

// A fill run on a copy of the grid, its outcome written back, leaves what the fill in place
// leaves: the grid, the entries, the use counts, the list's order (the second round depends on
// it) and the failure count.
TEST(FillerDifferential, FillRunOnACopyEqualsTheFillInPlace) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    const TCase c = MakeCase(seed);
    auto inPlace = Build(c);
    auto copied = Build(c);
    for (int round = 1; round <= 2; ++round) {
      const bool doclear = round == 1 ? c.DoClear : seed % 3 != 0;
      const int stopAt = c.StopAt != 0 ? c.StopAt : 400;
      TOutcome expected;
      Record(*inPlace, expected, stopAt);
      const bool filled = inPlace->Fill(doclear);

      TFillOptions options;
      options.DoClear = doclear;
      options.MaxFailures = stopAt;
      TFillRun run(*copied, options);
      run.Run();
      run.ApplyTo(*copied);

      const TFillOutcome outcome = filled                  ? TFillOutcome::Filled
                                   : inPlace->DoContinue() ? TFillOutcome::NoSolution
                                                           : TFillOutcome::Stopped;
      ASSERT_EQ(run.Outcome(), outcome) << "seed " << seed << " round " << round;
      ASSERT_EQ(run.Failures(), static_cast<long long>(expected.Events.size())) << "seed " << seed;
      ASSERT_TRUE(State(*copied) == State(*inPlace)) << "seed " << seed << " round " << round;
      for (int i = 0; i < inPlace->CWList()->Count(); ++i) {
        ASSERT_EQ(copied->CWList()->GetCrossWord(i)->Description,
                  inPlace->CWList()->GetCrossWord(i)->Description)
            << "seed " << seed << " round " << round;
      }
    }
  }
}

// The failure question is asked on the running thread after each failure while Stop on fail
// holds; "no" stops the run as the failure handler's stop does, and Stop ends it likewise.
TEST(FillerDifferential, FillRunAsksAfterAFailureAndStops) {
  TCase c;
  c.Rows = {"###", "#..", "#.."};
  c.Words = {{u"a", u"AB", 2, 0}, {u"b", u"CD", 2, 0}, {u"c", u"EF", 2, 0}};
  auto puzzle = Build(c);
  TFillOptions options;
  options.StopOnFail = true;
  TFillRun asked(*puzzle, options);
  int questions = 0;
  asked.AskContinue = [&] {
    ++questions;
    return false;
  };
  asked.Run();
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(asked.Outcome(), TFillOutcome::Stopped);
  EXPECT_EQ(asked.Failures(), 1);

  TFillRun stopped(*puzzle, {});
  stopped.Stop();
  stopped.Run();
  EXPECT_EQ(stopped.Outcome(), TFillOutcome::Stopped);
  stopped.ApplyTo(*puzzle);
  EXPECT_EQ(puzzle->GetCells(1, 1)->CellChar(), u"");
}
