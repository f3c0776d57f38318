/*
 * Paints a puzzle grid that has already been laid out onto a canvas, in three passes over the
 * non-null cells: backgrounds, grid lines, then each cell's contents. Every pass takes its
 * positions from one TCellEdges built from the puzzle's stored field rectangle and cell size, so
 * DoResize (or a saved layout) must have set these first. Clue cells get arrows and fitted,
 * hyphenated texts. Letter cells get their letter and any solution number. Clue texts that
 * overflow can be collected for DrawUnfittedMarks to flag later.
 */
#include "grid_draw.h"

#include <algorithm>

#include "cell_colors.h"
#include "grid_layout.h"
#include "nelvo_missing_clues.h"
#include "nelvo_solution_word.h"
#include "pattern_hyphenator.h"
#include "rounding.h"
#include "text_fit.h"
#include "text_in_rect.h"

namespace {

// Cell edges are rounded from their index, so rounding errors do not add up along a row.
struct TCellEdges {
  TRect FieldRect;
  double CellSize;
  // Worked number: with Left 0 and CellSize 10.4, X(3) = Round(31.2) = 31 and X(4) = Round(41.6) =
  // 42, so a column is 10 or 11 pixels wide but edge j never drifts from j * CellSize.
  int X(int j) const { return Round(FieldRect.Left + j * CellSize); }
  int Y(int i) const { return Round(FieldRect.Top + i * CellSize); }
};

template <class F>
void ForEachCell(TPuzzle& puzzle, const TCellEdges& edges, F f) {
  for (int i = 0; i < puzzle.FieldHeight(); ++i) {
    for (int j = 0; j < puzzle.FieldWidth(); ++j) {
      // Positions where Cells returns null are skipped by every pass. The callback gets the cell's
      // rounded top-left pixel and its column and row.
      if (TCell* cell = puzzle.Cells(j, i)) {
        f(*cell, edges.X(j), edges.Y(i), TPoint{j, i});
      }
    }
  }
}

// Which cells of the grid a tint holds, [y * width + x].
std::vector<bool> TintMask(const TPuzzle& puzzle, const TCellTint& tint) {
  // Starts all false. Points rejected by LegalPosition are dropped, so the index never leaves the
  // vector, and a duplicate point only sets its bit again.
  std::vector<bool> mask(static_cast<size_t>(puzzle.FieldWidth()) * puzzle.FieldHeight());
  for (TPoint p : tint) {
    if (puzzle.LegalPosition(p)) {
      mask[static_cast<size_t>(p.Y) * puzzle.FieldWidth() + p.X] = true;
    }
  }
  return mask;
}

// The light grey of clue cells printed without colour.
constexpr TColor kGreyClueColor = 0xE0E0E0;

// Precedence: a fault colour beats a tint, a tint beats the grey, and the grey applies only to
// clue cells (ct_cross).
TColor BackgroundOf(const TCell& cell, bool tinted, bool faulty, const TDrawOptions& options) {
  if (faulty) {
    return CellFaultColor(cell);
  }
  if (tinted) {
    return CellTintColor(cell);
  }
  if (options.GreyClueCells && cell.CellType() == ct_cross) {
    return kGreyClueColor;
  }
  return CellBgColors(cell);
}

void DrawBackgrounds(TPuzzle& puzzle, TCanvas& cv, const TCellEdges& edges, int cs,
                     const TDrawOptions& options) {
  // With a clear pen the squares are filled without outlines; the grid lines drawn next supply the
  // borders.
  cv.SetPenStyle(psClear);
  cv.SetBrushStyle(bsSolid);
  const std::vector<bool> tinted = TintMask(puzzle, options.Tint);
  const std::vector<bool> faulty = TintMask(puzzle, options.Faults);
  ForEachCell(puzzle, edges, [&](TCell& cell, int x, int y, TPoint p) {
    const size_t at = static_cast<size_t>(p.Y) * puzzle.FieldWidth() + p.X;
    cv.SetBrushColor(BackgroundOf(cell, tinted[at], faulty[at], options));
    // Each square has side cs from its rounded corner, not the distance to the next rounded edge.
    cv.Rectangle(x, y, x + cs, y + cs);
  });
}

void DrawGridLines(TPuzzle& puzzle, TCanvas& cv, const TCellEdges& edges) {
  cv.SetPenColor(puzzle.LineColor());
  cv.SetPenWidth(GridLineWidth(cv));
  cv.SetPenStyle(psSolid);
  cv.SetPenMode(pmCopy);
  const TRect grid = GridRect(puzzle);
  // The loop runs to the width inclusive, so a field w columns wide gets w + 1 vertical lines
  // including both outer borders.
  for (int j = 0; j <= puzzle.FieldWidth(); ++j) {
    cv.MoveTo(edges.X(j), grid.Top);
    cv.LineTo(edges.X(j), grid.Bottom);
  }
  for (int i = 0; i <= puzzle.FieldHeight(); ++i) {
    cv.MoveTo(grid.Left, edges.Y(i));
    cv.LineTo(grid.Right, edges.Y(i));
  }
}

// The arrow of an entry starts in the neighbouring cell where its answer begins; its anchor
// depends only on the direction.
void DrawEntryArrow(TCanvas& cv, TDirectionType dir, int x, int y, int cs) {
  // Worked number, cs = 40: dt_right and dt_rightdown anchor at (x + 40, y + 10), dt_down at (x +
  // 20, y + 40), dt_downright at (x + 10, y + 40). Any other direction draws no arrow.
  switch (dir) {
    case dt_right:
      DrawArrowRight(cv, x + cs, y + cs / 4, cs);
      break;
    case dt_rightdown:
      DrawArrowRightDown(cv, x + cs, y + cs / 4, cs);
      break;
    case dt_down:
      DrawArrowDown(cv, x + cs / 2, y + cs, cs);
      break;
    case dt_downright:
      DrawArrowDownRight(cv, x + cs / 4, y + cs, cs);
      break;
  }
}

}  // namespace

int GridLineWidth(const TCanvas& cv) {
  // 0.3 points: the thinnest line newsprint keeps; a screen pixel is thicker already.
  constexpr int kTenthsOfPoints = 3;
  // The + 719 makes the division round up: at 96 ppi (288 + 719) / 720 = 1, at 600 ppi (1800 +
  // 719) / 720 = 3 pixels.
  return std::max(1, (kTenthsOfPoints * cv.PixelsPerInch() + 719) / 720);
}

namespace {

int SolutionNumberHeight(const TCanvas& cv, int cs) {
  // Converts kSmallestFittedFontSize from points to pixels. The result is never below cs / 5 and
  // is capped at cs / 3 unless cs / 5 is larger. For cs = 60 that means max(12, min(smallest,
  // 20)).
  const int smallest = MulDivRound(kSmallestFittedFontSize, cv.PixelsPerInch(), 72);
  return std::max(cs / 5, std::min(smallest, cs / 3));
}

}  // namespace

TRect LetterBox(TCanvas& cv, int x, int y, int cs) {
  const int gap = std::max(1, cs / 32);
  // An arrow reaches 3/16 of the cell in; a number is SolutionNumberHeight high, cs / 40 above
  // the cell's bottom edge.
  const int inset = (3 * (cs / 8)) / 2 + GridLineWidth(cv) + gap;
  // Worked number, cs = 64 at 96 ppi: gap 2 and inset 12 + 1 + 2 = 15, while bottom = 64 − number
  // height − 1 − 2. The max in the return keeps the box at least one pixel high, so it is never
  // empty or inverted.
  const int bottom = cs - SolutionNumberHeight(cv, cs) - std::max(1, cs / 40) - gap;
  return {x + inset, y + inset, x + cs - inset, y + std::max(inset + 1, bottom)};
}

void FitLetterFont(TCanvas& cv, const std::u16string& letter, TRect box) {
  const int width = box.Right - box.Left;
  const int height = box.Bottom - box.Top;
  // A zero or negative box height still starts from a 1-pixel font.
  int h = std::max(1, height);
  cv.SetFontHeight(-h);
  // A line is somewhat higher than its letters' pixel height: scale once to the box, then shrink
  // until the letter fits both ways.
  const TSize first = cv.TextExtent(letter);
  // One proportional step first: a box 30 high whose letter measures 36 at h = 30 gives h = 30 *
  // 30 / 36 = 25.
  if (first.cy > height && first.cy > 0) {
    h = std::max(1, h * height / first.cy);
    cv.SetFontHeight(-h);
  }
  for (TSize s = cv.TextExtent(letter); h > 1 && (s.cx > width || s.cy > height);
       s = cv.TextExtent(letter)) {
    // Each step shrinks by about a tenth but always by at least one pixel (25 → 22, 5 → 4). At h =
    // 1 the loop stops even if the letter still overflows.
    h = std::max(1, std::min(h - 1, h * 9 / 10));
    cv.SetFontHeight(-h);
  }
}

void DrawSolutionNumber(TCanvas& cv, int number, int x, int y, int cs) {
  TFontRecall saved(cv);
  cv.SetFontHeight(-SolutionNumberHeight(cv, cs));
  cv.SetFontBold(false);
  cv.SetFontColor(0);
  // The brush style is saved and put back by hand around the clear-brush text, so the caller keeps
  // its brush.
  const TBrushStyle brush = cv.Brush().Style;
  cv.SetBrushStyle(bsClear);
  // The bottom-right corner is the one no arrow reaches into.
  const std::u16string text = IntToStr(number);
  const TSize extent = cv.TextExtent(text);
  // Worked number, cs = 40: the text's right edge sits 2 pixels inside the cell and its bottom 1
  // pixel inside.
  cv.TextOut(x + cs - extent.cx - std::max(1, cs / 20), y + cs - extent.cy - std::max(1, cs / 40),
             text);
  cv.SetBrushStyle(brush);
}

namespace {

// Per-Draw settings handed to every clue and letter cell. The hyphenator is held by reference, and
// a null Unfitted means overflowing texts are not recorded.
struct TClueText {
  const THyphenator& Hyphenator;
  std::vector<TUnfittedClue>* Unfitted;
  bool LettersInBox;
  bool LettersOnly;
  bool MarkMissingClues;
};

void DrawClueCell(TPuzzle& puzzle, TCanvas& cv, const TCell& cell, int x, int y, int cs,
                  TPoint p, const TClueText& clueText) {
  // With LettersOnly, n is 0, so no divider, arrow or text is drawn and the clue cell shows only
  // its background.
  const int n = clueText.LettersOnly ? 0 : EntryCount(cell);
  cv.SetPenColor(puzzle.LineColor());
  cv.SetPenStyle(psSolid);
  // The brush colour is the line colour so the arrow polygons are filled with it.
  cv.SetBrushColor(puzzle.LineColor());
  // A cell holding two or more entries gets a divider at half its height.
  if (n > 1) {
    cv.MoveTo(x, y + cs / 2);
    cv.LineTo(x + cs, y + cs / 2);
  }
  for (int k = 0; k < n; ++k) {
    // Worked number, cs = 41, n = 2: band = 20, so the texts get rows 0–20 and 20–40.
    const int band = cs / n;
    const TCrossWord* entry = cell.GetCrossWord(k);
    DrawEntryArrow(cv, entry->Direction, x, y, cs);
    cv.SetFontSize(puzzle.CrossTextFontSize());
    cv.SetFontColor(CellTxtColors(cell));
    cv.SetFontBold(true);
    cv.SetFontCondensed(true);
    cv.SetBrushStyle(bsClear);
    // Even when the mark replaces the text, an unfitted record stores the entry's own Description.
    const std::u16string text = clueText.MarkMissingClues && MissesClue(*entry)
                                    ? std::u16string(kMissingClueMark)
                                    : entry->Description;
    const bool fits = DrawTextFitted(cv, text, {x, y + k * band, x + cs, y + (k + 1) * band},
                                     clueText.Hyphenator);
    if (!fits && clueText.Unfitted != nullptr) {
      clueText.Unfitted->push_back({p, k, entry->Description});
    }
    // Condensed is switched off and the solid line-colour brush restored, so the next entry's
    // arrow is filled again. Bold is left as set.
    cv.SetFontCondensed(false);
    cv.SetBrushStyle(bsSolid);
    cv.SetBrushColor(puzzle.LineColor());
  }
}

void DrawLetterCell(TPuzzle& puzzle, TCanvas& cv, const TCell& cell, int x, int y, int cs,
                    int solutionNumber, bool inBox) {
  const std::u16string letter = DrawableText(cell.CellChar());
  // An empty letter takes the unboxed path even when boxing is requested.
  const bool boxed = inBox && !letter.empty();
  if (!boxed) {
    // Only the unboxed path uses the stored letter size; the boxed path gets its height from
    // FitLetterFont.
    cv.SetFontSize(puzzle.TextCellFontSize());
  }
  cv.SetFontColor(CellTxtColors(cell));
  cv.SetBrushStyle(bsClear);
  if (boxed) {
    const TRect box = LetterBox(cv, x, y, cs);
    FitLetterFont(cv, letter, box);
    DrawTextInRect(cv, letter, box);
  } else {
    DrawTextInRect(cv, letter, {x, y, x + cs, y + cs});
  }
  // The number is drawn after the letter so it lies on top; 0 means the cell has none.
  if (solutionNumber > 0) {
    DrawSolutionNumber(cv, solutionNumber, x, y, cs);
  }
  // Leaves the solid line-colour brush the clue cells' arrows expect.
  cv.SetBrushStyle(bsSolid);
  cv.SetBrushColor(puzzle.LineColor());
}

void DrawContents(TPuzzle& puzzle, TCanvas& cv, const TCellEdges& edges, int cs,
                  const TClueText& clueText) {
  ForEachCell(puzzle, edges, [&](TCell& cell, int x, int y, TPoint p) {
    // Only ct_cross cells count as clue cells; every other type is drawn as a letter cell.
    if (cell.CellType() == ct_cross) {
      DrawClueCell(puzzle, cv, cell, x, y, cs, p, clueText);
    } else {
      // A grid of letters only has no arrows and leaves the numbers to the word's row.
      DrawLetterCell(puzzle, cv, cell, x, y, cs,
                     clueText.LettersOnly ? 0 : SolutionNumber(puzzle, p),
                     clueText.LettersInBox && !clueText.LettersOnly);
    }
  });
}

}  // namespace

void Draw(TPuzzle& puzzle, TCanvas& cv, const TDrawOptions& options) {
  // A field without rows draws nothing at all.
  if (puzzle.FieldHeight() <= 0) {
    return;
  }
  const TCellEdges edges{puzzle.FieldRect(), puzzle.CellSize()};
  // cs is rounded once and used as the side of every square and box.
  const int cs = Round(edges.CellSize);
  // With no hyphenator given, the one for the puzzle's language is used for this call.
  const THyphenator& hyphenator =
      options.Hyphenator != nullptr ? *options.Hyphenator : HyphenatorFor(puzzle.Language());
  // The backgrounds must come first: lines, arrows and texts are painted over them.
  DrawBackgrounds(puzzle, cv, edges, cs, options);
  DrawGridLines(puzzle, cv, edges);
  DrawContents(puzzle, cv, edges, cs,
               {hyphenator, options.Unfitted, options.LettersInBox, options.LettersOnly,
                options.MarkMissingClues});
}

// Only the tint is set; every other option keeps its default.
void Draw(TPuzzle& puzzle, TCanvas& cv, const TCellTint& tint) {
  TDrawOptions options;
  options.Tint = tint;
  Draw(puzzle, cv, options);
}

void DrawUnfittedMarks(TPuzzle& puzzle, TCanvas& cv, const std::vector<TUnfittedClue>& unfitted) {
  constexpr TColor kMarkColor = 0x0000FF;  // red
  cv.SetPenStyle(psClear);
  cv.SetBrushStyle(bsSolid);
  cv.SetBrushColor(kMarkColor);
  for (const TUnfittedClue& clue : unfitted) {
    const TRect r = CellRect(puzzle, clue.Cell);
    // The triangle's side is a fifth of the cell's width but at least 3 pixels, placed in the
    // top-right corner.
    const int side = std::max(3, (r.Right - r.Left) / 5);
    cv.Polygon({{r.Right - side, r.Top}, {r.Right, r.Top}, {r.Right, r.Top + side}});
  }
  // The pen is made solid again; the brush stays solid in the mark colour.
  cv.SetPenStyle(psSolid);
}

void DrawArrowRight(TCanvas& cv, int x, int y, int sz) {
  // Worked number, sz = 40: e = 5, length 7 and half-width 2, giving a triangle from (x, y ± 2) to
  // its tip at (x + 7, y).
  const int e = sz / 8;
  const int l = (3 * e) / 2;
  const int w = e / 2;
  cv.Polygon({{x, y + w}, {x + l, y}, {x, y - w}});
}

void DrawArrowDown(TCanvas& cv, int x, int y, int sz) {
  const int e = sz / 8;
  const int l = (3 * e) / 2;
  const int w = e / 2;
  cv.Polygon({{x - w, y}, {x, y + l}, {x + w, y}});
}

void DrawArrowRightDown(TCanvas& cv, int x, int y, int sz) {
  const int e = sz / 8;
  // The stem is drawn with the current pen: e pixels right, then e down, and the down arrow starts
  // at the bend.
  cv.MoveTo(x, y);
  cv.LineTo(x + e, y);
  cv.LineTo(x + e, y + e);
  DrawArrowDown(cv, x + e, y + e, sz);
}

void DrawArrowDownRight(TCanvas& cv, int x, int y, int sz) {
  const int e = sz / 8;
  cv.MoveTo(x, y);
  cv.LineTo(x, y + e);
  cv.LineTo(x + e, y + e);
  DrawArrowRight(cv, x + e, y + e, sz);
}
