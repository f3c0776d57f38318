/*
 * Runs one fill on FCopy, a copy of the puzzle. The caller's puzzle is written only by ApplyTo.
 * For the smart method the constructor prepares the job up front, so the slot count is known
 * before Run. An exception from that step is kept, and Run then does nothing. Run hands off to
 * RunExact or RunSmart, and each sets FOutcome. Status reads the counters that these update while
 * they run.
 */
#include "nelvo_fill_run.h"

#include <algorithm>

#include "nelvo_puzzle.h"
#include "nelvo_smart_search.h"

namespace {

std::chrono::steady_clock::time_point SecondsFromNow(double seconds) {
  // The double count of seconds is converted to the clock's ticks, so 1.5 becomes one and a half
  // seconds.
  return std::chrono::steady_clock::now() +
         std::chrono::duration_cast<std::chrono::steady_clock::duration>(
             std::chrono::duration<double>(seconds));
}

}  // namespace

TFillRun::TFillRun(const TPuzzle& puzzle, const TFillOptions& options)
    : FOptions(options), FCopy(puzzle), FStopOnFail(options.StopOnFail) {
  // A Seconds of zero or less leaves FDeadline empty, and the exact fill then has no time limit.
  if (options.Method == TFillMethod::Exact && options.Seconds > 0) {
    FDeadline = SecondsFromNow(options.Seconds);
  }
  if (options.Method == TFillMethod::Smart) {
    // Cheap next to the search, and it tells the run's size from the start.
    try {
      TSmartFillOptions prepare = options.SmartProblem;
      prepare.Stop = &FStop;
      prepare.MemoryBudget = std::min(prepare.MemoryBudget, options.Smart.MemoryBudget);
      // The deadline is set before preparing, so preparation and search share one time limit.
      // RunSmart later clears Seconds so the clock is not started again.
      if (options.Smart.Seconds > 0) {
        FDeadline = SecondsFromNow(options.Smart.Seconds);
        prepare.Deadline = FDeadline;
      }
      FSmartJob =
          std::make_unique<TSmartFillJob>(PrepareSmartFill(FCopy.Grid(), options.DoClear, prepare));
      FSlotCount = static_cast<int>(FSmartJob->Slots.size());
    } catch (const std::exception& e) {
      // The outcome becomes Failed, and Run returns at once because FErrorRaised is set.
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
  // A Stop that arrives before Run gives Stopped without touching the copy.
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
  // Called inside a catch handler, current_exception captures the exception being handled, so
  // RaiseError rethrows it with its own type.
  FErrorRaised = std::current_exception();
}

void TFillRun::RaiseError() const {
  if (FErrorRaised) {
    std::rethrow_exception(FErrorRaised);
  }
}

void TFillRun::RunExact() {
  TFiller filler(FCopy.Grid());
  filler.OnFailure = [this](TPuzzle*, bool& docontinue) {
    // The increment yields the new count, so the fill ends at exactly MaxFailures failures. A
    // MaxFailures of zero or less is never equalled, so then only Stop or AskContinue ends it.
    const long long failures = ++FFailureCount;
    if (failures == FOptions.MaxFailures || FStop) {
      docontinue = false;
    } else if (FStopOnFail && AskContinue) {
      docontinue = AskContinue();
    }
  };
  filler.OnProgress = [this](const TFillProgress& progress) {
    FSlotsFilled = progress.Depth;
    // Returning false asks the filler to stop, on a Stop request or once the deadline has passed.
    return !FStop && !(FDeadline && std::chrono::steady_clock::now() >= *FDeadline);
  };
  filler.ProgressInterval = FOptions.ProgressInterval;
  const bool filled = filler.Run(FOptions.DoClear);
  FFailures = filler.Failures();
  if (filled) {
    FOutcome = TFillOutcome::Filled;
  } else {
    // An unfilled run counts as NoSolution only when the filler still meant to continue. If a
    // callback stopped it, the outcome is Stopped.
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
  // When preparation was stopped, nothing is solved and an empty result is applied.
  const TSmartResult result = job.Stopped ? TSmartResult{} : SolveSmart(job.Problem, control);
  ApplySmartResult(FCopy.Grid(), job, result);
  // Blocked slots and the score are taken from whatever result came back, also one that is not
  // filled.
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
  FCopy.WriteBack(puzzle);
}
