// One fill of a grid, by either filler, on data of its own: the run takes a copy of the grid and
// the word list when it is made, so the search may run on any thread while the caller keeps its
// puzzle, and the outcome goes back into the caller's grid only when the caller asks for it.
// The window and the command line both fill through this class.
//
//   TFillRun run(puzzle, options);   // on the owner's thread
//   run.Run();                       // anywhere; Stop() and Status() from any thread meanwhile
//   run.ApplyTo(puzzle);             // on the owner's thread again
//
// The exact filler makes the same choices, counts the same failures and leaves the same grid as
// when it runs on the caller's puzzle: the copy keeps the word list's order and use counts, and
// the list's order after the run is carried back too.
#pragma once

#include <atomic>
#include <exception>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "nelvo_background_job.h"
#include "nelvo_filler.h"
#include "nelvo_smart_fill.h"
#include "nelvo_work_copy.h"

class TCrossWord;
class TPuzzle;

enum class TFillMethod { Exact, Smart };

enum class TFillOutcome {
  Filled,
  NoSolution,  // the words ran out (exact) or no fill exists (smart)
  Stopped,     // Stop, a "no" to the failure question, the failure bound or the time bound
  Failed,      // an error ended the run: Error() says which; ApplyTo changes nothing
};

struct TFillOptions {
  TFillMethod Method = TFillMethod::Exact;
  bool DoClear = true;  // empty the grid first (TPuzzle::PrepareFill)
  // The exact filler: stops at this failure (0: never), and asks AskContinue after each failure
  // while StopOnFail holds (SetStopOnFail changes it while the run goes on).
  long long MaxFailures = 0;
  bool StopOnFail = false;
  // The exact filler: stops after this many seconds from the moment the run is made (0: never).
  double Seconds = 0;
  std::chrono::steady_clock::duration ProgressInterval = TFiller::kProgressInterval;
  // The smart fill's settings; its Stop and Progress are the run's own, and its Seconds bound
  // the whole run from the moment the run is made, taking the problem included.
  TSmartControl Smart;
  // Which answers the smart fill may use (MinScore) and the memory it may take; its Stop and
  // Deadline are the run's own.
  TSmartFillOptions SmartProblem;
};

// How far a run has got; read from any thread.
struct TFillStatus {
  long long Failures = 0;  // the exact filler's
  int SlotsFilled = 0;     // the smart fill's; the exact filler's words placed at its last report
  int SlotCount = 0;       // the smart fill's
};

class TFillRun : public TBackgroundJob {
 public:
  TFillRun(const TPuzzle& puzzle, const TFillOptions& options);
  ~TFillRun() override;
  TFillRun(const TFillRun&) = delete;
  TFillRun& operator=(const TFillRun&) = delete;

  // The fill; once. An error does not escape: the outcome is Failed.
  void Run() override;
  void Stop() override { FStop = true; }
  void SetStopOnFail(bool stop) { FStopOnFail = stop; }
  TFillStatus Status() const;

  // The exact filler's question after a failure while StopOnFail holds, called on the running
  // thread with the failed attempt still in Grid(): whether to go on. Unset: it goes on.
  std::function<bool()> AskContinue;

  // ---- after Run ----
  TFillOutcome Outcome() const { return FOutcome; }
  long long Failures() const { return FFailures; }
  const std::string& Error() const { return FError; }
  // Raises the error that ended a failed run again (for a caller that reports errors by type).
  void RaiseError() const;
  // For a smart fill that found no fill: the clue entries the proof rests on, in scan order.
  const std::vector<TSmartSlotRef>& Blocked() const { return FBlocked; }
  // For a smart fill that filled the grid: the mean and lowest score of the answers it placed.
  const TSmartFillScore& Score() const { return FScore; }
  // The run's own grid: read it only while the run waits for AskContinue, or after Run.
  const TPuzzle& Grid() const { return FCopy.Grid(); }
  // Writes the outcome into `puzzle`, the grid the run was made from and unchanged since: the
  // letters, the clue entries, the use counts and the word list's order. A smart fill that was
  // stopped and a failed run change nothing; everything else leaves what the filler left.
  void ApplyTo(TPuzzle& puzzle) const;

 private:
  void RunExact();
  void RunSmart();
  void Fail(const std::exception& e);

  const TFillOptions FOptions;
  TWorkCopy FCopy;
  // The smart fill's problem, taken from the copy when the run is made.
  std::unique_ptr<TSmartFillJob> FSmartJob;

  std::atomic<bool> FStop{false};
  std::atomic<bool> FStopOnFail{false};
  std::atomic<long long> FFailureCount{0};
  std::atomic<int> FSlotsFilled{0};
  std::atomic<int> FSlotCount{0};

  TFillOutcome FOutcome = TFillOutcome::Failed;
  long long FFailures = 0;
  std::string FError;
  std::exception_ptr FErrorRaised;
  std::vector<TSmartSlotRef> FBlocked;
  TSmartFillScore FScore;
  // Of the exact filler's Seconds, or the smart fill's.
  std::optional<std::chrono::steady_clock::time_point> FDeadline;
};
