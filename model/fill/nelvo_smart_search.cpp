#include "nelvo_smart_search.h"

#include <algorithm>
#include <limits>
#include <map>

namespace {

// With a seed, a value's score may rise by up to this much, so near-best words trade places.
constexpr uint64_t kSeedScoreSpread = 10;

uint64_t SplitMix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

}  // namespace

size_t SmartSearchBytes(const TSmartProblem& problem) {
  const size_t letters = std::max(problem.LetterCount, 1);
  const size_t words = std::max<size_t>((problem.Slots.size() + 63) / 64, 1);
  const size_t cells = problem.Fixed.size();
  size_t bytes = cells * letters * (words * 8 + 1);  // letter reasons, letters alive
  bytes += problem.Slots.size() * words * 8 * 4;     // slot reasons, levels, pool
  bytes += std::min<size_t>(TSmartSearch::kMaxNogoods, 64 * problem.Slots.size()) * words * 8;
  for (const TSmartProblem::TSlot& slot : problem.Slots) {
    const size_t length = slot.Cells.size();
    bytes += length * letters * 8 + 64;
    // candidate, live flag, reason, letters, by-letter entries, answer use, trail entry
    bytes += slot.Candidates.size() * (4 + 1 + 4 + 8 * length + 8 + 24);
  }
  return bytes;
}

TSmartSearch::TSmartSearch(const TSmartProblem& problem, const TSmartControl& control)
    : FProblem(problem), FControl(control) {
  FLetters = std::max(problem.LetterCount, 1);
  FWords = std::max<int>((static_cast<int>(problem.Slots.size()) + 63) / 64, 1);
  if (control.Seconds > 0) {
    FHasDeadline = true;
    FDeadline = std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(control.Seconds));
  }
  if (control.Deadline) {
    FDeadline = FHasDeadline ? std::min(FDeadline, *control.Deadline) : *control.Deadline;
    FHasDeadline = true;
  }
  FConflict.assign(FWords, 0);
  FScratch.assign(FWords, 0);
}

std::pair<const int*, const int*> TSmartSearch::WithLetter(const TSlot& slot, int position,
                                                           int letter) const {
  const size_t at = static_cast<size_t>(position) * FLetters + letter;
  const int begin = at == 0 ? 0 : slot.ByLetterEnd[at - 1];
  return {slot.ByLetter.data() + begin, slot.ByLetter.data() + slot.ByLetterEnd[at]};
}

// Keeps of each slot the candidates that can stand there at all: the right length, known
// letters, the grid's fixed letters, each answer once. False when stopped on the way.
bool TSmartSearch::BuildSlots() {
  const int cellCount = static_cast<int>(FProblem.Fixed.size());
  FCellSlots.assign(cellCount, {});
  FAnswerUses.assign(FProblem.Answers.size(), {});
  std::vector<int> seenIn(FProblem.Answers.size(), -1);
  FSlots.resize(FProblem.Slots.size());
  for (size_t s = 0; s < FProblem.Slots.size(); ++s) {
    if (s % 256 == 0 && ShouldStop()) {
      return false;
    }
    const TSmartProblem::TSlot& given = FProblem.Slots[s];
    TSlot& slot = FSlots[s];
    slot.Cells = given.Cells;
    const int length = static_cast<int>(slot.Cells.size());
    for (int a : given.Candidates) {
      if (a < 0 || a >= static_cast<int>(FProblem.Answers.size()) ||
          seenIn[a] == static_cast<int>(s)) {
        continue;
      }
      const std::vector<int>& letters = FProblem.Answers[a];
      bool fits = static_cast<int>(letters.size()) == length;
      for (int p = 0; fits && p < length; ++p) {
        const int fixed = FProblem.Fixed[slot.Cells[p]];
        fits = letters[p] >= 0 && letters[p] < FProblem.LetterCount &&
               (fixed == TSmartProblem::kFreeCell || fixed == letters[p]);
      }
      if (fits) {
        seenIn[a] = static_cast<int>(s);
        FAnswerUses[a].emplace_back(static_cast<int>(s), static_cast<int>(slot.Candidates.size()));
        slot.Candidates.push_back(a);
      }
    }
    const size_t n = slot.Candidates.size();
    slot.Letters.reserve(n * length);
    for (int a : slot.Candidates) {
      const std::vector<int>& letters = FProblem.Answers[a];
      slot.Letters.insert(slot.Letters.end(), letters.begin(), letters.end());
    }
    slot.Live.assign(n, 1);
    slot.Why.assign(n, 0);
    slot.LiveCount = static_cast<int>(n);
    slot.Count.assign(static_cast<size_t>(length) * FLetters, 0);
    for (int a : slot.Candidates) {
      for (int p = 0; p < length; ++p) {
        ++slot.Count[static_cast<size_t>(p) * FLetters + FProblem.Answers[a][p]];
      }
    }
    slot.ByLetterEnd.resize(slot.Count.size());
    int end = 0;
    for (size_t i = 0; i < slot.Count.size(); ++i) {
      end += slot.Count[i];
      slot.ByLetterEnd[i] = end;
    }
    slot.ByLetter.assign(end, 0);
    std::vector<int> fill(slot.Count.size(), 0);
    for (size_t k = 0; k < n; ++k) {
      for (int p = 0; p < length; ++p) {
        const size_t at =
            static_cast<size_t>(p) * FLetters + FProblem.Answers[slot.Candidates[k]][p];
        const int begin = at == 0 ? 0 : slot.ByLetterEnd[at - 1];
        slot.ByLetter[begin + fill[at]++] = static_cast<int>(k);
      }
    }
    for (int p = 0; p < length; ++p) {
      FCellSlots[slot.Cells[p]].emplace_back(static_cast<int>(s), p);
    }
  }
  for (size_t s = 0; s < FSlots.size(); ++s) {
    TSlot& slot = FSlots[s];
    for (int p = 0; p < static_cast<int>(slot.Cells.size()); ++p) {
      for (const auto& [t, q] : FCellSlots[slot.Cells[p]]) {
        if (t != static_cast<int>(s)) {
          slot.Crossings.push_back({p, t, q});
        }
      }
    }
  }
  if (!FProblem.VarietyKeys.empty()) {
    for (size_t a = 0; a < FAnswerUses.size(); ++a) {
      if (FAnswerUses[a].empty()) {
        continue;
      }
      for (int key : FProblem.VarietyKeys[a]) {
        FKeyAnswers[key].push_back(static_cast<int>(a));
      }
    }
  }
  FAlive.assign(static_cast<size_t>(cellCount) * FLetters, 1);
  FSlotReasons.assign(FSlots.size() * FWords, 0);
  FLetterReasons.assign(static_cast<size_t>(cellCount) * FLetters * FWords, 0);
  FNogoodsOf.assign(FSlots.size(), {});
  return true;
}

// The letters no slot through a cell supports go first. A slot without any candidate is a proof on
// its own, and so are two slots over the same cells (they would need two different answers with
// the same letters); when there are such slots, they are named all together.
bool TSmartSearch::InitialState() {
  bool proved = false;
  std::map<std::vector<int>, int> slotOfCells;
  for (size_t s = 0; s < FSlots.size(); ++s) {
    const auto [same, added] = slotOfCells.emplace(FSlots[s].Cells, static_cast<int>(s));
    if (FSlots[s].LiveCount == 0 || (!added && !FSlots[s].Cells.empty())) {
      SetBit(FConflict.data(), static_cast<int>(s));
      proved = true;
    }
    if (!added && !FSlots[s].Cells.empty()) {
      SetBit(FConflict.data(), same->second);
    }
  }
  if (proved) {
    return false;
  }
  for (size_t c = 0; c < FCellSlots.size(); ++c) {
    if (c % 1024 == 0 && ShouldStop()) {
      return false;
    }
    const int cell = static_cast<int>(c);
    for (int l = 0; l < FLetters && !FCellSlots[c].empty(); ++l) {
      std::fill(FScratch.begin(), FScratch.end(), 0);
      bool dead = FProblem.Fixed[c] != TSmartProblem::kFreeCell && FProblem.Fixed[c] != l;
      bool unsupported = false;
      for (const auto& [s, p] : FCellSlots[c]) {
        if (!dead && FSlots[s].Count[static_cast<size_t>(p) * FLetters + l] == 0) {
          SetBit(FScratch.data(), s);
          unsupported = true;
        }
      }
      if (dead || unsupported) {
        RemoveLetter(cell, l, FScratch.data());
      }
    }
  }
  for (size_t s = 0; s < FSlots.size(); ++s) {
    if (FSlots[s].LiveCount == 1) {
      FSettledQueue.push_back(static_cast<int>(s));
      ++FSettled;
    }
  }
  return Propagate();
}

void TSmartSearch::AddReasons(int s, const uint64_t* why) {
  uint64_t* reasons = SlotReasons(s);
  for (int w = 0; w < FWords; ++w) {
    const uint64_t merged = reasons[w] | why[w];
    if (merged != reasons[w]) {
      FTrail.push_back({TTrailEntry::kReason, s, w, reasons[w]});
      reasons[w] = merged;
    }
  }
}

// A reason kept until the trail goes back past it; its index for ReasonOf.
int TSmartSearch::NewReason(const uint64_t* bits) {
  const size_t at = FPool.size();
  FTrail.push_back({TTrailEntry::kPool, 0, 0, at});
  FPool.insert(FPool.end(), bits, bits + FWords);
  return static_cast<int>(at / FWords);
}

// A reason index: 0 and up a reason of the pool, below 0 the removal of a letter at a cell.
const uint64_t* TSmartSearch::ReasonOf(int why) const {
  if (why >= 0) {
    return FPool.data() + static_cast<size_t>(why) * FWords;
  }
  return FLetterReasons.data() + static_cast<size_t>(-why - 1) * FWords;
}

void TSmartSearch::RemoveLetter(int cell, int letter, const uint64_t* why) {
  FAlive[static_cast<size_t>(cell) * FLetters + letter] = 0;
  FTrail.push_back({TTrailEntry::kLetter, cell, letter, 0});
  std::copy(why, why + FWords, LetterReasons(cell, letter));
  FLetterQueue.emplace_back(cell, letter);
}

// Slot `s` has no live candidate left with `letter` at `position`: the letter goes from the cell,
// resting on the slot itself and on why exactly those candidates went.
void TSmartSearch::RemoveLetterOfSlot(int cell, int letter, int s, int position) {
  FAlive[static_cast<size_t>(cell) * FLetters + letter] = 0;
  FTrail.push_back({TTrailEntry::kLetter, cell, letter, 0});
  uint64_t* reasons = LetterReasons(cell, letter);
  std::fill(reasons, reasons + FWords, 0);
  SetBit(reasons, s);
  const TSlot& slot = FSlots[s];
  const auto [begin, end] = WithLetter(slot, position, letter);
  for (const int* k = begin; k != end; ++k) {
    OrInto(reasons, ReasonOf(slot.Why[*k]), FWords);
  }
  FLetterQueue.emplace_back(cell, letter);
}

bool TSmartSearch::RemoveCandidate(int s, int k, int why) {
  TSlot& slot = FSlots[s];
  slot.Live[k] = 0;
  slot.Why[k] = why;
  --slot.LiveCount;
  FTrail.push_back({TTrailEntry::kCandidate, s, k, 0});
  AddReasons(s, ReasonOf(why));
  if (slot.LiveCount == 1) {
    ++FSettled;
    FSettledQueue.push_back(s);
  } else if (slot.LiveCount == 0) {
    --FSettled;
  }
  const int* letters = slot.Letters.data() + static_cast<size_t>(k) * slot.Cells.size();
  for (size_t p = 0; p < slot.Cells.size(); ++p) {
    if (--slot.Count[p * FLetters + letters[p]] == 0 && Alive(slot.Cells[p], letters[p])) {
      RemoveLetterOfSlot(slot.Cells[p], letters[p], s, static_cast<int>(p));
    }
  }
  if (slot.LiveCount == 0) {
    std::copy(SlotReasons(s), SlotReasons(s) + FWords, FConflict.begin());
    SetBit(FConflict.data(), s);
    ++slot.Weight;
    return false;
  }
  return true;
}

int TSmartSearch::FirstLive(int s) const {
  const TSlot& slot = FSlots[s];
  return static_cast<int>(std::find(slot.Live.begin(), slot.Live.end(), 1) - slot.Live.begin());
}

// A slot with one candidate left holds that answer: every other slot loses it, and every answer
// sharing a variety key with it.
bool TSmartSearch::SettleAnswer(int s) {
  if (FSlots[s].LiveCount != 1) {
    return true;
  }
  const int answer = FSlots[s].Candidates[FirstLive(s)];
  int why = -1;
  if (!TakeAnswerFromOthers(s, answer, why)) {
    return false;
  }
  if (FProblem.VarietyKeys.empty()) {
    return true;
  }
  for (int key : FProblem.VarietyKeys[answer]) {
    const auto members = FKeyAnswers.find(key);
    if (members == FKeyAnswers.end()) {
      continue;
    }
    for (int other : members->second) {
      if (other != answer && !TakeAnswerFromOthers(s, other, why)) {
        return false;
      }
    }
  }
  return true;
}

// Removes `answer` from every slot but `s`, resting on what settled `s` (made once, in `why`).
bool TSmartSearch::TakeAnswerFromOthers(int s, int answer, int& why) {
  for (const auto& [t, k] : FAnswerUses[answer]) {
    if (t == s || !FSlots[t].Live[k]) {
      continue;
    }
    if (why < 0) {
      std::copy(SlotReasons(s), SlotReasons(s) + FWords, FScratch.begin());
      SetBit(FScratch.data(), s);
      why = NewReason(FScratch.data());
    }
    if (!RemoveCandidate(t, k, why)) {
      return false;
    }
  }
  return true;
}

bool TSmartSearch::Propagate() {
  bool ok = true;
  while (ok) {
    if (FLetterHead < FLetterQueue.size()) {
      const auto [cell, letter] = FLetterQueue[FLetterHead++];
      const int why = -static_cast<int>(static_cast<size_t>(cell) * FLetters + letter) - 1;
      for (const auto& [s, p] : FCellSlots[cell]) {
        const auto [begin, end] = WithLetter(FSlots[s], p, letter);
        for (const int* k = begin; ok && k != end; ++k) {
          ok = !FSlots[s].Live[*k] || RemoveCandidate(s, *k, why);
        }
        if (!ok) {
          break;
        }
      }
    } else if (!FSettledQueue.empty()) {
      const int s = FSettledQueue.back();
      FSettledQueue.pop_back();
      ok = SettleAnswer(s) && CheckNogoods(s);
    } else {
      break;
    }
  }
  FLetterQueue.clear();
  FLetterHead = 0;
  FSettledQueue.clear();
  return ok;
}

bool TSmartSearch::Assign(int s, int k) {
  ++FDecisions;
  std::fill(FScratch.begin(), FScratch.end(), 0);
  SetBit(FScratch.data(), s);
  const int why = NewReason(FScratch.data());
  TSlot& slot = FSlots[s];
  for (size_t j = 0; j < slot.Live.size(); ++j) {
    if (static_cast<int>(j) != k && slot.Live[j]) {
      RemoveCandidate(s, static_cast<int>(j), why);
    }
  }
  const bool ok = Propagate();
  if (ok && FControl.Progress != nullptr) {
    FControl.Progress->store(FSettled, std::memory_order_relaxed);
  }
  return ok;
}

void TSmartSearch::UndoTo(size_t mark) {
  while (FTrail.size() > mark) {
    const TTrailEntry e = FTrail.back();
    FTrail.pop_back();
    switch (e.Kind) {
      case TTrailEntry::kCandidate: {
        TSlot& slot = FSlots[e.A];
        slot.Live[e.B] = 1;
        ++slot.LiveCount;
        FSettled += slot.LiveCount == 1 ? 1 : slot.LiveCount == 2 ? -1 : 0;
        const int* letters = slot.Letters.data() + static_cast<size_t>(e.B) * slot.Cells.size();
        for (size_t p = 0; p < slot.Cells.size(); ++p) {
          ++slot.Count[p * FLetters + letters[p]];
        }
        break;
      }
      case TTrailEntry::kLetter:
        FAlive[static_cast<size_t>(e.A) * FLetters + e.B] = 1;
        break;
      case TTrailEntry::kReason:
        SlotReasons(e.A)[e.B] = e.Old;
        break;
      case TTrailEntry::kPool:
        FPool.resize(e.Old);
        break;
    }
  }
}

int TSmartSearch::OpenCrossings(int s) const {
  int open = 0;
  for (const TSlot::TCrossing& crossing : FSlots[s].Crossings) {
    open += FSlots[crossing.Other].LiveCount > 1;
  }
  return open;
}

// Fewest candidates per conflict weight, then most crossings with slots still open, then scan
// order; -1 when every slot is settled.
int TSmartSearch::ChooseSlot() const {
  int best = -1;
  int bestOpen = -1;
  for (size_t s = 0; s < FSlots.size(); ++s) {
    const TSlot& slot = FSlots[s];
    if (slot.LiveCount < 2) {
      continue;
    }
    // count / weight against best count / best weight, without division
    const long long mine = static_cast<long long>(slot.LiveCount) *
                           (best >= 0 ? FSlots[best].Weight : 1);
    const long long theirs =
        best >= 0 ? static_cast<long long>(FSlots[best].LiveCount) * slot.Weight : 0;
    if (best >= 0 && mine > theirs) {
      continue;
    }
    const int open = OpenCrossings(static_cast<int>(s));
    if (best < 0 || mine < theirs || open > bestOpen) {
      best = static_cast<int>(s);
      bestOpen = open;
    }
  }
  return best;
}

uint64_t TSmartSearch::Noise(int answer) const {
  return SplitMix(*FControl.Seed ^ SplitMix(static_cast<uint64_t>(answer)));
}

// Best score first; then the candidates that leave most letters open at the crossings: the fewest
// candidates they leave to any open crossing slot, then the sum over all of them; ties in list
// order. A seed raises every score by up to kSeedScoreSpread and weighs the letters left open by
// a factor from 1 to 2, both its own per answer.
std::vector<int> TSmartSearch::ValueOrder(int s) const {
  const TSlot& slot = FSlots[s];
  struct TScore {
    int Candidate;
    long long Score;
    long long Least;
    long long Total;
  };
  std::vector<TScore> scores;
  scores.reserve(slot.LiveCount);
  for (size_t k = 0; k < slot.Live.size(); ++k) {
    if (!slot.Live[k]) {
      continue;
    }
    const int answer = slot.Candidates[k];
    const int* letters = slot.Letters.data() + k * slot.Cells.size();
    TScore score{static_cast<int>(k), 0, std::numeric_limits<long long>::max(), 0};
    if (!FProblem.Scores.empty()) {
      score.Score = FProblem.Scores[answer];
    }
    for (const TSlot::TCrossing& crossing : slot.Crossings) {
      const TSlot& other = FSlots[crossing.Other];
      if (other.LiveCount < 2) {
        continue;
      }
      const long long left = other.Count[static_cast<size_t>(crossing.OtherPosition) * FLetters +
                                         letters[crossing.Position]];
      score.Least = std::min(score.Least, left);
      score.Total += left;
    }
    if (FControl.Seed) {
      const uint64_t noise = Noise(answer);
      score.Score = score.Score * 64 + static_cast<long long>(noise % (kSeedScoreSpread * 64));
      const long long factor = 64 + static_cast<long long>((noise >> 32) % 64);
      score.Least = score.Least == std::numeric_limits<long long>::max()
                        ? score.Least
                        : score.Least * factor;
      score.Total *= factor;
    }
    scores.push_back(score);
  }
  std::stable_sort(scores.begin(), scores.end(), [](const TScore& a, const TScore& b) {
    if (a.Score != b.Score) {
      return a.Score > b.Score;
    }
    return a.Least != b.Least ? a.Least > b.Least : a.Total > b.Total;
  });
  std::vector<int> order;
  order.reserve(scores.size());
  for (const TScore& score : scores) {
    order.push_back(score.Candidate);
  }
  return order;
}

// A level's failures rest at least on what took the slot's other candidates before it was chosen.
TSmartSearch::TLevel TSmartSearch::OpenLevel(int s) {
  TLevel level;
  level.Slot = s;
  level.Order = ValueOrder(s);
  level.Mark = FTrail.size();
  level.Reasons.assign(SlotReasons(s), SlotReasons(s) + FWords);
  SetBit(level.Reasons.data(), s);
  return level;
}

// Tries the last level's next values until one holds after propagation (true). Otherwise
// FConflict says why: the union of the level's reasons when all values failed (learnt as a
// nogood), or a conflict that does not involve this level's slot at all, which sends the search
// past it.
bool TSmartSearch::TryNextValue(std::vector<TLevel>& levels) {
  TLevel& level = levels.back();
  while (level.Next < level.Order.size()) {
    if (ShouldStop()) {
      return false;
    }
    if (Assign(level.Slot, level.Order[level.Next++])) {
      return true;
    }
    ++FFailures;
    UndoTo(level.Mark);
    if (!Has(FConflict, level.Slot)) {
      return false;
    }
    OrInto(level.Reasons.data(), FConflict.data(), FWords);
  }
  FConflict = level.Reasons;
  Learn(levels);
  return false;
}

// After a dead end (FConflict set, the failed level popped): returns to the deepest level whose
// decision the conflict involves and goes on there; false when no such level is left, which
// completes the proof.
bool TSmartSearch::Backtrack(std::vector<TLevel>& levels) {
  while (!levels.empty()) {
    TLevel& level = levels.back();
    UndoTo(level.Mark);
    if (Has(FConflict, level.Slot)) {
      OrInto(level.Reasons.data(), FConflict.data(), FWords);
      if (TryNextValue(levels)) {
        return true;
      }
      if (ShouldStop()) {
        return false;
      }
    }
    levels.pop_back();
  }
  return false;
}

bool TSmartSearch::ShouldStop() {
  return (FControl.Stop != nullptr && FControl.Stop->load(std::memory_order_relaxed)) ||
         (FControl.MaxDecisions > 0 && FDecisions >= FControl.MaxDecisions) ||
         (FHasDeadline && std::chrono::steady_clock::now() >= FDeadline);
}

TSmartResult TSmartSearch::Run() {
  TSmartResult result;
  auto noSolution = [&] {
    result.Outcome = TSmartOutcome::NoSolution;
    for (size_t s = 0; s < FSlots.size(); ++s) {
      if (Has(FConflict, static_cast<int>(s))) {
        result.Blocked.push_back(static_cast<int>(s));
      }
    }
  };
  if (SmartSearchBytes(FProblem) > FControl.MemoryBudget) {
    result.OverBudget = true;
    return result;
  }
  if (ShouldStop() || !BuildSlots()) {
    return result;
  }
  if (!InitialState()) {
    if (!ShouldStop()) {
      noSolution();
    }
    return result;
  }
  FRootMark = FTrail.size();
  std::vector<TLevel> levels;
  const long long unit = std::max<long long>(FControl.RestartUnit, 1);
  long long restartAfter = unit * LubyTerm(0);
  for (;;) {
    if (FFailures >= restartAfter && !levels.empty()) {
      if (!Restart(levels)) {
        noSolution();
        break;
      }
      restartAfter = unit * LubyTerm(FRestarts);
    }
    const int s = ChooseSlot();
    if (s < 0) {
      result.Outcome = TSmartOutcome::Filled;
      for (size_t t = 0; t < FSlots.size(); ++t) {
        result.Answers.push_back(FSlots[t].Candidates[FirstLive(static_cast<int>(t))]);
      }
      break;
    }
    levels.push_back(OpenLevel(s));
    if (!TryNextValue(levels)) {
      if (ShouldStop()) {
        break;
      }
      levels.pop_back();
      if (!Backtrack(levels)) {
        if (!ShouldStop()) {
          noSolution();
        }
        break;
      }
    }
  }
  result.Decisions = FDecisions;
  if (FControl.Progress != nullptr && result.Outcome == TSmartOutcome::Filled) {
    FControl.Progress->store(static_cast<int>(FSlots.size()), std::memory_order_relaxed);
  }
  return result;
}

TSmartResult SolveSmart(const TSmartProblem& problem, const TSmartControl& control) {
  return TSmartSearch(problem, control).Run();
}
