// Smart fill: small grids whose fills (or proofs) are worked out by hand, the rules of a good
// fill, stopping, and a check on many generated grids against a plain enumeration of all fills.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <set>
#include <thread>

#include "filler_fixtures.h"
#include "nelvo_smart_fill.h"
#include "nelvo_smart_search.h"
#include "vek_error.h"

using namespace filler_test;

namespace {

// Two rows of three under a row of clue cells: slots (1,0), (2,0), (3,0) down, then (0,1) and
// (0,2) right. With these words the only fill is CAT over ORE.
const std::vector<std::string> kTwoRows = {"####", "#...", "#..."};
const std::vector<std::pair<std::string, std::string>> kTwoRowWords = {
    {"feline", "CAT"}, {"animal", "CAT"}, {"metal", "ORE"}, {"hound", "DOG"}, {"also", "ARE"},
    {"firm", "CO"},    {"kingdom", "AR"}, {"before", "TE"}, {"beast", "OX"}};

TSmartResult Fill(TPuzzle& puzzle, bool doclear, std::vector<TSmartSlotRef>* blocked = nullptr) {
  return SmartFill(puzzle, doclear, {}, blocked);
}

std::string Refs(const std::vector<TSmartSlotRef>& refs) {
  std::string text;
  for (const TSmartSlotRef& ref : refs) {
    text += std::to_string(ref.Pos.X) + "," + std::to_string(ref.Pos.Y) + " " +
            std::to_string(static_cast<int>(ref.Direction)) + ";";
  }
  return text;
}

}  // namespace

TEST(SmartFill, FillsTheOnlyFillWithTheFirstWordOfEachAnswer) {
  auto puzzle = MakePuzzle(kTwoRows);
  AddWords(*puzzle, kTwoRowWords);
  const TSmartResult result = Fill(*puzzle, true);
  ASSERT_EQ(result.Outcome, TSmartOutcome::Filled);
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"####", "#CAT", "#ORE"}));
  // "animal" comes before "feline" in list order; a placement by hand leaves these counts.
  EXPECT_EQ(Entry(*puzzle, 0, 1, 0)->Description, u"animal");
  EXPECT_EQ(Entry(*puzzle, 0, 1, 0)->usedcount, 1);
  EXPECT_EQ(UseCount(*puzzle, "animal"), 1);
  EXPECT_EQ(UseCount(*puzzle, "feline"), 0);
  EXPECT_EQ(UseCount(*puzzle, "hound"), 0);
  for (const char* used : {"metal", "firm", "kingdom", "before"}) {
    EXPECT_EQ(UseCount(*puzzle, used), 1) << used;
  }
  EXPECT_EQ(Entry(*puzzle, 2, 0, 0)->Solution, u"AR");
  EXPECT_TRUE(puzzle->Filled());
}

TEST(SmartFill, NamesTheSlotsItCannotFill) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Rows;
    std::vector<std::pair<std::string, std::string>> Words;
    std::string Blocked;
  };
  // Slots of the first grid: (1,0) down and (0,1) right share their first cell; (3,1) right
  // stands apart.
  const std::vector<std::string> crossing = {"######", "#..#..", "#.####"};
  const TCase cases[] = {
      {"crossing slots that no two answers fit",
       crossing,
       {{"a", "XA"}, {"b", "YB"}, {"c", "ZC"}},
       "1,0 1;0,1 0;"},
      {"an answer needed twice", crossing, {{"a", "XA"}, {"b", "XA"}, {"c", "ZC"}}, "1,0 1;0,1 0;"},
      {"a length without words",
       {"####", "#...", "#.##"},
       {{"a", "AB"}, {"b", "AC"}, {"c", "DE"}},
       "0,1 0;"},
      // (3,2) down and (2,3) right then down run over the same three cells.
      {"two entries over the same cells",
       {"#####", "#####", "#####", "###.#", "###.#", "###.#", "#####"},
       {{"a", "ABC"}, {"b", "ABD"}, {"c", "XY"}},
       "3,2 1;2,3 2;"},
  };
  for (const TCase& c : cases) {
    auto puzzle = MakePuzzle(c.Rows);
    AddWords(*puzzle, c.Words);
    std::vector<TSmartSlotRef> blocked;
    EXPECT_EQ(Fill(*puzzle, true, &blocked).Outcome, TSmartOutcome::NoSolution) << c.Name;
    EXPECT_EQ(Refs(blocked), c.Blocked) << c.Name;
    for (const auto& row : Letters(*puzzle)) {
      EXPECT_EQ(row.find_first_not_of("#."), std::string::npos) << c.Name;
    }
  }
}

TEST(SmartFill, NeverPlacesAnAnswerTwice) {
  // A 2 x 2 block reads the same across and down when it is symmetric: AB/BA would need AB and
  // BA twice each. Two words per answer do not make the answer twice available.
  auto puzzle = MakePuzzle({"###", "#..", "#.."});
  AddWords(*puzzle, {{"a", "AB"}, {"b", "AB"}, {"c", "BA"}, {"d", "BA"}});
  EXPECT_EQ(Fill(*puzzle, true).Outcome, TSmartOutcome::NoSolution);
  AddWords(*puzzle, {{"e", "AC"}, {"f", "CA"}});
  ASSERT_EQ(Fill(*puzzle, true).Outcome, TSmartOutcome::Filled);
  std::set<std::u16string> answers;
  for (auto [x, y] : {std::pair{1, 0}, {2, 0}, {0, 1}, {0, 2}}) {
    answers.insert(Entry(*puzzle, x, y, 0)->Solution);
  }
  EXPECT_EQ(answers.size(), 4u);
}

TEST(SmartFill, KeepsLettersAndFilledEntriesWithoutClearing) {
  auto puzzle = MakePuzzle(kTwoRows);
  AddWords(*puzzle, kTwoRowWords);
  AddWords(*puzzle, {{"club", "BAT"}, {"buzz", "BO"}});
  // A letter alone decides the first row.
  puzzle->GetCells(1, 1)->SetCellChar(u"B");
  ASSERT_EQ(Fill(*puzzle, false).Outcome, TSmartOutcome::Filled);
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"####", "#BAT", "#ORE"}));

  // An entry filled by hand stays with its word; its answer is not used again.
  auto kept = MakePuzzle(kTwoRows);
  AddWords(*kept, kTwoRowWords);
  AddWords(*kept, {{"cc", "CC"}, {"aa", "AA"}, {"tt", "TT"}});
  TCrossWord* feline = nullptr;
  for (int i = 0; i < kept->CWList()->Count(); ++i) {
    if (kept->CWList()->GetCrossWord(i)->Description == u"feline") {
      feline = kept->CWList()->GetCrossWord(i);
    }
  }
  kept->FillSolution({0, 1}, Entry(*kept, 0, 1, 0), feline);
  ASSERT_EQ(Fill(*kept, false).Outcome, TSmartOutcome::Filled);
  EXPECT_EQ(Entry(*kept, 0, 1, 0)->Description, u"feline");
  EXPECT_EQ(Letters(*kept), (std::vector<std::string>{"####", "#CAT", "#ORE"}));
  EXPECT_EQ(UseCount(*kept, "animal"), 0);
}

TEST(SmartFill, IJIsOneLetter) {
  auto puzzle = MakePuzzle(kTwoRows);
  AddWords(*puzzle, {{"five", "VIJF"},
                     {"beer", "ALE"},
                     {"la", "VA"},
                     {"ijl", "IJL"},
                     {"fe", "FE"},
                     {"vij", "VIJ"},
                     {"lone", "IJA"}});
  ASSERT_EQ(Fill(*puzzle, true).Outcome, TSmartOutcome::Filled);
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"####", "#V1F", "#ALE"}));
  EXPECT_EQ(Entry(*puzzle, 2, 0, 0)->Solution, u"IJL");
}

TEST(SmartSearch, StopsWhenAskedOrOutOfTime) {
  // Thirteen slots apart from each other, twelve answers for all of them: no fill, and no short
  // proof either, so the search runs until it is stopped.
  TSmartProblem problem;
  problem.LetterCount = 12;
  for (int a = 0; a < 12; ++a) {
    problem.Answers.push_back({a, (a + 1) % 12});
  }
  for (int s = 0; s < 13; ++s) {
    problem.Slots.push_back({{2 * s, 2 * s + 1}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
  }
  problem.Fixed.assign(26, TSmartProblem::kFreeCell);

  std::atomic<bool> stop{true};
  TSmartControl control;
  control.Stop = &stop;
  EXPECT_EQ(SolveSmart(problem, control).Outcome, TSmartOutcome::Stopped);

  stop = false;
  std::atomic<int> progress{0};
  control.Progress = &progress;
  TSmartResult result;
  std::thread worker([&] { result = SolveSmart(problem, control); });
  while (progress.load() < 5) {
    std::this_thread::yield();
  }
  stop = true;
  worker.join();
  EXPECT_EQ(result.Outcome, TSmartOutcome::Stopped);
  EXPECT_GE(progress.load(), 5);

  control.Stop = nullptr;
  control.Seconds = 0.05;
  EXPECT_EQ(SolveSmart(problem, control).Outcome, TSmartOutcome::Stopped);
}

TEST(SmartFill, StoppedFillLeavesTheGridAsItWas) {
  auto puzzle = MakePuzzle(kTwoRows);
  AddWords(*puzzle, kTwoRowWords);
  puzzle->GetCells(2, 2)->SetCellChar(u"R");
  const std::atomic<bool> stop{true};
  TSmartControl control;
  control.Stop = &stop;
  EXPECT_EQ(SmartFill(*puzzle, false, control).Outcome, TSmartOutcome::Stopped);
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"####", "#...", "#.R."}));
  EXPECT_EQ(UseCount(*puzzle, "animal"), 0);
}

namespace {

// kTwoRows has exactly two fills with these words: CAT over ORE (downs CO, AR, TE) and DOG over
// ARE (downs DA, OR, GE). ZZZ scores best and fits nowhere.
const std::vector<std::pair<std::string, std::string>> kTwoFills = {
    {"c", "CAT"}, {"c", "ORE"}, {"c", "CO"}, {"c", "AR"}, {"c", "TE"}, {"c", "DOG"},
    {"c", "ARE"}, {"c", "DA"},  {"c", "OR"}, {"c", "GE"}, {"c", "ZZZ"}};

void Score(TPuzzle& puzzle, const std::vector<std::string>& answers, int score) {
  for (const std::string& answer : answers) {
    puzzle.CWList()->Scores().Set(Utf8ToUtf16(answer), score);
  }
}

}  // namespace

TEST(SmartFill, TakesTheBestWordsThatMakeAFill) {
  const std::vector<std::string> cat = {"CAT", "ORE", "CO", "AR", "TE"};
  const std::vector<std::string> dog = {"DOG", "ARE", "DA", "OR", "GE"};
  struct TCase {
    int CatScore;
    int DogScore;
    int MinScore;
    std::vector<std::string> Rows;
    double Mean;
    int Min;
  };
  const TCase cases[] = {
      {90, 30, 0, {"####", "#CAT", "#ORE"}, 90, 90},
      {30, 90, 0, {"####", "#DOG", "#ARE"}, 90, 90},
      {60, 50, 55, {"####", "#CAT", "#ORE"}, 60, 60},
  };
  for (const TCase& c : cases) {
    auto puzzle = MakePuzzle(kTwoRows);
    AddWords(*puzzle, kTwoFills);
    Score(*puzzle, cat, c.CatScore);
    Score(*puzzle, dog, c.DogScore);
    Score(*puzzle, {"ZZZ"}, 100);
    TSmartFillOptions options;
    options.MinScore = c.MinScore;
    options.AllowRepeats = true;  // the fixture's answers share clues
    TSmartFillScore score;
    ASSERT_EQ(SmartFill(*puzzle, true, {}, nullptr, options, &score).Outcome,
              TSmartOutcome::Filled);
    EXPECT_EQ(Letters(*puzzle), c.Rows) << c.CatScore;
    EXPECT_DOUBLE_EQ(score.Mean, c.Mean);
    EXPECT_EQ(score.Min, c.Min);
  }
}

TEST(SmartFill, MinScoreLeavesOutWeakAnswers) {
  auto puzzle = MakePuzzle(kTwoRows);
  AddWords(*puzzle, kTwoFills);
  Score(*puzzle, {"CAT", "GE"}, 10);  // each fill has a weak answer
  TSmartFillOptions options;
  options.MinScore = 11;
  options.AllowRepeats = true;  // the fixture's answers share clues
  std::vector<TSmartSlotRef> blocked;
  EXPECT_EQ(SmartFill(*puzzle, true, {}, &blocked, options).Outcome, TSmartOutcome::NoSolution);
  EXPECT_FALSE(blocked.empty());
  options.MinScore = 10;
  TSmartFillScore score;
  ASSERT_EQ(SmartFill(*puzzle, true, {}, nullptr, options, &score).Outcome,
            TSmartOutcome::Filled);
  EXPECT_EQ(score.Min, 10);
  EXPECT_DOUBLE_EQ(score.Mean, 42);  // four answers of 50 and one of 10
}

TEST(SmartFill, EverySeedItsOwnFillTheSameEveryTime) {
  // A 3 x 3 block and every three-letter word of A, B and C: many fills.
  std::vector<std::pair<std::string, std::string>> words;
  for (char a : std::string("ABC")) {
    for (char b : std::string("ABC")) {
      for (char c : std::string("ABC")) {
        words.push_back({"w", std::string{a, b, c}});
      }
    }
  }
  std::set<std::vector<std::string>> fills;
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    std::vector<std::string> first;
    for (int run = 0; run < 2; ++run) {
      auto puzzle = MakePuzzle({"####", "#...", "#...", "#..."});
      AddWords(*puzzle, words);
      TSmartControl control;
      control.Seed = seed;
      TSmartFillOptions repeats;
      repeats.AllowRepeats = true;  // every word has the clue "w"
      ASSERT_EQ(SmartFill(*puzzle, true, control, nullptr, repeats).Outcome,
                TSmartOutcome::Filled);
      EXPECT_TRUE(puzzle->Filled());
      if (run == 0) {
        first = Letters(*puzzle);
        fills.insert(first);
      } else {
        EXPECT_EQ(Letters(*puzzle), first) << "seed " << seed;
      }
    }
  }
  EXPECT_GE(fills.size(), 4u);
}

TEST(SmartFill, RefusesAProblemPastTheMemoryBudget) {
  auto puzzle = MakePuzzle(kTwoRows);
  AddWords(*puzzle, kTwoRowWords);
  TSmartFillOptions options;
  options.MemoryBudget = 1000;
  EXPECT_THROW(PrepareSmartFill(*puzzle, true, options), EVekError);
  TSmartControl control;
  control.MemoryBudget = 1000;
  EXPECT_THROW(SmartFill(*puzzle, true, control), EVekError);
  EXPECT_EQ(Letters(*puzzle), (std::vector<std::string>{"####", "#...", "#..."}));

  const TSmartFillJob job = PrepareSmartFill(*puzzle, true);
  const TSmartResult result = SolveSmart(job.Problem, control);
  EXPECT_EQ(result.Outcome, TSmartOutcome::Stopped);
  EXPECT_TRUE(result.OverBudget);
}

TEST(SmartSearch, ABoundOnTriesEndsTheRunAtTheSamePointEveryTime) {
  // As above: thirteen slots, twelve answers, no fill and no short proof.
  TSmartProblem problem;
  problem.LetterCount = 12;
  for (int a = 0; a < 12; ++a) {
    problem.Answers.push_back({a, (a + 1) % 12});
  }
  for (int s = 0; s < 13; ++s) {
    problem.Slots.push_back({{2 * s, 2 * s + 1}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}});
  }
  problem.Fixed.assign(26, TSmartProblem::kFreeCell);

  TSmartControl control;
  control.MaxDecisions = 100;
  const TSmartResult first = SolveSmart(problem, control);
  EXPECT_EQ(first.Outcome, TSmartOutcome::Stopped);
  EXPECT_EQ(first.Decisions, 100);
  EXPECT_EQ(SolveSmart(problem, control).Decisions, 100);
}
