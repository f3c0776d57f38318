/*
 * Fills the grid by depth-first backtracking. It picks the unused entry that TSlotChoice prefers
 * by free spaces and length, and tries the entry's matching words in list order. After each
 * placement it checks that every unused entry still has a match, then recurses. A failed word is
 * cleared, its use count reset and removed, and the puzzle's OnFailure handler may clear
 * FDoContinue to end the whole search.
 */
#include "nelvo_fill_reference.h"

#include <memory>

#include "nelvo_clue_entries.h"
#include "nelvo_fill_search.h"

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
  // No unused entry is left, so the grid is complete.
  if (!FindLeastFreeCell(pos, ix)) {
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
    // The look-ahead runs first, so a placement that leaves some entry with no match is undone
    // without recursing.
    success = !HasBlockedCells() && FillPuzzle();
    if (!success && FDoContinue) {
      if (FPuzzle.OnFailure) {
        FPuzzle.OnFailure(&FPuzzle, FDoContinue);
      }
      FPuzzle.ClearSolution(pos, cw, wm);
      w->usedcount = 0;
      // Word 0 is removed each round, so the loop walks the list and ends when the list is empty.
      candidates->RemoveSolution(w->Solution);
    }
  }
  return success;
}

bool TFillReference::FindLeastFreeCell(TPoint& pos, int& ix) const {
  TSlotChoice choice;
  bool found = false;
  TLongStringArray wm;
  ForEachClueEntry(FPuzzle, TScanOrder::RowsFirst, [&](TPoint p, int k, const TCrossWord* cw) {
    if (cw->usedcount != 0) {
      return;
    }
    FPuzzle.MakeWordMask(p, cw, wm);
    if (choice.Offer(FPuzzle.FreeSpaces(wm), static_cast<int>(wm.size()))) {
      pos = p;
      ix = k;
      found = true;
    }
  });
  return found;
}

bool TFillReference::HasBlockedCells() const {
  return !ForEachClueEntry(FPuzzle, TScanOrder::ColumnsFirst,
                           [this](TPoint p, int, const TCrossWord* cw) {
                             return cw->usedcount != 0 || HasSolution(p, cw);
                           });
}

bool TFillReference::HasSolution(TPoint cp, const TCrossWord* cw) const {
  TLongStringArray wm;
  FPuzzle.MakeWordMask(cp, cw, wm);
  std::unique_ptr<TCrossWordList> candidates(FPuzzle.CWList()->MatchWords(wm));
  return candidates->Count() > 0;
}
