// The automatic filler: a deterministic depth-first search on the grid itself. Each level
// chooses one unfilled slot, tries its candidates in description order, looks ahead after each
// placement whether every other unfilled slot can still be filled, and goes one level deeper.
//
// The run state (whether to go on, the failure event) stays in Fill, FillPuzzle and
// RaiseFailure; the search steps (choose a slot, take its mask and candidates, place, look
// ahead, undo) are the small functions below, each usable on its own.
#include <memory>

#include "nelvo_puzzle.h"

namespace {

// A slot with more free cells than this is never chosen.
constexpr int kMaxFreeForChoice = 100;

// What one level of the search holds: its slot, the slot's mask before anything was tried,
// and the candidates still to try (a view of the word list).
struct TFillLevel {
  TPoint Pos;
  int Ix = 0;
  TCrossWord* Entry = nullptr;
  TLongStringArray Mask;
  std::unique_ptr<TCrossWordList> Candidates;
};

}  // namespace

bool TPuzzle::Fill(bool doclear) {
  if (doclear) {
    ClearField();
  }
  FDoContinue = true;
  return FillPuzzle(u"");
}

// The choice is sequential: a slot replaces the one chosen so far only when it has no more
// free cells and is strictly longer, so it is not always the slot with the fewest free cells.
bool TPuzzle::FindLeastFreeCell(int& x, int& y, int& ix) const {
  int bestFree = kMaxFreeForChoice;
  int bestLength = -1;
  bool found = false;
  TLongStringArray wm;
  for (int row = 0; row < FieldHeight(); ++row) {
    for (int col = 0; col < FieldWidth(); ++col) {
      const TCell* cell = FField[row][col];
      if (cell->CellType() != ct_cross) {
        continue;
      }
      for (int k = 0; k < cell->CrossWords->Count(); ++k) {
        const TCrossWord* cw = cell->GetCrossWord(k);
        if (cw->usedcount != 0) {
          continue;
        }
        MakeWordMask({col, row}, cw, wm);
        const int length = static_cast<int>(wm.size());
        const int free = FreeSpaces(wm);
        if (free <= bestFree && length > bestLength) {
          x = col;
          y = row;
          ix = k;
          bestFree = free;
          bestLength = length;
          found = true;
        }
      }
    }
  }
  return found;
}

TCrossWordList* TPuzzle::FillCell(TPoint cp, int ix) const {
  const TCell* cell = GetCells(cp.X, cp.Y);
  const TCrossWord* cw = cell != nullptr ? cell->GetCrossWord(ix) : nullptr;
  if (cw == nullptr) {
    return nullptr;
  }
  TLongStringArray wm;
  MakeWordMask(cp, cw, wm);
  return FCWList->MatchWords(wm);
}

// Columns outer, rows inner.
bool TPuzzle::HasBlockedCells() const {
  for (int col = 0; col < FieldWidth(); ++col) {
    for (int row = 0; row < FieldHeight(); ++row) {
      const TCell* cell = FField[row][col];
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

void TPuzzle::RaiseFailure() {
  if (OnFailure) {
    OnFailure(this, FDoContinue);
  }
}

bool TPuzzle::FillPuzzle(const std::u16string& indent) {
  if (!FDoContinue) {
    return false;
  }
  TFillLevel level;
  if (!FindLeastFreeCell(level.Pos.X, level.Pos.Y, level.Ix)) {
    return true;  // nothing left that qualifies: the grid counts as full
  }
  level.Entry = FField[level.Pos.Y][level.Pos.X]->GetCrossWord(level.Ix);
  MakeWordMask(level.Pos, level.Entry, level.Mask);
  level.Candidates.reset(FCWList->MatchWords(level.Mask));

  bool success = false;
  while (level.Candidates->Count() > 0 && !success && FDoContinue) {
    TCrossWord* w = level.Candidates->GetCrossWord(0);
    FillSolution(level.Pos, level.Entry, w);
    success = !HasBlockedCells() && FillPuzzle(indent + u" ");
    if (!success && FDoContinue) {
      // The event sees the failed attempt still in place; it is undone whatever the answer.
      RaiseFailure();
      ClearSolution(level.Pos, level.Entry, level.Mask);
      w->usedcount = 0;
      level.Candidates->RemoveSolution(w->Solution);
    }
  }
  return success;
}
