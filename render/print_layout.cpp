#include "print_layout.h"

#include <algorithm>

#include "grid_draw.h"
#include "grid_layout.h"
#include "rounding.h"
#include "text_in_rect.h"

TRect PrintMarginRect(TRect page) {
  const int mx = (page.Right - page.Left) / 20;
  const int my = (page.Bottom - page.Top) / 20;
  return {page.Left + mx, page.Top + my, page.Right - mx, page.Bottom - my};
}

void PrintPuzzle(TPuzzle& puzzle, TCanvas& cv, TRect page) {
  TGridLayoutRecall screenLayout(puzzle);
  DoResize(puzzle, cv, PrintMarginRect(page));
  Draw(puzzle, cv);
}

namespace {

// The heading's letters are a fortieth of the printable height high; its band is twice that.
int HeadingLetterHeight(TRect area) {
  return std::max(1, area.Height() / 40);
}

void DrawHeading(TCanvas& cv, const std::u16string& heading, TRect band, int letterHeight) {
  TFontRecall savedFont(cv);
  cv.SetFontHeight(-letterHeight);
  cv.SetFontColor(0);
  cv.SetFontBold(true);
  cv.SetBrushStyle(bsClear);
  DrawTextInRect(cv, heading, band);
  cv.SetBrushStyle(bsSolid);
}

}  // namespace

void PrintSheet(TPuzzle& puzzle, TCanvas& cv, TRect page, const std::u16string& heading) {
  TGridLayoutRecall screenLayout(puzzle);
  const TRect area = PrintMarginRect(page);
  const int letterHeight = heading.empty() ? 0 : HeadingLetterHeight(area);
  const int band = 2 * letterHeight;
  DoResize(puzzle, cv, {area.Left, area.Top + band, area.Right, area.Bottom});
  // The heading and the grid as one block, centred; the grid keeps its cell size.
  const int left =
      area.Left + (area.Width() - Round(puzzle.FieldWidth() * puzzle.CellSize())) / 2;
  const int top =
      area.Top + (area.Height() - band - Round(puzzle.FieldHeight() * puzzle.CellSize())) / 2;
  if (band > 0) {
    DrawHeading(cv, heading, {area.Left, top, area.Right, top + band}, letterHeight);
  }
  DoResize(puzzle, cv, {left, top + band, left + area.Width(), top + area.Height()});
  Draw(puzzle, cv);
}
