// Places the clue cells inside an arrow-word the way a designer does: only where a run of letter
// cells is longer than the layout allows, and never so that a letter cell inside the grid is left
// in a run of one (it would be checked once, or, next to the frame, lie in no entry at all), a run
// is left shorter than the shortest answer allowed, or a clue cell starts no entry. Among allowed
// places it prefers those that leave no short runs. Choices among equal places come from the
// seeded random source, so a seed gives the same shape everywhere.
#pragma once

#include <algorithm>
#include <vector>

#include "nelvo_layout_shape.h"
#include "nelvo_seeded_random.h"

// Answers of this many letters or more are the long ones an editor counts.
constexpr int kLongAnswer = 8;

// The lengths the runs of letters (the answers) of a layout may have; a run of one letter is a
// cell checked once, which the frame and the rules allow. Runs along the long lines (every
// RowSpacing-th row from RowPhase, every ColumnSpacing-th column from ColumnPhase) may be Max
// letters long, the others Short: long answers crossed by short ones fill where a grid of long
// answers only does not.
struct TRunLimits {
  int Min = 2;
  int Max = 6;
  int Short = 6;
  int RowSpacing = 1;
  int RowPhase = 0;
  int ColumnSpacing = 1;
  int ColumnPhase = 0;

  int MaxOf(bool across, int line) const {
    const int spacing = across ? RowSpacing : ColumnSpacing;
    const int phase = across ? RowPhase : ColumnPhase;
    return spacing > 0 && line % spacing == phase ? Max : std::min(Short, Max);
  }
  int MaxOf(const TLetterRun& run) const { return MaxOf(run.Across, run.Line); }
};

// Turns the letter cell `p` inside the frame into a clue cell when that keeps the rules above
// and `p` is not fixed; whether it did.
bool TryPlaceClue(TLayoutShape& shape, TPoint p, int minRun = 2);

// TryPlaceClue, or where `p` would leave fewer letter cells than `minRun` between it and a stop (as
// next to the last rows or columns), clue cells on those cells too. The cells turned into clue
// cells, or none.
std::vector<TPoint> PlaceWithPartner(TLayoutShape& shape, TPoint p, int minRun = 2);

// Cuts every run longer than the limits' Max with clue cells; false when some run has no allowed
// place (the shape is then half done and should be dropped).
bool CapRuns(TLayoutShape& shape, const TRunLimits& limits, TSeededRandom& random);

// Cuts `run` once, at the best allowed place; false when it has none.
bool CutRun(TLayoutShape& shape, const TLetterRun& run, const TRunLimits& limits,
            TSeededRandom& random);

// Turns back into letter cells the clue cells inside the frame that the limits do not need, in a
// seeded order; fixed ones stay.
void PruneClues(TLayoutShape& shape, const TRunLimits& limits, TSeededRandom& random);
