/*
 * Wraps GenerateArrowWord as a background job: the constructor copies the puzzle into FCopy, Run
 * generates on that copy, and ApplyTo writes it back into the caller's puzzle.
 */
#include "nelvo_generate_run.h"

#include <exception>

#include "nelvo_puzzle.h"

TGenerateRun::TGenerateRun(const TPuzzle& puzzle, const TGenerateOptions& options,
                           double seconds)
    : FOptions(options), FSeconds(seconds), FCopy(puzzle) {
  const TCrossWordList& words = *FCopy.Grid().CWList();
  for (int i = 0; i < words.Count(); ++i) {
    words.GetCrossWord(i)->usedcount = 0;
  }
}

std::string TGenerateRun::WhyNothing() const {
  return WhyNoArrowWord(*FCopy.Grid().CWList(), FOptions);
}

void TGenerateRun::Run() {
  TGenerateControl control;
  control.Stop = &FStop;
  control.Progress = &FLayouts;
  control.Seconds = FSeconds;
  try {
    FResult = GenerateArrowWord(FCopy.Grid(), FOptions, control);
  } catch (const std::exception& e) {
    FResult = {};
    // The result is reset when the error is kept, so a failed run reports no grid and ApplyTo
    // changes nothing.
    FError = e.what();
  }
}

void TGenerateRun::ApplyTo(TPuzzle& puzzle) const {
  if (FResult.HasGrid && !Failed()) {
    FCopy.WriteBack(puzzle);
  }
}
