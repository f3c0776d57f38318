// Slots: where a clue entry's answer runs, the mask of the letters it holds, and writing a word
// into it and taking it out again. The filler and the manual state are built from these.
#include <algorithm>

#include "nelvo_entry_cells.h"
#include "nelvo_letters.h"
#include "nelvo_puzzle.h"

namespace {

// What the mask holds for a cell of a slot that lies outside the field (only a hand-edited file
// makes such a slot): two characters, so no letter of any word equals it and no word fits.
const std::u16string kOffFieldMark = u"\xFFFF\xFFFF";

}  // namespace

TPoint TPuzzle::MakeDPos(TDirectionType dt, TPoint& cpos) const {
  switch (dt) {
    case dt_right:
      cpos.X += 1;
      return {1, 0};
    case dt_down:
      cpos.Y += 1;
      return {0, 1};
    case dt_rightdown:
      cpos.X += 1;
      return {0, 1};
    case dt_downright:
      cpos.Y += 1;
      return {1, 0};
  }
  return {0, 0};
}

bool TPuzzle::MakeWordMask(TPoint cpos, const TCrossWord* cw, TLongStringArray& wm) const {
  wm.assign(std::max(cw->NumCells, 0), kOffFieldMark);
  const TCellRun cells = EntryCells(*this, cpos, *cw);
  for (int i = 0; i < cells.size(); ++i) {
    wm[i] = GetCells(cells[i].X, cells[i].Y)->CellChar();
  }
  return false;
}

int TPuzzle::FreeSpaces(const TLongStringArray& wm) const {
  return static_cast<int>(
      std::count_if(wm.begin(), wm.end(), [](const std::u16string& e) { return e.empty(); }));
}

TCrossWord* TPuzzle::FittingWord(const TLongStringArray& wordmask) {
  TCrossWord* w = FCWList->MatchWord(wordmask);
  FCWList->SortCrossWords();
  return w;
}

void TPuzzle::FillSolution(TPoint cpos, TCrossWord* cw, TCrossWord* cwsrc) {
  if (!LegalPosition(cpos)) {
    return;
  }
  cw->Description = cwsrc->Description;
  cw->Solution = cwsrc->Solution;
  cw->usedcount = 1;

  // As many cells as the solution has letters, which may differ from the entry's length for a
  // word made by hand.
  TLongStringArray letters;
  SplitLetters(cwsrc->Solution, letters);
  const TCellRun cells = RunCells(*this, cpos, cw->Direction, static_cast<int>(letters.size()));
  for (int i = 0; i < cells.size(); ++i) {
    GetCells(cells[i].X, cells[i].Y)->SetCellChar(letters[i]);
  }
  if (cells.size() < static_cast<int>(letters.size())) {
    // Cut off at the edge: the word does not count as placed.
    return;
  }
  cwsrc->usedcount += 1;
}

void TPuzzle::ClearSolution(TPoint cpos, TCrossWord* cw, const TLongStringArray& wm) {
  if (!LegalPosition(cpos)) {
    return;
  }
  cw->Description.clear();
  cw->Solution.clear();
  cw->usedcount = 0;

  const TCellRun cells = RunCells(*this, cpos, cw->Direction, static_cast<int>(wm.size()));
  for (int i = 0; i < cells.size(); ++i) {
    GetCells(cells[i].X, cells[i].Y)->SetCellChar(wm[i]);
  }
}

bool TPuzzle::HasSolution(TPoint cp, int ix) const {
  const TCell* cell = GetCells(cp.X, cp.Y);
  const TCrossWord* cw = cell != nullptr ? cell->GetCrossWord(ix) : nullptr;
  return cw != nullptr && HasFittingWord(WordIndex(), cp, cw);
}
