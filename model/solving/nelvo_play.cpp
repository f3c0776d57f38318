// Play and check: selecting an answer run, typing into it (an I followed by a J becomes the one
// letter IJ), moving along it, jumping between clue cells, and marking answers right or wrong.
#include "nelvo_clue_entries.h"
#include "nelvo_entry_cells.h"
#include "nelvo_letters.h"
#include "nelvo_puzzle.h"

namespace {

// The pending I of typing: "I" while the last key typed was an I that a J may still turn into
// IJ. One for the whole program, as the keyboard is.
std::u16string PendingI;

bool IsLetterCell(const TCell* cell) {
  return cell != nullptr && cell->CellType() == ct_text;
}

bool IsSelected(const TCell* cell) {
  return cell != nullptr && cell->CellState() == cs_selected;
}

}  // namespace

void ClearPendingI() {
  PendingI.clear();
}

void TPuzzle::PlayCell(TPoint cp, int ix) {
  TCell* cell = GetCells(cp.X, cp.Y);
  if (cell == nullptr) {
    return;
  }
  if (cell->CellType() == ct_cross) {
    ClearSelection();
    SelectCrossWord(cp, ix);
    return;
  }
  if (cell->CellState() != cs_selected) {
    ClearSelection();
  }
  cell->SetCellState(cs_selected);
  SetCurCell(cp);
}

void TPuzzle::SelectCrossWord(TPoint cpos, int ix) {
  const TCell* cell = GetCells(cpos.X, cpos.Y);
  const TCrossWord* cw = cell != nullptr ? cell->GetCrossWord(ix) : nullptr;
  if (cw == nullptr) {
    return;
  }
  const TCellRun cells = EntryCells(*this, cpos, *cw);
  MakeDPos(cw->Direction, cpos);
  SetCurCell(cpos);
  for (TPoint p : cells) {
    GetCells(p.X, p.Y)->SetCellState(cs_selected);
  }
}

void TPuzzle::SetCurCellContent(const std::u16string& key) {
  std::u16string s = key;
  if (PendingI == u"I" && s != u"J") {
    // The I stays a letter of its own; typing moves on before this key is written.
    NextSelectedCell();
  }
  if (s == u"I") {
    PendingI = u"I";
  } else {
    if (s == u"J" && PendingI == u"I") {
      s = u"IJ";
    }
    PendingI.clear();
  }
  if (s == u" ") {
    s.clear();
  }
  if (TCell* cell = GetCells(FCurCell.X, FCurCell.Y)) {
    cell->SetCellChar(s);
  }
  if (s != u"I") {
    NextSelectedCell();
  }
}

void TPuzzle::NextSelectedCell() {
  TPoint p = FCurCell;
  if (IsSelected(GetCells(p.X + 1, p.Y))) {
    p.X += 1;
  } else if (IsSelected(GetCells(p.X, p.Y + 1))) {
    p.Y += 1;
  }
  SetCurCell(p);
}

bool TPuzzle::PrevSelectedCell() {
  TPoint p = FCurCell;
  bool moved = true;
  if (IsSelected(GetCells(p.X - 1, p.Y))) {
    p.X -= 1;
  } else if (IsSelected(GetCells(p.X, p.Y - 1))) {
    p.Y -= 1;
  } else {
    moved = false;
  }
  SetCurCell(p);
  return moved;
}

bool TPuzzle::FindNextCrossWord(int& x, int& y) const {
  const int startX = x;
  const int startY = y;
  while (IsLetterCell(GetCells(x, y))) {
    if (++x >= FieldWidth()) {
      x = 0;
      if (++y >= FieldHeight()) {
        y = 0;
      }
    }
    if (x == startX && y == startY) {
      break;
    }
  }
  return LegalPosition({x, y});
}

bool TPuzzle::FindPrevCrossWord(int& x, int& y) const {
  const int startX = x;
  const int startY = y;
  while (IsLetterCell(GetCells(x, y))) {
    if (--x < 0) {
      x = FieldWidth() - 1;
      if (--y < 0) {
        y = FieldHeight() - 1;
      }
    }
    if (x == startX && y == startY) {
      break;
    }
  }
  return LegalPosition({x, y});
}

void TPuzzle::ClearCellContent(TPoint cp) {
  if (TCell* cell = GetCells(cp.X, cp.Y)) {
    cell->SetCellChar(u"");
  }
}

void TPuzzle::Check() {
  TLongStringArray letters;
  ForEachClueEntry(*this, TScanOrder::RowsFirst, [&](TPoint pos, int, const TCrossWord* cw) {
    SplitLetters(cw->Solution, letters);
    const TCellRun cells = EntryCells(*this, pos, *cw);
    for (int i = 0; i < cells.size(); ++i) {
      TCell* cell = GetCells(cells[i].X, cells[i].Y);
      const bool right = !cell->CellChar().empty() && i < static_cast<int>(letters.size()) &&
                         cell->CellChar() == letters[i];
      cell->SetCellState(right ? cs_ok : cs_error);
    }
  });
}
