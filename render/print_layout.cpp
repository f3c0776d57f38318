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
  TRect area = PrintMarginRect(page);
  if (!heading.empty()) {
    const int letterHeight = HeadingLetterHeight(area);
    const int band = 2 * letterHeight;
    DrawHeading(cv, heading, {area.Left, area.Top, area.Right, area.Top + band}, letterHeight);
    area.Top += band;
  }
  DoResize(puzzle, cv, area);
  // The same rectangle moved by half the room the grid leaves: the cell size stays.
  const int dx = (area.Width() - Round(puzzle.FieldWidth() * puzzle.CellSize())) / 2;
  const int dy = (area.Height() - Round(puzzle.FieldHeight() * puzzle.CellSize())) / 2;
  DoResize(puzzle, cv, {area.Left + dx, area.Top + dy, area.Right + dx, area.Bottom + dy});
  Draw(puzzle, cv);
}
