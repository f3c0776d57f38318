#include "grid_draw.h"

#include <algorithm>

#include "cell_colors.h"
#include "grid_layout.h"
#include "rounding.h"
#include "text_fit.h"
#include "text_in_rect.h"

namespace {

// Cell edges are rounded from their index, so rounding errors do not add up along a row.
struct TCellEdges {
  TRect FieldRect;
  double CellSize;
  int X(int j) const { return Round(FieldRect.Left + j * CellSize); }
  int Y(int i) const { return Round(FieldRect.Top + i * CellSize); }
};

template <class F>
void ForEachCell(TPuzzle& puzzle, const TCellEdges& edges, F f) {
  for (int i = 0; i < puzzle.FieldHeight(); ++i) {
    for (int j = 0; j < puzzle.FieldWidth(); ++j) {
      if (TCell* cell = puzzle.Cells(j, i)) {
        f(*cell, edges.X(j), edges.Y(i), TPoint{j, i});
      }
    }
  }
}

// Which cells of the grid a tint holds, [y * width + x].
std::vector<bool> TintMask(const TPuzzle& puzzle, const TCellTint& tint) {
  std::vector<bool> mask(static_cast<size_t>(puzzle.FieldWidth()) * puzzle.FieldHeight());
  for (TPoint p : tint) {
    if (puzzle.LegalPosition(p)) {
      mask[static_cast<size_t>(p.Y) * puzzle.FieldWidth() + p.X] = true;
    }
  }
  return mask;
}

void DrawBackgrounds(TPuzzle& puzzle, TCanvas& cv, const TCellEdges& edges, int cs,
                     const TCellTint& tint, const TCellTint& faults) {
  cv.SetPenStyle(psClear);
  cv.SetBrushStyle(bsSolid);
  const std::vector<bool> tinted = TintMask(puzzle, tint);
  const std::vector<bool> faulty = TintMask(puzzle, faults);
  ForEachCell(puzzle, edges, [&](TCell& cell, int x, int y, TPoint p) {
    const size_t at = static_cast<size_t>(p.Y) * puzzle.FieldWidth() + p.X;
    cv.SetBrushColor(faulty[at]   ? CellFaultColor(cell)
                     : tinted[at] ? CellTintColor(cell)
                                  : CellBgColors(cell));
    cv.Rectangle(x, y, x + cs, y + cs);
  });
}

void DrawGridLines(TPuzzle& puzzle, TCanvas& cv, const TCellEdges& edges) {
  cv.SetPenColor(puzzle.LineColor());
  cv.SetPenWidth(1);
  cv.SetPenStyle(psSolid);
  cv.SetPenMode(pmCopy);
  const TRect grid = GridRect(puzzle);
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

void DrawClueCell(TPuzzle& puzzle, TCanvas& cv, const TCell& cell, int x, int y, int cs) {
  const int n = EntryCount(cell);
  cv.SetPenColor(puzzle.LineColor());
  cv.SetPenStyle(psSolid);
  cv.SetBrushColor(puzzle.LineColor());
  if (n > 1) {
    cv.MoveTo(x, y + cs / 2);
    cv.LineTo(x + cs, y + cs / 2);
  }
  for (int k = 0; k < n; ++k) {
    const int band = cs / n;
    const TCrossWord* entry = cell.GetCrossWord(k);
    DrawEntryArrow(cv, entry->Direction, x, y, cs);
    cv.SetFontSize(puzzle.CrossTextFontSize());
    cv.SetFontColor(CellTxtColors(cell));
    cv.SetFontBold(true);
    cv.SetBrushStyle(bsClear);
    DrawTextFitted(cv, entry->Description, {x, y + k * band, x + cs, y + (k + 1) * band});
    cv.SetBrushStyle(bsSolid);
    cv.SetBrushColor(puzzle.LineColor());
  }
}

void DrawLetterCell(TPuzzle& puzzle, TCanvas& cv, const TCell& cell, int x, int y, int cs) {
  cv.SetFontSize(puzzle.TextCellFontSize());
  cv.SetFontColor(CellTxtColors(cell));
  cv.SetBrushStyle(bsClear);
  DrawTextInRect(cv, DrawableText(cell.CellChar()), {x, y, x + cs, y + cs});
  cv.SetBrushStyle(bsSolid);
  cv.SetBrushColor(puzzle.LineColor());
}

void DrawContents(TPuzzle& puzzle, TCanvas& cv, const TCellEdges& edges, int cs) {
  ForEachCell(puzzle, edges, [&](TCell& cell, int x, int y, TPoint) {
    if (cell.CellType() == ct_cross) {
      DrawClueCell(puzzle, cv, cell, x, y, cs);
    } else {
      DrawLetterCell(puzzle, cv, cell, x, y, cs);
    }
  });
}

}  // namespace

void Draw(TPuzzle& puzzle, TCanvas& cv, const TCellTint& tint, const TCellTint& faults) {
  if (puzzle.FieldHeight() <= 0) {
    return;
  }
  const TCellEdges edges{puzzle.FieldRect(), puzzle.CellSize()};
  const int cs = Round(edges.CellSize);
  DrawBackgrounds(puzzle, cv, edges, cs, tint, faults);
  DrawGridLines(puzzle, cv, edges);
  DrawContents(puzzle, cv, edges, cs);
}

void DrawArrowRight(TCanvas& cv, int x, int y, int sz) {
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
