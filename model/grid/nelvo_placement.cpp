// Slots: where a clue entry's answer runs, the mask of the letters it holds, and writing a word
// into it and taking it out again. The filler and the manual state are built from these.
#include <algorithm>

#include "nelvo_letters.h"
#include "nelvo_puzzle.h"

namespace {

// What the mask holds for a cell of a slot that lies outside the field (only a hand-edited file
// makes such a slot): two characters, so no letter of any word equals it and no word fits.
const std::u16string kOffFieldMark = u"\xFFFF\xFFFF";

TPoint Advance(TPoint p, TPoint step) {
  return {p.X + step.X, p.Y + step.Y};
}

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
  wm.assign(std::max(cw->NumCells, 0), std::u16string());
  TPoint p = cpos;
  const TPoint step = MakeDPos(cw->Direction, p);
  for (auto& element : wm) {
    const TCell* cell = GetCells(p.X, p.Y);
    element = cell != nullptr ? cell->CellChar() : kOffFieldMark;
    p = Advance(p, step);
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

  const std::u16string s = cwsrc->Solution;
  TPoint p = cpos;
  const TPoint step = MakeDPos(cw->Direction, p);
  for (size_t i = 0; i < s.size();) {
    TCell* cell = GetCells(p.X, p.Y);
    if (cell == nullptr) {
      // Cut off at the edge: the word does not count as placed.
      return;
    }
    const size_t len = IsIJAt(s, i) ? 2 : 1;
    cell->SetCellChar(s.substr(i, len));
    i += len;
    p = Advance(p, step);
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

  TPoint p = cpos;
  const TPoint step = MakeDPos(cw->Direction, p);
  for (const auto& letter : wm) {
    if (TCell* cell = GetCells(p.X, p.Y)) {
      cell->SetCellChar(letter);
    }
    p = Advance(p, step);
  }
}

bool TPuzzle::HasSolution(TPoint cp, int ix) const {
  const TCell* cell = GetCells(cp.X, cp.Y);
  const TCrossWord* cw = cell != nullptr ? cell->GetCrossWord(ix) : nullptr;
  return cw != nullptr && HasFittingWord(WordIndex(), cp, cw);
}
