// Places the clue cells inside an arrow-word the way a designer does: only where a run of letter
// cells is longer than the word list fills well, and never so that a letter cell inside the grid
// is left in a run of one (it would be checked once, or, next to the frame, lie in no entry at
// all) or a clue cell starts no entry. Choices among equal places come from the seeded random
// source, so a seed gives the same shape everywhere.
#pragma once

#include <vector>

#include "nelvo_layout_shape.h"
#include "nelvo_seeded_random.h"

// Turns the letter cell `p` inside the frame into a clue cell when that keeps the rules above
// and `p` is not fixed; whether it did.
bool TryPlaceClue(TLayoutShape& shape, TPoint p);

// TryPlaceClue, or where `p` would leave a single letter cell between it and a stop (as next to
// the last row or column), a clue cell on that cell too. The cells turned into clue cells, or
// none.
std::vector<TPoint> PlaceWithPartner(TLayoutShape& shape, TPoint p);

// Cuts every run longer than `maxRun` with clue cells; false when some run has no allowed place
// (the shape is then half done and should be dropped).
bool CapRuns(TLayoutShape& shape, int maxRun, TSeededRandom& random);

// Cuts `run` once, at the best allowed place; false when it has none.
bool CutRun(TLayoutShape& shape, const TLetterRun& run, int maxRun, TSeededRandom& random);

// Turns back into letter cells the clue cells inside the frame that no run longer than `maxRun`
// needs, in a seeded order; fixed ones stay.
void PruneClues(TLayoutShape& shape, int maxRun, TSeededRandom& random);
