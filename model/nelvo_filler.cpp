// The automatic filler: a deterministic depth-first search on the grid itself. Each level
// chooses one unfilled slot, tries its candidates in description order, looks ahead after each
// placement whether every other unfilled slot can still be filled, and goes one level deeper.
//
// The run state (whether to go on, the failure event) stays in Fill, FillPuzzle, FillLevel and
// RaiseFailure; the search steps (choose a slot, take its mask and candidates, place, look
// ahead, undo) are TFillSearch's, on the word list's index. FindLeastFreeCell and FillCell
// stay in their plain form for the window and the tests; they give what the steps give.
#include "nelvo_fill_search.h"
#include "nelvo_puzzle.h"
#include "nelvo_word_index.h"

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

TWordIndex& TPuzzle::WordIndex() const {
  if (!FWordIndex) {
    FWordIndex = std::make_shared<TWordIndex>();
  }
  FWordIndex->Sync(*FCWList);
  return *FWordIndex;
}

bool TPuzzle::HasFittingWord(TWordIndex& index, TPoint cp, const TCrossWord* cw) const {
  TLongStringArray wm;
  MakeWordMask(cp, cw, wm);
  const TWordIndex::TGroup* group = index.GroupFor(static_cast<int>(wm.size()));
  if (group == nullptr) {
    return false;
  }
  std::vector<TWordIndex::TLetterId> mask;
  mask.reserve(wm.size());
  for (const auto& letter : wm) {
    mask.push_back(index.IdOf(letter));
  }
  int witness = -1;
  return TWordIndex::FindFitting(*group, mask, witness);
}

// Columns outer, rows inner.
bool TPuzzle::HasBlockedCells() const {
  TWordIndex& index = WordIndex();
  for (int col = 0; col < FieldWidth(); ++col) {
    for (int row = 0; row < FieldHeight(); ++row) {
      const TCell* cell = FField[row][col];
      if (cell->CellType() != ct_cross) {
        continue;
      }
      for (int k = 0; k < cell->CrossWords->Count(); ++k) {
        const TCrossWord* cw = cell->GetCrossWord(k);
        if (cw->usedcount == 0 && !HasFittingWord(index, {col, row}, cw)) {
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

// The levels below the top are FillLevel's; the indent has no effect.
bool TPuzzle::FillPuzzle(const std::u16string& /*indent*/) {
  if (!FDoContinue) {
    return false;
  }
  TFillSearch search(*this, WordIndex());
  return FillLevel(search);
}

bool TPuzzle::FillLevel(TFillSearch& search) {
  if (!FDoContinue) {
    return false;
  }
  TFillSearch::TLevel level;
  if (!search.OpenLevel(level)) {
    return true;  // nothing left that qualifies: the grid counts as full
  }
  bool success = false;
  while (!success && FDoContinue && search.NextCandidate(level)) {
    search.Place(level);
    success = !search.HasBlockedSlot() && FillLevel(search);
    if (!success && FDoContinue) {
      // The event sees the failed attempt still in place; it is undone whatever the answer.
      RaiseFailure();
      search.Undo(level);
    }
  }
  return success;
}
