/*
 * Turns a puzzle's grid and word list into a compact TSmartProblem, hands it to the smart search
 * and writes a filled result back into the grid. PrepareSmartFill walks the unfilled clue entries
 * in row order, and each one becomes a slot whose candidates pass the TRefused test. Letter ids
 * and answers are made only when first needed. Every new answer is appended at once to
 * Problem.Answers, Problem.Scores and job.Solutions, so one answer index means the same solution
 * in all three; ApplySmartResult and FillScore rely on that. The memory budget is checked three
 * times: before building, as candidates accumulate and on the finished problem.
 */
#include "nelvo_smart_fill.h"

#include <algorithm>
#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "nelvo_answer_variety.h"
#include "nelvo_clue_entries.h"
#include "nelvo_entry_cells.h"
#include "nelvo_letters.h"
#include "nelvo_puzzle.h"
#include "nelvo_smart_search.h"
#include "nelvo_word_index.h"
#include "vek_error.h"
#include "vek_utils.h"

namespace {

// Turns the index's letter ids (and the texts of cells) into the dense ids of the problem.
class TLetterIds {
 public:
  explicit TLetterIds(TSmartProblem& problem) : FProblem(problem) {}

  // Dense ids are handed out in order of first request: with LetterCount at 0, asking for index
  // ids 7 then 3 gives 0 and 1. Slots not yet seen are marked -1 by the resize.
  int Of(TWordIndex::TLetterId id) {
    if (static_cast<size_t>(id) >= FIds.size()) {
      FIds.resize(id + 1, -1);
    }
    if (FIds[id] < 0) {
      FIds[id] = FProblem.LetterCount++;
    }
    return FIds[id];
  }

  // The id of a cell's text: free, a letter of the answers, or one no answer has.
  int OfCell(const TWordIndex& index, const std::u16string& text) {
    const TWordIndex::TLetterId id = index.IdOf(text);
    if (id == TWordIndex::kFree) {
      return TSmartProblem::kFreeCell;
    }
    if (id == TWordIndex::kNoMatch) {
      // Each such text gets a fresh id, even when another cell holds the same text. No answer ever
      // uses these ids, so no candidate can fit that cell.
      return FProblem.LetterCount++;
    }
    return Of(id);
  }

 private:
  TSmartProblem& FProblem;
  std::vector<int> FIds;
};

// The answers of a group of the index, made as they are first needed: one per solution, from its
// first free word in list order, and only words whose letters fill exactly their length.
class TAnswerTable {
 public:
  TAnswerTable(TSmartFillJob& job, TLetterIds& letters, const TWordScores& scores)
      : FJob(job), FLetters(letters), FScores(scores) {}

  // The answer of word `i` of `group`, or -1 when the word cannot stand in a slot.
  int Of(const TWordIndex::TGroup& group, int i) {
    // The cache is keyed by the group's address and sized to its SolutionCount on first use. It
    // stores one entry per solution, so every word sharing a solution gets the id made for the
    // first word asked, and a -1 is cached as well.
    std::vector<int>& ids = FBySolution[&group];
    if (ids.empty()) {
      ids.assign(group.SolutionCount, kUnmade);
    }
    int& id = ids[group.SolutionId[i]];
    if (id == kUnmade) {
      id = Make(group, i);
    }
    return id;
  }

 private:
  static constexpr int kUnmade = -2;

  int Make(const TWordIndex::TGroup& group, int i) {
    const TCrossWord* word = group.Words[i];
    // A word whose letter count differs from the group length cannot fill the slot's cells one
    // letter per cell.
    if (LetterCount(word->Solution) != group.Length) {
      return -1;
    }
    std::vector<int> letters;
    for (int p = 0; p < group.Length; ++p) {
      letters.push_back(FLetters.Of(group.Letters[static_cast<size_t>(i) * group.Length + p]));
    }
    // These three appends keep Answers, Scores and Solutions parallel, so the returned index is
    // valid in all of them.
    FJob.Problem.Answers.push_back(std::move(letters));
    FJob.Problem.Scores.push_back(FScores.Of(word->Solution));
    FJob.Solutions.push_back(word->Solution);
    return static_cast<int>(FJob.Solutions.size()) - 1;
  }

  TSmartFillJob& FJob;
  TLetterIds& FLetters;
  const TWordScores& FScores;
  std::map<const TWordIndex::TGroup*, std::vector<int>> FBySolution;
};

// The solutions already standing in filled entries: no slot may take them again.
std::unordered_set<std::u16string> FilledSolutions(const TPuzzle& puzzle) {
  std::unordered_set<std::u16string> solutions;
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint, int, const TCrossWord* entry) {
    if (entry->usedcount != 0) {
      solutions.insert(entry->Solution);
    }
  });
  return solutions;
}

// The cells of the slot of `entry` at `pos`; false when the slot leaves the field.
bool SlotCells(const TPuzzle& puzzle, TPoint pos, const TCrossWord& entry,
               std::vector<int>& cells) {
  const TCellRun run = EntryCells(puzzle, pos, entry);
  for (TPoint p : run) {
    cells.push_back(p.Y * puzzle.FieldWidth() + p.X);
  }
  // The cells found are kept even when the run is short. NumCells is clamped at 0, so a negative
  // count matches only an empty run.
  return run.size() == std::max(entry.NumCells, 0);
}

// What no candidate may be: an answer already standing, one sharing a variety key with such an
// answer, a word refused.
struct TRefused {
  std::unordered_set<std::u16string> Taken;
  std::unordered_set<int> TakenKeys;
  const TAnswerVariety* Variety = nullptr;
  const std::function<bool(const TCrossWord&)>* Refuse = nullptr;

  bool operator()(const TCrossWord& word) const {
    // Refuse must point at a function object, even an empty one, because it is dereferenced
    // unconditionally. Testing *Refuse skips an empty function.
    if (Taken.contains(word.Solution) || (*Refuse && (*Refuse)(word))) {
      return true;
    }
    if (Variety != nullptr && !TakenKeys.empty()) {
      for (int key : Variety->KeysOf(word.Solution)) {
        if (TakenKeys.contains(key)) {
          return true;
        }
      }
    }
    return false;
  }
};

void AddCandidates(const TPuzzle& puzzle, const TWordIndex& index, const TWordIndex::TGroup& group,
                   const TRefused& refused, int minScore, TAnswerTable& answers,
                   TSmartProblem::TSlot& slot) {
  // The mask gives each cell's current id in the index (free, a letter, or no match), so Fitting
  // keeps only words that agree with the letters already in the grid.
  std::vector<TWordIndex::TLetterId> mask;
  for (int c : slot.Cells) {
    mask.push_back(
        index.IdOf(puzzle.GetCells(c % puzzle.FieldWidth(), c / puzzle.FieldWidth())->CellChar()));
  }
  const std::vector<int> words = TWordIndex::Fitting(group, mask);  // list order
  // Each solution is looked at once, through its first fitting word in list order. Later words
  // with the same solution are skipped whatever happened to the first.
  std::vector<char> seen(group.SolutionCount, 0);
  for (int i : words) {
    char& solutionSeen = seen[group.SolutionId[i]];
    if (solutionSeen) {
      continue;
    }
    solutionSeen = 1;
    const int answer = answers.Of(group, i);
    if (answer >= 0 && !refused(*group.Words[i]) &&
        (minScore <= 0 || puzzle.CWList()->Scores().Of(group.Words[i]->Solution) >= minScore)) {
      slot.Candidates.push_back(answer);
    }
  }
}

bool PastDeadline(const TSmartFillOptions& options) {
  return (options.Stop != nullptr && options.Stop->load(std::memory_order_relaxed)) ||
         (options.Deadline && std::chrono::steady_clock::now() >= *options.Deadline);
}

[[noreturn]] void ThrowOverBudget(size_t bytes, size_t budget) {
  // Whole megabytes are reported, rounded down: 3.5 MB of need shows as 3.
  const size_t mb = size_t{1} << 20;
  throw EVekError(u"The smart fill would need more than " + Utf8ToUtf16(std::to_string(bytes / mb)) +
                  u" MB of memory for this grid and word list; it may take " +
                  Utf8ToUtf16(std::to_string(budget / mb)) +
                  u" MB. Fill a smaller grid, or use a shorter word list.");
}

// Memory of the problem itself, its answers and candidates.
size_t ProblemBytes(const TSmartProblem& problem) {
  size_t bytes = problem.Fixed.size() * sizeof(int);
  for (const std::vector<int>& answer : problem.Answers) {
    bytes += 48 + answer.size() * sizeof(int);
  }
  for (const TSmartProblem::TSlot& slot : problem.Slots) {
    bytes += 64 + (slot.Cells.size() + slot.Candidates.size()) * sizeof(int);
  }
  return bytes;
}

// Refuses a grid whose slot sets alone (one bit per slot per cell) pass the budget, before
// anything is built for it.
void CheckSlotSets(const TPuzzle& puzzle, size_t budget) {
  size_t slots = 0;
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst,
                   [&](TPoint, int, const TCrossWord*) { ++slots; });
  const size_t cells = static_cast<size_t>(puzzle.FieldWidth()) * puzzle.FieldHeight();
  // One bit per slot per cell, in 64-bit words. For example, 225 cells and 70 slots need 2 words
  // each, giving 225 * 2 * 8 = 3600 bytes.
  const size_t bytes = cells * ((slots + 63) / 64) * 8;
  if (bytes > budget) {
    ThrowOverBudget(bytes, budget);
  }
}

}  // namespace

TSmartFillJob PrepareSmartFill(TPuzzle& puzzle, bool doclear, const TSmartFillOptions& options) {
  // This must run first: it may clear the grid, and the index it returns drives every lookup
  // below.
  TWordIndex& index = puzzle.PrepareFill(doclear);
  TSmartFillJob job;
  CheckSlotSets(puzzle, options.MemoryBudget);
  TLetterIds letters(job.Problem);
  TAnswerTable answers(job, letters, puzzle.CWList()->Scores());
  // Keeps a variety built here alive for the whole preparation. Its keys are copied into
  // VarietyKeys before return, so the search does not need it.
  std::unique_ptr<TAnswerVariety> ownVariety;
  TRefused refused;
  refused.Taken = FilledSolutions(puzzle);
  refused.Refuse = &options.Refuse;
  if (!options.AllowRepeats) {
    if (options.Variety == nullptr) {
      ownVariety = std::make_unique<TAnswerVariety>(*puzzle.CWList());
    }
    refused.Variety = options.Variety != nullptr ? options.Variety : ownVariety.get();
    for (const std::u16string& solution : refused.Taken) {
      const std::vector<int>& keys = refused.Variety->KeysOf(solution);
      refused.TakenKeys.insert(keys.begin(), keys.end());
    }
  }

  const int width = puzzle.FieldWidth();
  // Cells are indexed y * width + x, the same numbering SlotCells uses.
  job.Problem.Fixed.assign(static_cast<size_t>(width) * puzzle.FieldHeight(),
                           TSmartProblem::kFreeCell);
  for (int y = 0; y < puzzle.FieldHeight(); ++y) {
    for (int x = 0; x < width; ++x) {
      job.Problem.Fixed[static_cast<size_t>(y) * width + x] =
          letters.OfCell(index, puzzle.GetCells(x, y)->CellChar());
    }
  }
  size_t candidates = 0;
  ForEachClueEntry(puzzle, TScanOrder::RowsFirst, [&](TPoint pos, int k, const TCrossWord* entry) {
    if (entry->usedcount != 0 || job.Stopped) {
      return;
    }
    // The clock is read only once per 64 slots, starting at the first. A stopped job keeps only
    // the slots taken so far and is never searched.
    if (job.Slots.size() % 64 == 0 && PastDeadline(options)) {
      job.Stopped = true;
      return;
    }
    TSmartProblem::TSlot slot;
    const TWordIndex::TGroup* group = index.GroupFor(entry->NumCells);
    // A slot whose cells leave the field, or that has no group for its length, is still added with
    // no candidates. The search then treats it as a proof of no solution on its own.
    if (SlotCells(puzzle, pos, *entry, slot.Cells) && group != nullptr) {
      AddCandidates(puzzle, index, *group, refused, options.MinScore, answers, slot);
    }
    // candidate, and about as much again per letter in the search
    candidates += slot.Candidates.size() * (1 + slot.Cells.size());
    // For example, a 5-cell slot with 1000 candidates adds 6000 to the count, which is 48000 bytes
    // at 2 * 4 bytes each.
    if (candidates * 2 * sizeof(int) > options.MemoryBudget) {
      ThrowOverBudget(candidates * 2 * sizeof(int), options.MemoryBudget);
    }
    job.Problem.Slots.push_back(std::move(slot));
    job.Slots.push_back({pos, k, entry->Direction});
  });
  // Keys are stored per answer in Solutions order. They are left empty when repeats are allowed,
  // and the search then bars only the same answer standing twice.
  if (refused.Variety != nullptr) {
    job.Problem.VarietyKeys.reserve(job.Solutions.size());
    for (const std::u16string& solution : job.Solutions) {
      job.Problem.VarietyKeys.push_back(refused.Variety->KeysOf(solution));
    }
  }
  // A stopped problem is incomplete, so no final estimate is made for it.
  if (!job.Stopped) {
    const size_t bytes = ProblemBytes(job.Problem) + SmartSearchBytes(job.Problem);
    if (bytes > options.MemoryBudget) {
      ThrowOverBudget(bytes, options.MemoryBudget);
    }
  }
  return job;
}

void ApplySmartResult(TPuzzle& puzzle, const TSmartFillJob& job, const TSmartResult& result) {
  if (result.Outcome != TSmartOutcome::Filled) {
    return;
  }
  // The first free word of every solution placed, in list order.
  std::unordered_map<std::u16string, TCrossWord*> words;
  // Duplicate answers collapse into one key, which then resolves to a single word.
  for (int answer : result.Answers) {
    words.emplace(job.Solutions[answer], nullptr);
  }
  const TCrossWordList& list = *puzzle.CWList();
  for (int i = 0; i < list.Count(); ++i) {
    TCrossWord* word = list.GetCrossWord(i);
    auto it = words.find(word->Solution);
    // Only the first word of each solution that is still unused before any placement is taken,
    // scanning in list order.
    if (it != words.end() && it->second == nullptr && word->usedcount == 0) {
      it->second = word;
    }
  }
  for (size_t s = 0; s < job.Slots.size(); ++s) {
    const TSmartSlotRef& ref = job.Slots[s];
    // Answers is indexed by slot, in the same order as job.Slots. Each key already exists, so
    // operator[] adds nothing.
    TCrossWord* word = words[job.Solutions[result.Answers[s]]];
    TCrossWord* entry = puzzle.GetCells(ref.Pos.X, ref.Pos.Y)->GetCrossWord(ref.Entry);
    if (word != nullptr && entry != nullptr) {
      puzzle.FillSolution(ref.Pos, entry, word);
    }
  }
}

TSmartFillScore FillScore(const TSmartFillJob& job, const TSmartResult& result) {
  TSmartFillScore score;
  if (result.Outcome != TSmartOutcome::Filled || result.Answers.empty()) {
    return score;
  }
  long long total = 0;
  // Min starts at the highest score so the first answer replaces it. An empty Scores means every
  // answer counts as the default score.
  score.Min = TWordScores::kMaxScore;
  for (int answer : result.Answers) {
    const int of = job.Problem.Scores.empty() ? TWordScores::kDefaultScore
                                              : job.Problem.Scores[answer];
    total += of;
    score.Min = std::min(score.Min, of);
  }
  // For example, answer scores 50, 60 and 70 give Mean 60 and Min 50.
  score.Mean = static_cast<double>(total) / static_cast<double>(result.Answers.size());
  return score;
}

std::vector<TSmartSlotRef> BlockedSlots(const TSmartFillJob& job, const TSmartResult& result) {
  std::vector<TSmartSlotRef> slots;
  for (int s : result.Blocked) {
    // Blocked holds slot indexes, which job.Slots turns back into clue entries.
    slots.push_back(job.Slots[s]);
  }
  return slots;
}

std::vector<TPoint> CellsOf(const TPuzzle& puzzle, const std::vector<TSmartSlotRef>& slots) {
  std::vector<TPoint> cells;
  auto add = [&cells](TPoint p) {
    // Duplicates are removed by a linear search, so each cell appears once, in the order first
    // met.
    if (std::find(cells.begin(), cells.end(), p) == cells.end()) {
      cells.push_back(p);
    }
  };
  for (const TSmartSlotRef& slot : slots) {
    add(slot.Pos);
    const TCell* cell = puzzle.GetCells(slot.Pos.X, slot.Pos.Y);
    const TCrossWord* entry = cell != nullptr ? cell->GetCrossWord(slot.Entry) : nullptr;
    if (entry == nullptr) {
      continue;
    }
    // The entry's cells run from its clue cell along the slot's direction.
    for (TPoint p : RunCells(puzzle, slot.Pos, slot.Direction, entry->NumCells)) {
      add(p);
    }
  }
  return cells;
}

TSmartResult SmartFill(TPuzzle& puzzle, bool doclear, const TSmartControl& control,
                       std::vector<TSmartSlotRef>* blocked, const TSmartFillOptions& options,
                       TSmartFillScore* score) {
  // Seconds becomes one absolute deadline shared by preparation and search. Seconds is then zeroed
  // so the search does not start a second clock, and both steps use the smaller of the two memory
  // budgets.
  TSmartControl whole = control;
  TSmartFillOptions prepare = options;
  prepare.Stop = control.Stop;
  prepare.MemoryBudget = std::min(options.MemoryBudget, control.MemoryBudget);
  whole.MemoryBudget = prepare.MemoryBudget;
  if (control.Seconds > 0) {
    whole.Deadline = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(control.Seconds));
    whole.Seconds = 0;
    prepare.Deadline = whole.Deadline;
  }
  const TSmartFillJob job = PrepareSmartFill(puzzle, doclear, prepare);
  // A stopped job yields a default result (outcome Stopped), which ApplySmartResult leaves
  // unapplied.
  const TSmartResult result = job.Stopped ? TSmartResult{} : SolveSmart(job.Problem, whole);
  ApplySmartResult(puzzle, job, result);
  if (blocked != nullptr) {
    *blocked = BlockedSlots(job, result);
  }
  if (score != nullptr) {
    *score = FillScore(job, result);
  }
  return result;
}
