// The automatic filler's run: a deterministic depth-first search on the grid itself. Each level
// chooses one unfilled slot, tries its candidates in description order, looks ahead after each
// placement whether every other unfilled slot can still be filled, and goes one level deeper.
//
// TFiller owns the run: whether it goes on, the failure event and its count, the progress
// report and the open levels. The steps of a level (choose a slot, take its candidates, place,
// look ahead, undo) are TFillSearch's. TPuzzle::Fill runs one of these; a window that wants a
// progress line or a Stop button runs its own.
#pragma once

#include <chrono>
#include <functional>

#include "nelvo_fill_search.h"
#include "nelvo_puzzle.h"

// What a running fill reports to its progress handler.
struct TFillProgress {
  long long Failures = 0;  // failed attempts so far
  std::chrono::steady_clock::duration Elapsed{};
  int Depth = 0;  // the search's open levels: the words in place that it placed
};

// Answers whether the fill goes on; false stops it as a failure handler's "stop" does.
using TFillProgressEvent = std::function<bool(const TFillProgress&)>;

class TFiller {
 public:
  // The progress handler is called at most this often.
  static constexpr std::chrono::milliseconds kProgressInterval{50};
  // The clock is read only every this many candidate steps (a step: a level's loop head, where
  // it moves to its next candidate): reading it is cheap, not free.
  static constexpr unsigned kStepsPerClockRead = 16;

  explicit TFiller(TPuzzle& puzzle) : FPuzzle(puzzle) {}

  // Fills the grid, clearing it first when `doclear` (TPuzzle::PrepareFill); true when every
  // slot that qualifies is filled. False when the words ran out (the grid is as prepared) or
  // the run was stopped (the words placed above the stopping level stay).
  bool Run(bool doclear);
  // The search alone, on the grid as it is; false at once after a stopped run.
  bool Search();

  // False once a handler stopped the run.
  bool DoContinue() const { return FDoContinue; }
  long long Failures() const { return FFailures; }

  // Raised after every failed attempt, with the attempt still in place; sender is the puzzle.
  TFailureEvent OnFailure;
  // Raised from inside the search at most every kProgressInterval; it never changes the
  // search's choices, only whether it goes on.
  TFillProgressEvent OnProgress;
  std::chrono::steady_clock::duration ProgressInterval = kProgressInterval;

 private:
  bool RunLevels(TFillSearch& search);
  void Fail(TFillSearch& search, TFillSearch::TLevel& level);
  // Asks the progress handler when its interval has passed; false when it says stop.
  bool ProgressSaysGoOn(int depth);

  TPuzzle& FPuzzle;
  bool FDoContinue = true;
  long long FFailures = 0;
  std::chrono::steady_clock::time_point FStart;
  std::chrono::steady_clock::time_point FLastProgress;
  unsigned FStepsSinceClock = 0;
};
