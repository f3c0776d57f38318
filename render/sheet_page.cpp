#include "sheet_page.h"

#include <algorithm>
#include <vector>

#include "grid_layout.h"
#include "nelvo_solution_word.h"
#include "print_layout.h"
#include "rounding.h"
#include "text_fit.h"
#include "text_in_rect.h"

namespace {

// One line of the heading or footer as it is set: its text, letter height in pixels and weight.
struct TSetLine {
  std::u16string Text;
  int Height = 0;
  bool Bold = false;
};

using TSetLines = std::vector<TSetLine>;

// The smallest letters of the heading and footer: six points.
int SmallestHeight(TCanvas& cv) {
  return std::max(1, MulDivRound(6, cv.PixelsPerInch(), 72));
}

// `text` as large as `height` allows and no wider than `width`: the letters shrink down to six
// points, and a text still too wide breaks between its words.
void SetLine(TCanvas& cv, const std::u16string& raw, int height, bool bold, int width,
             TSetLines& out) {
  const std::u16string text = DrawableText(raw);
  if (text.empty()) {
    return;
  }
  TFontRecall saved(cv);
  cv.SetFontBold(bold);
  const int smallest = std::min(height, SmallestHeight(cv));
  int h = height;
  cv.SetFontHeight(-h);
  while (h > smallest && cv.TextWidth(text) > width) {
    h = std::max(smallest, h * 9 / 10);
    cv.SetFontHeight(-h);
  }
  for (std::u16string& line : SplitText(cv, text, {0, 0, width, 0})) {
    out.push_back({std::move(line), h, bold});
  }
}

int BlockHeight(const TSetLines& lines) {
  int total = 0;
  for (const TSetLine& line : lines) {
    total += line.Height * 5 / 4;
  }
  return total;
}

void DrawLines(TCanvas& cv, const TSetLines& lines, TRect area, int top) {
  TFontRecall saved(cv);
  cv.SetFontColor(0);
  cv.SetBrushStyle(bsClear);
  for (const TSetLine& line : lines) {
    cv.SetFontHeight(-line.Height);
    cv.SetFontBold(line.Bold);
    const int step = line.Height * 5 / 4;
    DrawTextInRect(cv, line.Text, {area.Left, top, area.Right, top + step});
    top += step;
  }
  cv.SetBrushStyle(bsSolid);
}

TSetLines HeadingLines(TCanvas& cv, const TSheetPage& sheet, TRect area) {
  // The title's letters are a thirty-sixth of the printable height high, the rest smaller.
  const int title = std::max(1, area.Height() / 36);
  const int small = std::max(1, title * 2 / 3);
  TSetLines lines;
  if (sheet.Solution) {
    SetLine(cv, u"Solution", title, true, area.Width(), lines);
  }
  SetLine(cv, sheet.Title, title, true, area.Width(), lines);
  SetLine(cv, sheet.Author, small, false, area.Width(), lines);
  SetLine(cv, sheet.Line, small, false, area.Width(), lines);
  return lines;
}

// The outer frame: a line about 1.2 points wide centred on the grid's edge.
void DrawFrame(TPuzzle& puzzle, TCanvas& cv) {
  const TRect grid = GridRect(puzzle);
  cv.SetPenColor(puzzle.LineColor());
  cv.SetPenStyle(psSolid);
  cv.SetPenWidth(std::max(2, MulDivRound(12, cv.PixelsPerInch(), 720)));
  cv.MoveTo(grid.Left, grid.Top);
  cv.LineTo(grid.Right, grid.Top);
  cv.LineTo(grid.Right, grid.Bottom);
  cv.LineTo(grid.Left, grid.Bottom);
  cv.LineTo(grid.Left, grid.Top);
  cv.SetPenWidth(1);
}

// The solution word's boxes, each as large as a cell (or smaller, to fit the width), centred
// under the grid, `gap` below it: the number in the corner, the letter the cell holds.
void DrawWordBoxes(TPuzzle& puzzle, TCanvas& cv, const std::vector<TPoint>& word, int side,
                   int top) {
  const TRect grid = GridRect(puzzle);
  int x = grid.Left + (grid.Right - grid.Left - side * static_cast<int>(word.size())) / 2;
  TFontRecall saved(cv);
  cv.SetPenColor(puzzle.LineColor());
  cv.SetPenStyle(psSolid);
  cv.SetPenWidth(1);
  cv.SetFontHeight(-std::max(1, side * 4 / 5));
  cv.SetFontBold(false);
  cv.SetFontColor(0);
  for (size_t i = 0; i < word.size(); ++i, x += side) {
    cv.SetBrushStyle(bsSolid);
    cv.SetBrushColor(0xFFFFFF);
    cv.Rectangle(x, top, x + side + 1, top + side + 1);
    cv.SetBrushStyle(bsClear);
    const std::u16string letter = DrawableText(puzzle.Cells(word[i].X, word[i].Y)->CellChar());
    DrawTextInRect(cv, letter, {x, top, x + side, top + side});
    DrawSolutionNumber(cv, static_cast<int>(i) + 1, x, top, side);
  }
  cv.SetBrushStyle(bsSolid);
}

}  // namespace

void PrintSheet(TPuzzle& puzzle, TCanvas& cv, TRect page, const TSheetPage& sheet) {
  TGridLayoutRecall screenLayout(puzzle);
  const TRect area = PrintMarginRect(page);
  const TSetLines heading = HeadingLines(cv, sheet, area);
  TSetLines footer;
  SetLine(cv, sheet.Copyright, std::max(1, area.Height() / 70), false, area.Width(), footer);
  const int headingHeight = BlockHeight(heading) + (heading.empty() ? 0 : area.Height() / 60);
  const int footerHeight = BlockHeight(footer) + (footer.empty() ? 0 : area.Height() / 60);

  const std::vector<TPoint> word =
      sheet.SolutionWord ? SolutionWordCells(puzzle) : std::vector<TPoint>();
  // The word's boxes are at most a fifteenth of the height high, and no wider than the page
  // allows; a gap of half a box sets them off from the grid.
  int boxSide = word.empty() ? 0
                             : std::min(area.Height() / 15,
                                        area.Width() / static_cast<int>(word.size()));
  const int wordHeight = boxSide * 3 / 2;

  const int gridSpace = area.Height() - headingHeight - footerHeight - wordHeight;
  DoResize(puzzle, cv, {area.Left, area.Top, area.Right, area.Top + std::max(1, gridSpace)});
  const int gridWidth = Round(puzzle.FieldWidth() * puzzle.CellSize());
  const int gridHeight = Round(puzzle.FieldHeight() * puzzle.CellSize());
  boxSide = std::min(boxSide, Round(puzzle.CellSize()));
  // The heading, the grid and the word as one block, centred; the grid keeps its cell size.
  const int left = area.Left + (area.Width() - gridWidth) / 2;
  const int top = area.Top + (gridSpace - gridHeight) / 2;
  DrawLines(cv, heading, area, top);
  DrawLines(cv, footer, area, area.Bottom - BlockHeight(footer));
  const int gridTop = top + headingHeight;
  DoResize(puzzle, cv, {left, gridTop, left + gridWidth, gridTop + gridHeight});
  Draw(puzzle, cv, sheet.Drawing);
  DrawFrame(puzzle, cv);
  if (!word.empty()) {
    DrawWordBoxes(puzzle, cv, word, boxSide, gridTop + gridHeight + boxSide / 2);
  }
}

bool LargerTurned(int fieldWidth, int fieldHeight, double pageWidth, double pageHeight) {
  if (fieldWidth <= 0 || fieldHeight <= 0) {
    return false;
  }
  const double asIs = std::min(pageWidth / fieldWidth, pageHeight / fieldHeight);
  const double turned = std::min(pageHeight / fieldWidth, pageWidth / fieldHeight);
  return turned > asIs;
}
