// One generation of a whole arrow-word on data of its own, for a program that keeps its puzzle
// while the generator works on another thread: the run takes a copy of the grid and the word
// list when it is made, and the outcome replaces the caller's grid only when the caller asks.
//
// The new grid takes the place of the whole grid, so the copy starts with no word of the list
// in use: the same size, list, least score and seed give the grid `nelvo-cli generate` gives.
#pragma once

#include <atomic>
#include <string>

#include "nelvo_background_job.h"
#include "nelvo_generator.h"
#include "nelvo_work_copy.h"

class TPuzzle;

class TGenerateRun : public TBackgroundJob {
 public:
  // `seconds` bounds the run (0: only Stop ends it).
  TGenerateRun(const TPuzzle& puzzle, const TGenerateOptions& options, double seconds = 0);

  // The generation; once. An error does not escape: Failed() tells, Error() says which.
  void Run() override;
  void Stop() override { FStop = true; }
  // Why nothing can come of the run (WhyNoArrowWord on its copy), or empty; before Run.
  std::string WhyNothing() const;
  // The layouts tried so far; read from any thread.
  int LayoutsTried() const { return FLayouts.load(std::memory_order_relaxed); }

  const TGenerateOptions& Options() const { return FOptions; }

  // ---- after Run ----
  bool Failed() const { return !FError.empty(); }
  const std::string& Error() const { return FError; }
  // Generated, or Stopped with the best grid found before the stop or nothing to give (also
  // after an error).
  TGenerateOutcome Outcome() const { return FResult.Outcome; }
  const TGenerateResult& Result() const { return FResult; }
  // Writes the grid the run gives out into `puzzle`, the grid the run was made from and unchanged
  // since, with the use counts of its answers; a run stopped before any grid, or failed, changes
  // nothing.
  void ApplyTo(TPuzzle& puzzle) const;

 private:
  const TGenerateOptions FOptions;
  const double FSeconds;
  TWorkCopy FCopy;
  std::atomic<bool> FStop{false};
  std::atomic<int> FLayouts{0};
  TGenerateResult FResult;
  std::string FError;
};
