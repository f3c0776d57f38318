#include "sheet_page.h"

#include <algorithm>
#include <vector>

#include "grid_layout.h"
#include "nelvo_solution_word.h"
#include "print_layout.h"
#include "rounding.h"
#include "solution_word_row.h"
#include "text_fit.h"
#include "text_in_rect.h"

namespace {

// One line of the heading or footer as it is set: its text, letter height in pixels and weight,
// and a second text set to the right of the same line (the compact heading's author and date).
struct TSetLine {
  std::u16string Text;
  int Height = 0;
  bool Bold = false;
  std::u16string Right;
};

using TSetLines = std::vector<TSetLine>;

// At least two em spaces between a line's two parts.
constexpr char16_t kRightPartSpace[] = u"\u2003\u2003";

int PointsToPixels(TCanvas& cv, double points) {
  return std::max(1, static_cast<int>(points * cv.PixelsPerInch() / 72 + 0.5));
}

// The smallest letters of the heading and footer: six points.
int SmallestHeight(TCanvas& cv) {
  return PointsToPixels(cv, 6);
}

// No ink nearer the paper's edge than ten millimetres: printers leave up to about five
// unprinted, and a production desk wants room to trim. The heading and footer may reach into
// the page's margins down to there, the grid never does.
int InkMargin(TCanvas& cv) {
  constexpr double kInkMarginMm = 10;
  return PointsToPixels(cv, kInkMarginMm * 72 / 25.4);
}

// The height at which `text` is no wider than `width`: `height`, or smaller down to six
// points.
int HeightToFit(TCanvas& cv, const std::u16string& text, int height, bool bold, int width) {
  TFontRecall saved(cv);
  cv.SetFontBold(bold);
  const int smallest = std::min(height, SmallestHeight(cv));
  int h = height;
  cv.SetFontHeight(-h);
  while (h > smallest && cv.TextWidth(text) > width) {
    h = std::max(smallest, h * 9 / 10);
    cv.SetFontHeight(-h);
  }
  return h;
}

// `text` as large as `height` allows and no wider than `width`: the letters shrink down to six
// points, and a text still too wide breaks between its words.
void SetLine(TCanvas& cv, const std::u16string& raw, int height, bool bold, int width,
             TSetLines& out) {
  const std::u16string text = DrawableText(raw);
  if (text.empty()) {
    return;
  }
  const int h = HeightToFit(cv, text, height, bold, width);
  TFontRecall saved(cv);
  cv.SetFontBold(bold);
  cv.SetFontHeight(-h);
  for (std::u16string& line : SplitText(cv, text, {0, 0, width, 0})) {
    out.push_back({std::move(line), h, bold, {}});
  }
}

int LineStep(const TSetLine& line) {
  return line.Height * 5 / 4;
}

int BlockHeight(const TSetLines& lines) {
  int total = 0;
  for (const TSetLine& line : lines) {
    total += LineStep(line);
  }
  return total;
}

// The room a block takes off the page: its lines and a gap of half a line that sets it off
// from the grid.
int BlockRoom(const TSetLines& lines) {
  return lines.empty() ? 0 : BlockHeight(lines) + lines.front().Height / 2;
}

// The lines from `top` down: a line alone centred in `area`'s width, a line with a right part
// from the left edge of `area` with the right part against its right edge.
void DrawLines(TCanvas& cv, const TSetLines& lines, TRect area, int top) {
  TFontRecall saved(cv);
  cv.SetFontColor(0);
  cv.SetBrushStyle(bsClear);
  for (const TSetLine& line : lines) {
    cv.SetFontHeight(-line.Height);
    cv.SetFontBold(line.Bold);
    const int step = LineStep(line);
    if (line.Right.empty()) {
      DrawTextInRect(cv, line.Text, {area.Left, top, area.Right, top + step});
    } else {
      cv.TextOut(area.Left, top, line.Text);
      cv.SetFontBold(false);
      cv.TextOut(area.Right - cv.TextWidth(line.Right), top, line.Right);
    }
    top += step;
  }
  cv.SetBrushStyle(bsSolid);
}

// The width of a line with its right part and the space between them.
int WidthOf(TCanvas& cv, const TSetLine& line) {
  TFontRecall saved(cv);
  cv.SetFontHeight(-line.Height);
  cv.SetFontBold(line.Bold);
  return cv.TextWidth(line.Text + kRightPartSpace + line.Right);
}

std::u16string Joined(const std::vector<std::u16string>& parts) {
  std::u16string joined;
  for (const std::u16string& part : parts) {
    const std::u16string text = DrawableText(part);
    if (!text.empty()) {
      joined += (joined.empty() ? u"" : u" \u00B7 ") + text;
    }
  }
  return joined;
}

// What heads the answer page, in the puzzle's language.
std::u16string SolutionHeading(const TPuzzle& puzzle) {
  return puzzle.Language() == TLanguage::Dutch ? u"Oplossing" : u"Solution";
}

// The heading as a stack of centred lines: "Solution" on the answer page, the title, then the
// author and the date in smaller letters. The title's letters are a thirty-sixth of the
// printable height high.
TSetLines StackedHeading(TCanvas& cv, const TSheetPage& sheet, const std::u16string& solution,
                         TRect area) {
  const int title = std::max(1, area.Height() / 36);
  const int small = std::max(1, title * 2 / 3);
  TSetLines lines;
  if (sheet.Solution) {
    SetLine(cv, solution, title, true, area.Width(), lines);
  }
  SetLine(cv, sheet.Title, title, true, area.Width(), lines);
  SetLine(cv, sheet.Author, small, false, area.Width(), lines);
  SetLine(cv, sheet.Line, small, false, area.Width(), lines);
  return lines;
}

// The heading on one line, for a grid that needs the page's height: "Solution" and the title
// in bold at the left, the author and the date at the right, at most eleven points high; when
// they do not fit side by side even at six points, the two parts on a line each.
TSetLines CompactHeading(TCanvas& cv, const TSheetPage& sheet, const std::u16string& solution,
                         TRect area) {
  const std::u16string left = Joined({sheet.Solution ? solution : u"", sheet.Title});
  const std::u16string right = Joined({sheet.Author, sheet.Line});
  const int height = std::min(PointsToPixels(cv, 11), std::max(1, area.Height() / 45));
  TSetLines lines;
  if (left.empty() || right.empty()) {
    SetLine(cv, left.empty() ? right : left, height, !left.empty(), area.Width(), lines);
    return lines;
  }
  const int h = HeightToFit(cv, left + kRightPartSpace + right, height, true, area.Width());
  TFontRecall saved(cv);
  cv.SetFontHeight(-h);
  cv.SetFontBold(true);
  if (cv.TextWidth(left + kRightPartSpace + right) <= area.Width()) {
    lines.push_back({left, h, true, right});
    return lines;
  }
  SetLine(cv, left, height, true, area.Width(), lines);
  SetLine(cv, right, height, false, area.Width(), lines);
  return lines;
}

// The copyright footer: a sixtieth of the printable height high, eight points at most.
TSetLines Footer(TCanvas& cv, const TSheetPage& sheet, TRect area) {
  TSetLines footer;
  const int height = std::min(PointsToPixels(cv, 8), std::max(1, area.Height() / 70));
  SetLine(cv, sheet.Copyright, height, false, area.Width(), footer);
  return footer;
}

// The outer frame's width: about 1.2 points, at least two pixels.
int FrameWidth(int pixelsPerInch) {
  return std::max(2, MulDivRound(12, pixelsPerInch, 720));
}

}  // namespace

void DrawGridFrame(TPuzzle& puzzle, TCanvas& cv) {
  const TRect grid = GridRect(puzzle);
  cv.SetPenColor(puzzle.LineColor());
  cv.SetPenStyle(psSolid);
  cv.SetPenWidth(FrameWidth(cv.PixelsPerInch()));
  cv.MoveTo(grid.Left, grid.Top);
  cv.LineTo(grid.Right, grid.Top);
  cv.LineTo(grid.Right, grid.Bottom);
  cv.LineTo(grid.Left, grid.Bottom);
  cv.LineTo(grid.Left, grid.Top);
  cv.SetPenWidth(1);
}

namespace {

// Where the grid and its word go on a page with the heading and footer given: the margin
// rectangle, less the part of the heading and footer that does not fit in the page's margins.
TRect GridSpace(TCanvas& cv, TRect page, TRect area, int headingRoom, int footerRoom) {
  const int ink = InkMargin(cv);
  const int top = std::max(area.Top, page.Top + ink + headingRoom);
  const int bottom = std::min(area.Bottom, page.Bottom - ink - footerRoom);
  return {area.Left, top, area.Right, std::max(top + 1, bottom)};
}

// The grid laid out as large as `space` allows with the word's row under it, its cells no
// larger than `maxCell` pixels when that is above 0.
void LayOutGrid(TPuzzle& puzzle, TCanvas& cv, TRect space, int letters, int maxCell = 0) {
  DoResize(puzzle, cv,
           GridAreaAboveWord(space, puzzle.FieldWidth(), puzzle.FieldHeight(), letters));
  if (maxCell > 0 && puzzle.CellSize() > maxCell) {
    const int width = maxCell * puzzle.FieldWidth();
    DoResize(puzzle, cv,
             {space.Left, space.Top, space.Left + width,
              space.Top + maxCell * puzzle.FieldHeight()});
  }
}

// The grid drawn where it was laid out, its frame and the word's row under it.
void DrawSheetGrid(TPuzzle& puzzle, TCanvas& cv, const TSheetPage& sheet,
                   const std::vector<TPoint>& word, int boxSide) {
  TDrawOptions drawing = sheet.Drawing;
  drawing.LettersInBox = true;
  Draw(puzzle, cv, drawing);
  DrawGridFrame(puzzle, cv);
  if (!word.empty()) {
    DrawWordRow(puzzle, cv, word, boxSide, {}, true);
  }
}

std::vector<TPoint> WordOnSheet(const TPuzzle& puzzle, const TSheetPage& sheet) {
  return sheet.SolutionWord ? SolutionWordCells(puzzle) : std::vector<TPoint>();
}

// The frame lies half outside the grid: the grid alone keeps it on the page.
int GridOnlyInset(int pixelsPerInch) {
  return (FrameWidth(pixelsPerInch) + 1) / 2;
}

}  // namespace

void PrintSheet(TPuzzle& puzzle, TCanvas& cv, TRect page, const TSheetPage& sheet) {
  TGridLayoutRecall screenLayout(puzzle);
  const TRect area = PrintMarginRect(page);
  const TSetLines footer = Footer(cv, sheet, area);
  const std::vector<TPoint> word = WordOnSheet(puzzle, sheet);
  const int letters = static_cast<int>(word.size());

  // The stacked heading where the page has room for it beside the grid; where it would make the
  // grid smaller, the compact one.
  TSetLines heading = StackedHeading(cv, sheet, SolutionHeading(puzzle), area);
  TRect space = GridSpace(cv, page, area, BlockRoom(heading), BlockRoom(footer));
  LayOutGrid(puzzle, cv, space, letters, sheet.MaxCellSide);
  const double stackedCell = puzzle.CellSize();
  TSetLines compact = CompactHeading(cv, sheet, SolutionHeading(puzzle), area);
  const TRect compactSpace = GridSpace(cv, page, area, BlockRoom(compact), BlockRoom(footer));
  LayOutGrid(puzzle, cv, compactSpace, letters, sheet.MaxCellSide);
  if (puzzle.CellSize() > stackedCell + 0.5) {
    heading = std::move(compact);
    space = compactSpace;
  } else {
    LayOutGrid(puzzle, cv, space, letters, sheet.MaxCellSide);
  }

  const int gridWidth = Round(puzzle.FieldWidth() * puzzle.CellSize());
  const int gridHeight = Round(puzzle.FieldHeight() * puzzle.CellSize());
  const int boxSide = WordBoxSide(puzzle, letters, space.Width());
  const int wordHeight = letters > 0 ? WordRowHeight(boxSide) : 0;
  // The grid and its word centred in their space; the heading right above, the footer at the
  // foot of the margins or, when the grid reaches into them, right below.
  const int left = space.Left + (space.Width() - gridWidth) / 2;
  const int gridTop = space.Top + (space.Height() - gridHeight - wordHeight) / 2;
  // A heading of one line with a right part spans the grid, or the margins when wider.
  const bool spansGrid = !heading.empty() && !heading.front().Right.empty() &&
                         WidthOf(cv, heading.front()) <= gridWidth;
  DrawLines(cv, heading, spansGrid ? TRect{left, 0, left + gridWidth, 0} : area,
            gridTop - BlockRoom(heading));
  const int belowGrid = gridTop + gridHeight + wordHeight + BlockRoom(footer) - BlockHeight(footer);
  DrawLines(cv, footer, area, std::max(area.Bottom - BlockHeight(footer), belowGrid));
  DoResize(puzzle, cv, {left, gridTop, left + gridWidth, gridTop + gridHeight});
  DrawSheetGrid(puzzle, cv, sheet, word, boxSide);
}

namespace {

// The grid laid out across `width` pixels from (left, top), its frame inside; the side of the
// word's boxes (0 without a word).
int LayOutGridOnly(TPuzzle& puzzle, TCanvas& cv, TRect page, int letters) {
  const int inset = GridOnlyInset(cv.PixelsPerInch());
  const int width = std::max(1, page.Width() - 2 * inset);
  const int w = std::max(1, puzzle.FieldWidth());
  // A rectangle just high enough that the width decides the cell size.
  const int height = (width * puzzle.FieldHeight() + w - 1) / w + 1;
  DoResize(puzzle, cv,
           {page.Left + inset, page.Top + inset, page.Left + inset + width,
            page.Top + inset + height});
  return WordBoxSide(puzzle, letters, width);
}

}  // namespace

int GridOnlyHeight(const TPuzzle& puzzle, int pixelsPerInch, int width, const TSheetPage& sheet) {
  const int inset = GridOnlyInset(pixelsPerInch);
  const int inner = std::max(1, width - 2 * inset);
  // The cell size LayOutGridOnly gives, and the row WordBoxSide makes for it.
  const double cell = double(inner) / std::max(1, puzzle.FieldWidth());
  const int letters = static_cast<int>(WordOnSheet(puzzle, sheet).size());
  const int boxSide = letters > 0 ? std::max(1, std::min(Round(cell), inner / letters)) : 0;
  return 2 * inset + Round(puzzle.FieldHeight() * cell) +
         (letters > 0 ? WordRowHeight(boxSide) : 0);
}

void PrintGridOnly(TPuzzle& puzzle, TCanvas& cv, TRect page, const TSheetPage& sheet) {
  TGridLayoutRecall before(puzzle);
  const std::vector<TPoint> word = WordOnSheet(puzzle, sheet);
  const int boxSide = LayOutGridOnly(puzzle, cv, page, static_cast<int>(word.size()));
  DrawSheetGrid(puzzle, cv, sheet, word, boxSide);
}

bool LargerTurned(int fieldWidth, int fieldHeight, double pageWidth, double pageHeight) {
  if (fieldWidth <= 0 || fieldHeight <= 0) {
    return false;
  }
  const double asIs = std::min(pageWidth / fieldWidth, pageHeight / fieldHeight);
  const double turned = std::min(pageHeight / fieldWidth, pageWidth / fieldHeight);
  return turned > asIs;
}
