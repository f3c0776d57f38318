/*
 * Fills the grid by depth-first backtracking: each step takes the entry FindLeastFreeCell picks,
 * tries its matching words in list order and recurses. FDoContinue, cleared through OnFailure,
 * stops the whole search.
 */
#include "nelvo_fill_reference.h"

#include <memory>

bool TFillReference::Fill(bool doclear) {
  if (doclear) {
    FPuzzle.ClearField();
  }
  FDoContinue = true;
  return FillPuzzle();
}

bool TFillReference::FillPuzzle() {
  if (!FDoContinue) {
    return false;
  }
  TPoint pos;
  int ix = 0;
  if (!FPuzzle.FindLeastFreeCell(pos.X, pos.Y, ix)) {
    // When FindLeastFreeCell finds no entry, this branch counts as success.
    return true;
  }
  TCrossWord* cw = FPuzzle.GetCells(pos.X, pos.Y)->GetCrossWord(ix);
  TLongStringArray wm;
  FPuzzle.MakeWordMask(pos, cw, wm);
  std::unique_ptr<TCrossWordList> candidates(FPuzzle.CWList()->MatchWords(wm));

  bool success = false;
  while (candidates->Count() > 0 && !success && FDoContinue) {
    TCrossWord* w = candidates->GetCrossWord(0);
    FPuzzle.FillSolution(pos, cw, w);
    // A word is kept only if no entry with usedcount 0 is left without a matching word and the
    // rest fills after it.
    success = !HasBlockedCells() && FillPuzzle();
    if (!success && FDoContinue) {
      if (FPuzzle.OnFailure) {
        FPuzzle.OnFailure(&FPuzzle, FDoContinue);
      }
      FPuzzle.ClearSolution(pos, cw, wm);
      // The placement is undone, the word's usedcount reset and every candidate with that solution
      // removed, so the next pass tries the next word.
      w->usedcount = 0;
      candidates->RemoveSolution(w->Solution);
    }
  }
  return success;
}

bool TFillReference::HasBlockedCells() const {
  for (int col = 0; col < FPuzzle.FieldWidth(); ++col) {
    for (int row = 0; row < FPuzzle.FieldHeight(); ++row) {
      const TCell* cell = FPuzzle.GetCells(col, row);
      if (cell->CellType() != ct_cross) {
        continue;
      }
      for (int k = 0; k < cell->CrossWords->Count(); ++k) {
        if (cell->GetCrossWord(k)->usedcount == 0 && !HasSolution({col, row}, k)) {
          return true;
        }
      }
    }
  }
  return false;
}

bool TFillReference::HasSolution(TPoint cp, int ix) const {
  TLongStringArray wm;
  FPuzzle.MakeWordMask(cp, FPuzzle.GetCells(cp.X, cp.Y)->GetCrossWord(ix), wm);
  std::unique_ptr<TCrossWordList> candidates(FPuzzle.CWList()->MatchWords(wm));
  return candidates->Count() > 0;
}
