// What may not stand twice in one grid: a table of answer pairs an editor would and would not
// let stand together, and the smart search keeping them apart.
#include <gtest/gtest.h>

#include <algorithm>

#include "model_test_util.h"
#include "nelvo_answer_variety.h"
#include "nelvo_puzzle.h"
#include "nelvo_smart_fill.h"

namespace {

struct TAnswer {
  std::u16string Clue;
  std::u16string Solution;
};

bool ShareAKey(const TAnswer& a, const TAnswer& b) {
  const std::vector<std::u16string> first = VarietyKeys(a.Solution, {a.Clue});
  const std::vector<std::u16string> second = VarietyKeys(b.Solution, {b.Clue});
  return std::any_of(first.begin(), first.end(), [&](const std::u16string& key) {
    return std::find(second.begin(), second.end(), key) != second.end();
  });
}

TEST(AnswerVariety, PairsThatRepeatAndPairsThatDoNot) {
  const struct {
    TAnswer A, B;
    bool Repeat;
  } cases[] = {
      {{u"Degree", u"deg"}, {u"degree", u"rank"}, true},           // the same clue, any case
      {{u"Observe", u"see"}, {u"Observing", u"seeing"}, true},     // an inflection
      {{u"Make", u"make"}, {u"Creating", u"making"}, true},        // the final E dropped
      {{u"Run", u"run"}, {u"Racing", u"running"}, true},           // a doubled consonant
      {{u"Attempt", u"try"}, {u"Attempted", u"tried"}, true},      // Y to I
      {{u"Exist", u"is"}, {u"Exist too", u"are"}, true},           // one irregular verb
      {{u"You and me", u"us"}, {u"You and I", u"we"}, true},       // near-twin clues
      {{u"Pair", u"duo"}, {u"Pair", u"two"}, true},                // the list gives both a clue
      {{u"Building", u"construct"}, {u"Always", u"constant"}, true},  // a stem of 5 letters
      {{u"Capital of France", u"paris"}, {u"Capital of Peru", u"lima"}, true},
      {{u"Close", u"near"}, {u"Almost", u"nearly"}, true},         // a suffix making a new word
      {{u"Gentle", u"kind"}, {u"Goodness", u"kindness"}, true},
      {{u"Wish", u"hope"}, {u"In despair", u"hopeless"}, true},
      {{u"Merely", u"only"}, {u"Upon", u"on"}, false},             // too little left to be a base
      {{u"Soon", u"early"}, {u"Hearing organ", u"ear"}, false},
      {{u"Negative", u"no"}, {u"Not down", u"up"}, false},
      {{u"Ocean", u"sea"}, {u"Grow", u"seed"}, false},             // no inflection: another word
      {{u"Sorrow", u"grief"}, {u"Bird genus", u"grus"}, false},
      {{u"Glass", u"glass"}, {u"Class", u"class"}, false},         // -SS is no plural
      {{u"Couple", u"two"}, {u"Pair", u"duo"}, false},             // synonyms the list does not link
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShareAKey(c.A, c.B), c.Repeat)
        << Utf16ToUtf8(c.A.Solution) << " / " << Utf16ToUtf8(c.B.Solution);
  }
}

TEST(AnswerVariety, TheListLinksAnswersThroughEveryClueItGivesThem) {
  TestPuzzle p;
  p.Puzzle.AddCrossWord(NewWord(u"Pair", u"DUO"));
  p.Puzzle.AddCrossWord(NewWord(u"Couple", u"DUO"));
  p.Puzzle.AddCrossWord(NewWord(u"Couple", u"TWO"));
  p.Puzzle.AddCrossWord(NewWord(u"Digit", u"ONE"));
  TAnswerVariety variety(*p.Puzzle.CWList());
  EXPECT_EQ(CountRepeats({{u"Pair", u"DUO"}, {u"Couple", u"TWO"}, {u"Digit", u"ONE"}}, variety),
            1);
  EXPECT_EQ(CountRepeats({{u"Pair", u"DUO"}, {u"Digit", u"ONE"}}, variety), 0);
  EXPECT_EQ(CountRepeats({{u"Pair", u"DUO"}, {u"Pair", u"DUO"}}, variety), 1);
}

// Two entries of 3 letters crossing two of 2 under a frame, both of those ending in B. Of the
// answers ending in B two have the same clue: every fill without XYE puts those two side by side,
// with XYE there are fills that do not.
TEST(AnswerVariety, TheSmartFillKeepsRepeatsApart) {
  const std::vector<std::pair<std::u16string, std::u16string>> words = {
      {u"Note", u"AB"}, {u"Note", u"CB"}, {u"Thing", u"EB"},
      {u"x", u"XYC"},   {u"y", u"XYE"},   {u"z", u"ZYA"}};
  for (bool withOther : {true, false}) {
    TestPuzzle p;
    DrawGrid(p.Puzzle, {u"#.#", u"...", u"#.."});
    for (const auto& [clue, solution] : words) {
      if (withOther || solution != u"XYE") {
        p.Puzzle.AddCrossWord(NewWord(clue, solution));
      }
    }
    const TSmartResult result = SmartFill(p.Puzzle, true, {});
    if (!withOther) {
      EXPECT_EQ(result.Outcome, TSmartOutcome::NoSolution);
      TSmartFillOptions repeats;
      repeats.AllowRepeats = true;
      EXPECT_EQ(SmartFill(p.Puzzle, true, {}, nullptr, repeats).Outcome, TSmartOutcome::Filled);
      continue;
    }
    ASSERT_EQ(result.Outcome, TSmartOutcome::Filled);
    const std::u16string across = p.Puzzle.GetCells(0, 2)->GetCrossWord(0)->Solution;
    const std::u16string down = p.Puzzle.GetCells(2, 0)->GetCrossWord(0)->Solution;
    EXPECT_TRUE(across == u"EB" || down == u"EB") << Utf16ToUtf8(across + u" " + down);
  }
}

}  // namespace
