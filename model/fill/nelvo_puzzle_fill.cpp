// TPuzzle's operations of the automatic filler. The run itself is TFiller's and the search
// steps TFillSearch's; these operations are their entry points for the window, the command line
// and the word picker.
#include "nelvo_clue_entries.h"
#include "nelvo_fill_search.h"
#include "nelvo_filler.h"
#include "nelvo_puzzle.h"
#include "nelvo_word_index.h"

TWordIndex& TPuzzle::PrepareFill(bool doclear) {
  if (doclear) {
    ClearField();
  }
  return WordIndex();
}

bool TPuzzle::Fill(bool doclear) {
  TFiller filler(*this);
  filler.OnFailure = OnFailure;
  const bool filled = filler.Run(doclear);
  FDoContinue = filler.DoContinue();
  return filled;
}

// Runs the whole search from the grid as it is; the indent has no effect.
bool TPuzzle::FillPuzzle(const std::u16string& /*indent*/) {
  if (!FDoContinue) {
    return false;
  }
  TFiller filler(*this);
  filler.OnFailure = OnFailure;
  const bool filled = filler.Search();
  FDoContinue = filler.DoContinue();
  return filled;
}

bool TPuzzle::FindLeastFreeCell(int& x, int& y, int& ix) {
  TFillSearch search(*this, WordIndex());
  TPoint pos;
  if (!search.NextSlot(pos, ix)) {
    return false;
  }
  x = pos.X;
  y = pos.Y;
  return true;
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
    FWordIndex = std::make_unique<TWordIndex>();
  }
  FWordIndex->Sync(*FCWList);
  return *FWordIndex;
}

bool TPuzzle::HasFittingWord(TWordIndex& index, TPoint cp, const TCrossWord* cw) const {
  TLongStringArray wm;
  MakeWordMask(cp, cw, wm);
  std::vector<TWordIndex::TLetterId> mask;
  mask.reserve(wm.size());
  for (const auto& letter : wm) {
    mask.push_back(index.IdOf(letter));
  }
  int witness = -1;
  return !TFillSearch::NoFreeWordFits(index.GroupFor(static_cast<int>(wm.size())), mask, witness);
}

bool TPuzzle::HasBlockedCells() {
  TFillSearch search(*this, WordIndex());
  return search.HasBlockedSlot();
}
