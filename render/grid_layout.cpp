/*
 * Turns a drawing rectangle into the puzzle's stored layout (field rectangle, cell size, clue and
 * letter font sizes) and derives pixel geometry back from it. DoResize writes the layout, and
 * GridRect, CellRect and HitCell read it, so hit-testing follows the last resize. GetGridLayout
 * and SetGridLayout copy the four fields as one value, which TGridLayoutRecall uses to restore
 * them.
 */
#include "grid_layout.h"

#include <algorithm>

#include "rounding.h"

TGridLayout GetGridLayout(const TPuzzle& puzzle) {
  return {puzzle.FieldRect(), puzzle.CellSize(), puzzle.CrossTextFontSize(),
          puzzle.TextCellFontSize()};
}

void SetGridLayout(TPuzzle& puzzle, const TGridLayout& layout) {
  puzzle.SetFieldRect(layout.FRect);
  puzzle.SetCellSize(layout.FCellSize);
  puzzle.SetCrossTextFontSize(layout.FCrossFntSz);
  puzzle.SetTextCellFontSize(layout.FTextFntSz);
}

void DoResize(TPuzzle& puzzle, TCanvas& cv, TRect r) {
  puzzle.SetFieldRect(r);
  const int w = puzzle.FieldWidth();
  const int h = puzzle.FieldHeight();
  if (w <= 0 || h <= 0) {
    puzzle.SetCellSize(0);
  } else {
    // The tighter dimension wins: a 300 × 200 rectangle for a field 10 wide and 8 high gives
    // min(200 / 8, 300 / 10) = 25.
    puzzle.SetCellSize(std::min(double(r.Bottom - r.Top) / h, double(r.Right - r.Left) / w));
  }
  // Must follow SetCellSize, since the font sizes are derived from the new cell size.
  SetFontSizes(puzzle, cv);
}

TRect WindowFieldRect(TRect area) {
  constexpr int kInset = 10;
  return {area.Left + kInset, area.Top + kInset, area.Right - kInset, area.Bottom - kInset};
}

TRect GridRect(const TPuzzle& puzzle) {
  const TRect fr = puzzle.FieldRect();
  const double cs = puzzle.CellSize();
  return {fr.Left, fr.Top, fr.Left + Round(puzzle.FieldWidth() * cs),
          fr.Top + Round(puzzle.FieldHeight() * cs)};
}

TRect CellRect(const TPuzzle& puzzle, TPoint cell) {
  const TRect fr = puzzle.FieldRect();
  const double cs = puzzle.CellSize();
  return {Round(fr.Left + cell.X * cs), Round(fr.Top + cell.Y * cs),
          Round(fr.Left + (cell.X + 1) * cs), Round(fr.Top + (cell.Y + 1) * cs)};
}

void SetFontSizes(TPuzzle& puzzle, TCanvas& cv) {
  TFontRecall saved(cv);
  // Worked number, cell size 40: Round(38) / 8 = 4 pixels for clues (integer division) and 32
  // pixels for letters. Each size is stored as the canvas reports it in points.
  cv.SetFontHeight(-(Round(puzzle.CellSize() * 0.95) / 8));
  puzzle.SetCrossTextFontSize(cv.FontSize());
  cv.SetFontHeight(-Round(puzzle.CellSize() * 0.8));
  puzzle.SetTextCellFontSize(cv.FontSize());
}

int EntryCount(const TCell& cell) {
  return cell.CrossWords ? cell.CrossWords->Count() : 0;
}

TCell* HitCell(TPuzzle& puzzle, TPoint pixelPos, TPoint& cellPos, int& ix) {
  ix = -1;
  const double cs = puzzle.CellSize();
  const TRect fr = puzzle.FieldRect();
  // Written as !(cs > 0) so a NaN cell size is also rejected.
  if (!(cs > 0)) {
    // No layout yet: nothing can be under the pixel.
    cellPos = {-1, -1};
    return nullptr;
  }
  cellPos.X = Trunc((pixelPos.X - fr.Left) / cs);
  cellPos.Y = Trunc((pixelPos.Y - fr.Top) / cs);
  if (cellPos.X < 0 || cellPos.X >= puzzle.FieldWidth() || cellPos.Y < 0 ||
      cellPos.Y >= puzzle.FieldHeight()) {
    return nullptr;
  }
  TCell* cell = puzzle.Cells(cellPos.X, cellPos.Y);
  // For a null or letter cell, ix stays -1.
  if (cell == nullptr || EntryCount(*cell) == 0) {
    return cell;
  }
  ix = 0;
  // Measured from the cell's rounded top: with cs = 30 and the top at 100, pixel y 116 gives 16 >
  // 15, so entry 1, while y 115 stays on entry 0.
  if (EntryCount(*cell) > 1 && pixelPos.Y - Round(fr.Top + cellPos.Y * cs) > Round(cs / 2)) {
    ix = 1;
  }
  return cell;
}
