/*
 * Lays out, draws and hit-tests the solution word's row against the grid as last laid out.
 * GridAreaAboveWord shrinks the rectangle given to DoResize so the row fits under the grid.
 * WordBoxSide sizes the boxes from the resulting cell size. WordBox places each box from GridRect,
 * and both DrawWordRow and WordBoxAt go through it, so boxes are drawn and found in the same
 * places as long as they get the same letters and side.
 */
#include "solution_word_row.h"

#include <algorithm>

#include "cell_colors.h"
#include "grid_draw.h"
#include "grid_layout.h"
#include "nelvo_solution_word.h"
#include "rounding.h"
#include "text_fit.h"
#include "text_in_rect.h"

namespace {

// Colour of the emptyMark text in a box whose cell holds no drawable letter; letters are drawn
// black (0).
constexpr TColor kEmptyMarkColor = 0x999999;

}  // namespace

// Integer arithmetic: side 20 gives 30 (a gap of 10 and the box), side 5 gives 7.
int WordRowHeight(int boxSide) {
  return boxSide * 3 / 2;
}

TRect GridAreaAboveWord(TRect r, int fieldWidth, int fieldHeight, int letters) {
  if (letters <= 0 || fieldWidth <= 0 || fieldHeight <= 0) {
    return r;
  }
  const double width = r.Right - r.Left;
  const double height = r.Bottom - r.Top;
  // The grid's cell size with the row under it: the row counts as one and a half cells while a
  // box is as large as a cell, and as its capped box once the boxes must shrink to the width.
  const double widestBox = width / letters;
  const double boxesAsCells = height / (fieldHeight + 1.5);
  const double boxesCapped = (height - 1.5 * widestBox) / fieldHeight;
  const double cell = std::min(width / fieldWidth, std::max(boxesAsCells, boxesCapped));
  const int row = WordRowHeight(static_cast<int>(std::min(cell, widestBox)));
  // At least one pixel of height is left even when the row would take all of r.
  return {r.Left, r.Top, r.Right, std::max(r.Top + 1, r.Bottom - row)};
}

int DoResizeWithWord(TPuzzle& puzzle, TCanvas& cv, TRect r) {
  const int letters = static_cast<int>(SolutionWordCells(puzzle).size());
  DoResize(puzzle, cv, GridAreaAboveWord(r, puzzle.FieldWidth(), puzzle.FieldHeight(), letters));
  // A layout that gave no cell size yields no boxes.
  return puzzle.CellSize() > 0 ? WordBoxSide(puzzle, letters, r.Right - r.Left) : 0;
}

int WordBoxSide(const TPuzzle& puzzle, int letters, int width) {
  if (letters <= 0) {
    return 0;
  }
  // Example: cell 30.4, width 300, 12 letters gives min(30, 25) = 25.
  return std::max(1, std::min(Round(puzzle.CellSize()), width / letters));
}

TRect WordBox(const TPuzzle& puzzle, int letters, int side, int index) {
  const TRect grid = GridRect(puzzle);
  // Centred on the grid's width; a row wider than the grid starts left of it.
  const int left = grid.Left + (grid.Right - grid.Left - side * letters) / 2 + index * side;
  const int top = grid.Bottom + side / 2;
  return {left, top, left + side, top + side};
}

void DrawWordRow(TPuzzle& puzzle, TCanvas& cv, const std::vector<TPoint>& word, int side,
                 const std::u16string& emptyMark, bool lettersInBox) {
  const int letters = static_cast<int>(word.size());
  TFontRecall saved(cv);
  cv.SetPenColor(puzzle.LineColor());
  cv.SetPenStyle(psSolid);
  cv.SetPenWidth(1);
  cv.SetFontHeight(-std::max(1, side * 4 / 5));
  cv.SetFontBold(false);
  cv.SetFontColor(0);
  for (int i = 0; i < letters; ++i) {
    const TRect box = WordBox(puzzle, letters, side, i);
    const TCell& cell = *puzzle.Cells(word[i].X, word[i].Y);
    // The box takes its cell's background, so a selection or Check's verdict shows in it too.
    cv.SetBrushStyle(bsSolid);
    cv.SetBrushColor(CellBgColors(cell));
    cv.Rectangle(box.Left, box.Top, box.Right + 1, box.Bottom + 1);
    cv.SetBrushStyle(bsClear);
    const std::u16string letter = DrawableText(cell.CellChar());
    cv.SetFontColor(letter.empty() ? kEmptyMarkColor : 0);
    if (lettersInBox && !letter.empty()) {
      // FitLetterFont changes the font, and rowFont puts the row's font back before the next box.
      TFontRecall rowFont(cv);
      const TRect letterBox = LetterBox(cv, box.Left, box.Top, side);
      FitLetterFont(cv, letter, letterBox);
      DrawTextInRect(cv, letter, letterBox);
    } else {
      DrawTextInRect(cv, letter.empty() ? emptyMark : letter, box);
    }
    DrawSolutionNumber(cv, i + 1, box.Left, box.Top, side);
  }
  cv.SetBrushStyle(bsSolid);
}

// Left and top edges count as inside the box, right and bottom ones do not, so a pixel on a shared
// edge belongs to the right-hand box.
int WordBoxAt(const TPuzzle& puzzle, int letters, int side, TPoint pixel) {
  for (int i = 0; i < letters; ++i) {
    const TRect box = WordBox(puzzle, letters, side, i);
    if (pixel.X >= box.Left && pixel.X < box.Right && pixel.Y >= box.Top &&
        pixel.Y < box.Bottom) {
      return i;
    }
  }
  return -1;
}
