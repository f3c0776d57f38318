#include "nelvo_filler.h"

#include <vector>

bool TFiller::Run(bool doclear) {
  FPuzzle.PrepareFill(doclear);
  FDoContinue = true;
  return Search();
}

bool TFiller::Search() {
  if (!FDoContinue) {
    return false;
  }
  FStart = std::chrono::steady_clock::now();
  FLastProgress = FStart;
  FStepsSinceClock = 0;
  TFillSearch search(FPuzzle, FPuzzle.PrepareFill(false));
  return RunLevels(search);
}

// A stop from the progress handler is taken at a level's loop head: that level ends without a
// word of its own and every level above it keeps its word, as after a failure handler's stop.
//
// The levels are kept on a stack of their own, not on the call stack, so a grid of any number
// of slots can be searched. The loop does what one recursive call per level would do:
//
//   level: if stopped, fail; if no slot qualifies, succeed (the grid counts as full);
//          for each candidate while not succeeded and not stopped:
//            place it; succeed if no slot is blocked and the level below succeeds;
//            if not succeeded and not stopped: raise the failure event, undo the attempt.
//
// `outcome` is what the level that just ended hands to the attempt of the level above it.
bool TFiller::RunLevels(TFillSearch& search) {
  enum class TStep { Open, NextCandidate, Settle };
  std::vector<TFillSearch::TLevel> levels;
  TStep step = TStep::Open;
  bool outcome = false;
  for (;;) {
    switch (step) {
      case TStep::Open:
        if (!FDoContinue) {
          outcome = false;
          step = TStep::Settle;
          break;
        }
        levels.emplace_back();
        if (!search.OpenLevel(levels.back())) {
          levels.pop_back();
          outcome = true;
          step = TStep::Settle;
          break;
        }
        step = TStep::NextCandidate;
        break;
      case TStep::NextCandidate:
        if (FDoContinue && !ProgressSaysGoOn(static_cast<int>(levels.size()))) {
          FDoContinue = false;
        }
        if (!FDoContinue || !search.NextCandidate(levels.back())) {
          levels.pop_back();
          outcome = false;
          step = TStep::Settle;
          break;
        }
        search.Place(levels.back());
        if (search.HasBlockedSlot()) {
          outcome = false;
          step = TStep::Settle;
        } else {
          step = TStep::Open;
        }
        break;
      case TStep::Settle:  // the attempt of the deepest open level ended with `outcome`
        if (levels.empty()) {
          return outcome;
        }
        if (outcome) {
          levels.pop_back();  // its level succeeded: so does the attempt above it
          break;
        }
        if (FDoContinue) {
          Fail(search, levels.back());
        }
        step = TStep::NextCandidate;
        break;
    }
  }
}

// The event sees the failed attempt still in place; it is undone whatever the answer.
void TFiller::Fail(TFillSearch& search, TFillSearch::TLevel& level) {
  ++FFailures;
  if (OnFailure) {
    OnFailure(&FPuzzle, FDoContinue);
  }
  search.Undo(level);
}

bool TFiller::ProgressSaysGoOn(int depth) {
  if (!OnProgress || ++FStepsSinceClock < kStepsPerClockRead) {
    return true;
  }
  FStepsSinceClock = 0;
  const auto now = std::chrono::steady_clock::now();
  if (now - FLastProgress < ProgressInterval) {
    return true;
  }
  FLastProgress = now;
  return OnProgress({FFailures, now - FStart, depth});
}
