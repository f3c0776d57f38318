// The automatic filler in its plain form: every step recomputes masks from the cells and every
// look-ahead scans the word list once per unfilled slot. Slow, and kept on purpose: it is the
// yardstick the indexed filler (TFiller, TPuzzle::Fill) is tested and measured against, and the
// two must end with the same grid, the same use counts and the same failure events. It keeps
// its own recursion and its own masks, so it shares with the indexed filler only the slot-choice
// rule and the grid's placement operations.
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
  bool FindLeastFreeCell(TPoint& pos, int& ix) const;
  bool HasBlockedCells() const;
  bool HasSolution(TPoint cp, const TCrossWord* cw) const;

  TPuzzle& FPuzzle;
  bool FDoContinue = true;
};
