// The automatic filler in its plain form: every step recomputes masks from the cells and every
// look-ahead scans the word list once per unfilled slot. Slow, and kept on purpose: it is the
// yardstick the indexed filler (TPuzzle::Fill) is tested and measured against, and the two
// must end with the same grid, the same use counts and the same failure events.
#pragma once

#include "nelvo_puzzle.h"

class TFillReference {
 public:
  explicit TFillReference(TPuzzle& puzzle) : FPuzzle(puzzle) {}

  // As TPuzzle::Fill: raises the puzzle's OnFailure with this run's own docontinue.
  bool Fill(bool doclear);
  bool DoContinue() const { return FDoContinue; }

 private:
  bool FillPuzzle();
  bool HasBlockedCells() const;
  bool HasSolution(TPoint cp, int ix) const;

  TPuzzle& FPuzzle;
  bool FDoContinue = true;
};
