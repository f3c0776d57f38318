#include "nelvo_fill_run.h"

#include <algorithm>
#include <unordered_map>

#include "nelvo_crosswordlist.h"
#include "nelvo_puzzle.h"
#include "nelvo_smart_search.h"
#include "vek_json.h"

namespace {

// The grid of `puzzle` in a puzzle of its own.
void CopyGrid(const TPuzzle& puzzle, TPuzzle& copy) {
  const std::unique_ptr<TJsonValue> document(puzzle.AsJson());
  copy.SetAsJson(document.get());
}

TCrossWord* CopyWord(const TCrossWord& word) {
  auto* copy = new TCrossWord;
  copy->Description = word.Description;
  copy->Direction = word.Direction;
  copy->NumCells = word.NumCells;
  copy->usedcount = word.usedcount;
  copy->Solution = word.Solution;
  return copy;
}

}  // namespace

TFillRun::TFillRun(const TPuzzle& puzzle, const TFillOptions& options)
    : FOptions(options), FStopOnFail(options.StopOnFail) {
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  FGrid = std::make_unique<TPuzzle>(setup);
  CopyGrid(puzzle, *FGrid);
  // The words in the same order with the same use counts: the exact filler's choices follow
  // both.
  const TCrossWordList& words = *puzzle.CWList();
  TCrossWordList& copies = *FGrid->CWList();
  copies.ClearAll();
  FWordOrigins.reserve(static_cast<size_t>(words.Count()));
  for (int i = 0; i < words.Count(); ++i) {
    TCrossWord* word = words.GetCrossWord(i);
    TCrossWord* copy = CopyWord(*word);
    copies.Add(copy);
    FWordOrigins.emplace_back(copy, word);
  }
  copies.Scores() = words.Scores();
  if (options.Method == TFillMethod::Smart) {
    // Cheap next to the search, and it tells the run's size from the start.
    try {
      TSmartFillOptions prepare = options.SmartProblem;
      prepare.Stop = &FStop;
      prepare.MemoryBudget = std::min(prepare.MemoryBudget, options.Smart.MemoryBudget);
      if (options.Smart.Seconds > 0) {
        FDeadline = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(options.Smart.Seconds));
        prepare.Deadline = FDeadline;
      }
      FSmartJob =
          std::make_unique<TSmartFillJob>(PrepareSmartFill(*FGrid, options.DoClear, prepare));
      FSlotCount = static_cast<int>(FSmartJob->Slots.size());
    } catch (const std::exception& e) {
      Fail(e);
    }
  }
}

TFillRun::~TFillRun() = default;

TFillStatus TFillRun::Status() const {
  return {FFailureCount.load(), FSlotsFilled.load(), FSlotCount.load()};
}

void TFillRun::Run() {
  if (FErrorRaised) {
    return;  // the smart fill's problem could not be built
  }
  if (FStop) {  // stopped before it could start
    FOutcome = TFillOutcome::Stopped;
    return;
  }
  try {
    if (FOptions.Method == TFillMethod::Exact) {
      RunExact();
    } else {
      RunSmart();
    }
  } catch (const std::exception& e) {
    Fail(e);
  }
}

void TFillRun::Fail(const std::exception& e) {
  FOutcome = TFillOutcome::Failed;
  FError = e.what();
  FErrorRaised = std::current_exception();
}

void TFillRun::RaiseError() const {
  if (FErrorRaised) {
    std::rethrow_exception(FErrorRaised);
  }
}

void TFillRun::RunExact() {
  TFiller filler(*FGrid);
  filler.OnFailure = [this](TPuzzle*, bool& docontinue) {
    const long long failures = ++FFailureCount;
    if (failures == FOptions.MaxFailures || FStop) {
      docontinue = false;
    } else if (FStopOnFail && AskContinue) {
      docontinue = AskContinue();
    }
  };
  filler.OnProgress = [this](const TFillProgress& progress) {
    FSlotsFilled = progress.Depth;
    return !FStop;
  };
  filler.ProgressInterval = FOptions.ProgressInterval;
  const bool filled = filler.Run(FOptions.DoClear);
  FFailures = filler.Failures();
  if (filled) {
    FOutcome = TFillOutcome::Filled;
  } else {
    FOutcome = filler.DoContinue() ? TFillOutcome::NoSolution : TFillOutcome::Stopped;
  }
}

void TFillRun::RunSmart() {
  TSmartControl control = FOptions.Smart;
  control.Stop = &FStop;
  control.Progress = &FSlotsFilled;
  control.MemoryBudget = std::min(control.MemoryBudget, FOptions.SmartProblem.MemoryBudget);
  if (FDeadline) {
    control.Deadline = FDeadline;
    control.Seconds = 0;
  }
  const TSmartFillJob& job = *FSmartJob;
  const TSmartResult result = job.Stopped ? TSmartResult{} : SolveSmart(job.Problem, control);
  ApplySmartResult(*FGrid, job, result);
  FBlocked = BlockedSlots(job, result);
  FScore = FillScore(job, result);
  switch (result.Outcome) {
    case TSmartOutcome::Filled:
      FOutcome = TFillOutcome::Filled;
      break;
    case TSmartOutcome::NoSolution:
      FOutcome = TFillOutcome::NoSolution;
      break;
    case TSmartOutcome::Stopped:
      FOutcome = TFillOutcome::Stopped;
      break;
  }
}

void TFillRun::ApplyTo(TPuzzle& puzzle) const {
  if (FOutcome == TFillOutcome::Failed ||
      (FOptions.Method == TFillMethod::Smart && FOutcome == TFillOutcome::Stopped)) {
    return;
  }
  CopyGrid(*FGrid, puzzle);
  std::unordered_map<const TCrossWord*, TCrossWord*> originOf;
  for (const auto& [copy, origin] : FWordOrigins) {
    origin->usedcount = copy->usedcount;
    originOf[copy] = origin;
  }
  // The filler re-sorts its list as it places words; the caller's list takes the same order.
  const TCrossWordList& ordered = *FGrid->CWList();
  TCrossWordList& list = *puzzle.CWList();
  if (ordered.Count() != list.Count()) {
    return;
  }
  for (int i = 0; i < ordered.Count(); ++i) {
    list.Put(i, originOf.at(ordered.GetCrossWord(i)));
  }
}
