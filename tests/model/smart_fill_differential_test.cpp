// Smart fill against a plain enumeration on many small generated grids: every fill it makes
// must be a good fill, every "no solution" must be confirmed by the enumeration, on the whole grid
// and on the slots it names alone. The same with restarts after every failure (so learnt nogoods
// carry the proofs) and with seeds, on grids whose small lists make the proofs need search.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <random>
#include <set>

#include "filler_fixtures.h"
#include "nelvo_clue_entries.h"
#include "nelvo_smart_fill.h"
#include "nelvo_smart_search.h"

using namespace filler_test;

namespace {

constexpr int kCases = 1000;

const char* const kLetters[] = {"A", "B", "E", "IJ", "I", "J", "N", "O"};

// The unfilled entries in scan order with their cells, as the fill sees them.
struct TSlotCells {
  TPoint Pos;
  int Entry;
  std::vector<TPoint> Cells;
};

std::vector<TSlotCells> UnfilledSlots(const TPuzzle& puzzle) {
  std::vector<TSlotCells> slots;
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint pos, int k, const TCrossWord* e) {
    if (e->usedcount != 0) {
      return;
    }
    TSlotCells slot{pos, k, {}};
    TPoint p = pos;
    const TPoint step = puzzle.MakeDPos(e->Direction, p);
    for (int i = 0; i < e->NumCells; ++i, p = {p.X + step.X, p.Y + step.Y}) {
      slot.Cells.push_back(p);
    }
    slots.push_back(slot);
  });
  return slots;
}

// Tries every assignment of free answers to the chosen slots (each answer once, answers of filled
// entries excluded, the letters in the grid respected). Whether one fits everywhere.
class TEnumerator {
 public:
  TEnumerator(const TPuzzle& puzzle, std::vector<TSlotCells> slots)
      : FWidth(puzzle.FieldWidth()), FSlots(std::move(slots)) {
    for (int y = 0; y < puzzle.FieldHeight(); ++y) {
      for (int x = 0; x < puzzle.FieldWidth(); ++x) {
        FLetters.push_back(puzzle.GetCells(x, y)->CellChar());
      }
    }
    ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint, int, const TCrossWord* e) {
      if (e->usedcount != 0) {
        FUsed.insert(e->Solution);
      }
    });
    std::set<std::u16string> free;
    for (int i = 0; i < puzzle.CWList()->Count(); ++i) {
      const TCrossWord* w = puzzle.CWList()->GetCrossWord(i);
      if (w->usedcount == 0 && !FUsed.contains(w->Solution) && free.insert(w->Solution).second) {
        TLongStringArray letters;
        SplitLetters(w->Solution, letters);
        FAnswers.push_back({w->Solution, letters});
      }
    }
  }

  bool AnyFill() { return Try(0); }

  // Gives up (nullopt) after `limit` placements.
  std::optional<bool> AnyFillWithin(long long limit) {
    FLimit = limit;
    const bool found = Try(0);
    if (FTries > FLimit) {
      return std::nullopt;
    }
    return found;
  }

 private:
  bool Try(size_t s) {
    if (s == FSlots.size()) {
      return true;
    }
    if (++FTries > FLimit) {
      return false;
    }
    const std::vector<TPoint>& cells = FSlots[s].Cells;
    for (const auto& [answer, letters] : FAnswers) {
      if (letters.size() != cells.size() || FUsed.contains(answer)) {
        continue;
      }
      bool fits = true;
      for (size_t i = 0; i < cells.size() && fits; ++i) {
        const std::u16string& now = Letter(cells[i]);
        fits = now.empty() || now == letters[i];
      }
      if (!fits) {
        continue;
      }
      std::vector<std::u16string> before;
      for (size_t i = 0; i < cells.size(); ++i) {
        before.push_back(Letter(cells[i]));
        Letter(cells[i]) = letters[i];
      }
      FUsed.insert(answer);
      const bool found = Try(s + 1);
      FUsed.erase(answer);
      for (size_t i = 0; i < cells.size(); ++i) {
        Letter(cells[i]) = before[i];
      }
      if (found) {
        return true;
      }
    }
    return false;
  }

  std::u16string& Letter(TPoint p) { return FLetters[p.Y * FWidth + p.X]; }

  long long FTries = 0;
  long long FLimit = std::numeric_limits<long long>::max();
  int FWidth;
  std::vector<TSlotCells> FSlots;
  std::vector<std::u16string> FLetters;
  std::set<std::u16string> FUsed;
  std::vector<std::pair<std::u16string, TLongStringArray>> FAnswers;
};

std::unique_ptr<TPuzzle> MakeCase(unsigned seed, bool& doclear) {
  std::mt19937 random(seed);
  auto pick = [&random](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
  };
  const int w = pick(3, 6);
  const int h = pick(3, 5);
  const int clueShare = pick(15, 40);
  std::vector<std::string> rows;
  for (int y = 0; y < h; ++y) {
    std::string row;
    for (int x = 0; x < w; ++x) {
      row += (x == 0 || y == 0) && (x + y) % 2 == 0 ? '#' : pick(0, 99) < clueShare ? '#' : '.';
    }
    rows.push_back(row);
  }
  auto puzzle = MakePuzzle(rows);
  const int alphabet = pick(2, 8);
  std::vector<std::pair<std::string, std::string>> words;
  const int count = pick(3, 40);
  for (int i = 0; i < count; ++i) {
    std::string solution;
    if (!words.empty() && pick(0, 6) == 0) {
      solution = words[pick(0, static_cast<int>(words.size()) - 1)].second;  // a second clue
    } else {
      const int length = pick(2, 5);
      for (int k = 0; k < length; ++k) {
        solution += kLetters[pick(0, alphabet - 1)];
      }
    }
    words.push_back({std::string(1, static_cast<char>('a' + pick(0, 9))), solution});
  }
  AddWords(*puzzle, words);
  for (int i = 0; i < puzzle->CWList()->Count(); ++i) {
    if (pick(0, 15) == 0) {
      puzzle->CWList()->GetCrossWord(i)->usedcount = 1;
    }
  }
  // Seeds, and now and then an entry filled by hand (kept when the fill does not clear).
  for (int i = pick(0, 2); i > 0; --i) {
    TCell* cell = puzzle->GetCells(pick(0, w - 1), pick(0, h - 1));
    if (cell->CellType() == ct_text) {
      cell->SetCellChar(Utf8ToUtf16(kLetters[pick(0, alphabet - 1)]));
    }
  }
  const std::vector<TSlotCells> slots = UnfilledSlots(*puzzle);
  if (!slots.empty() && pick(0, 3) == 0) {
    const TSlotCells& slot = slots[pick(0, static_cast<int>(slots.size()) - 1)];
    TCrossWord* entry = puzzle->GetCells(slot.Pos.X, slot.Pos.Y)->GetCrossWord(slot.Entry);
    TCrossWordList* candidates = puzzle->FillCell(slot.Pos, slot.Entry);
    if (candidates->Count() > 0) {
      puzzle->FillSolution(slot.Pos, entry, candidates->GetCrossWord(0));
    }
    delete candidates;
  }
  doclear = pick(0, 3) == 0;
  return puzzle;
}

// A block of letter cells under a row and beside a column of clue cells (now and then with a
// clue cell inside), and a list of some of the words of two or three letters of the block's
// lengths: many candidates per slot and few fills, so fills and proofs both take search (and
// restarts, with a small restart unit).
std::unique_ptr<TPuzzle> MakeSearchCase(unsigned seed) {
  std::mt19937 random(seed);
  auto pick = [&random](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
  };
  const int w = pick(4, 5);
  const int h = pick(4, 5);
  std::vector<std::string> rows(h, std::string(w, '.'));
  rows[0] = std::string(w, '#');
  for (std::string& row : rows) {
    row[0] = '#';
  }
  if (pick(0, 2) == 0) {
    rows[pick(1, h - 1)][pick(1, w - 1)] = '#';
  }
  auto puzzle = MakePuzzle(rows);
  const int alphabet = pick(2, 3);
  const int share = pick(30, 90);
  std::vector<std::pair<std::string, std::string>> words;
  for (int length = 2; length <= 4; ++length) {
    int all = 1;
    for (int k = 0; k < length; ++k) {
      all *= alphabet;
    }
    for (int code = 0; code < all; ++code) {
      if (pick(0, 99) >= share) {
        continue;
      }
      std::string solution;
      for (int k = 0, rest = code; k < length; ++k, rest /= alphabet) {
        solution += kLetters[rest % alphabet];
      }
      words.push_back({"c", solution});
    }
  }
  AddWords(*puzzle, words);
  return puzzle;
}

// Every entry filled with a word whose letters stand in its cells, no solution twice, and each
// word placed by the fill taken from the free words.
void ExpectGoodFill(const TPuzzle& puzzle, unsigned seed) {
  std::set<std::u16string> solutions;
  int entries = 0;
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint pos, int, const TCrossWord* e) {
    ++entries;
    EXPECT_EQ(e->usedcount, 1) << "seed " << seed;
    TLongStringArray mask, letters;
    puzzle.MakeWordMask(pos, e, mask);
    SplitLetters(e->Solution, letters);
    EXPECT_TRUE(mask == letters) << "seed " << seed;
    solutions.insert(e->Solution);
  });
  ASSERT_EQ(static_cast<int>(solutions.size()), entries) << "seed " << seed;
}

// The rule the enumeration knows: no answer twice. Random answers share roots and stems by
// chance, which the smart fill would otherwise keep apart.
TSmartFillOptions OnlyNoAnswerTwice() {
  TSmartFillOptions options;
  options.AllowRepeats = true;
  return options;
}

// Fills `puzzle` with `control` and checks the outcome against `exists`: a good fill, or a proof
// whose named slots alone have no fill. Whether it filled.
bool CheckAgainst(TPuzzle& puzzle, bool exists, const TSmartControl& control, unsigned seed) {
  const std::vector<TSlotCells> slots = UnfilledSlots(puzzle);
  std::vector<TSmartSlotRef> blocked;
  const TSmartResult result = SmartFill(puzzle, false, control, &blocked, OnlyNoAnswerTwice());
  EXPECT_EQ(result.Outcome == TSmartOutcome::Filled, exists) << "seed " << seed;
  if (result.Outcome == TSmartOutcome::Filled) {
    ExpectGoodFill(puzzle, seed);
    return true;
  }
  EXPECT_EQ(result.Outcome, TSmartOutcome::NoSolution) << "seed " << seed;
  EXPECT_FALSE(blocked.empty()) << "seed " << seed;
  std::vector<TSlotCells> named;
  for (const TSmartSlotRef& ref : blocked) {
    for (const TSlotCells& slot : slots) {
      if (slot.Pos == ref.Pos && slot.Entry == ref.Entry) {
        named.push_back(slot);
      }
    }
  }
  EXPECT_EQ(named.size(), blocked.size()) << "seed " << seed;
  TEnumerator part(puzzle, named);
  EXPECT_FALSE(part.AnyFill()) << "seed " << seed << ": the named slots can be filled";
  return false;
}

// The ways every case is filled: as it comes, with a restart after every few failures (the
// nogoods learnt must never cut a fill, and the proofs they carry must name the right slots),
// and with a seed.
std::vector<TSmartControl> Controls() {
  std::vector<TSmartControl> controls(3);
  controls[1].RestartUnit = 1;
  controls[2].RestartUnit = 2;
  controls[2].Seed = 7;
  return controls;
}

}  // namespace

TEST(SmartFillDifferential, AgreesWithEnumeratingEveryFill) {
  int filled = 0, proved = 0;
  for (unsigned seed = 1; seed <= kCases; ++seed) {
    for (const TSmartControl& control : Controls()) {
      bool doclear = false;
      auto puzzle = MakeCase(seed, doclear);
      if (doclear) {
        puzzle->ClearField();
      }
      TEnumerator whole(*puzzle, UnfilledSlots(*puzzle));
      const bool exists = whole.AnyFill();
      const bool madeFill = CheckAgainst(*puzzle, exists, control, seed);
      filled += madeFill;
      proved += !madeFill;
      if (HasFailure()) {
        return;
      }
    }
  }
  // The generator must reach both outcomes often, or the comparison proves little.
  EXPECT_GT(filled, kCases / 8);
  EXPECT_GT(proved, kCases / 8);
}

TEST(SmartFillDifferential, AgreesOnGridsThatNeedSearch) {
  int filled = 0, proved = 0, searched = 0;
  for (unsigned seed = 1; seed <= 200; ++seed) {
    std::optional<bool> exists;
    {
      auto puzzle = MakeSearchCase(seed);
      exists = TEnumerator(*puzzle, UnfilledSlots(*puzzle)).AnyFillWithin(200000);
    }
    if (!exists) {
      continue;  // too big to enumerate
    }
    for (const TSmartControl& control : Controls()) {
      auto puzzle = MakeSearchCase(seed);
      const TSmartResult probe =
          SolveSmart(PrepareSmartFill(*puzzle, false, OnlyNoAnswerTwice()).Problem, control);
      searched += probe.Decisions > 10;
      const bool madeFill = CheckAgainst(*puzzle, *exists, control, seed);
      filled += madeFill;
      proved += !madeFill;
      if (HasFailure()) {
        return;
      }
    }
  }
  EXPECT_GT(filled, 50);
  EXPECT_GT(proved, 50);
  EXPECT_GT(searched, 50);  // proofs and fills that took many decisions
}

TEST(SmartFillDifferential, SameResultEveryTime) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    bool doclear = false;
    auto first = MakeCase(seed, doclear);
    auto second = MakeCase(seed, doclear);
    const TSmartResult a = SmartFill(*first, doclear, {});
    const TSmartResult b = SmartFill(*second, doclear, {});
    ASSERT_EQ(Letters(*first), Letters(*second)) << "seed " << seed;
    ASSERT_EQ(a.Blocked, b.Blocked) << "seed " << seed;
    ASSERT_EQ(a.Decisions, b.Decisions) << "seed " << seed;
  }
}
