// Laying the grid out in a rectangle of a canvas, and the inverse: the cell and clue entry
// under a pixel. The layout lives in the puzzle's layout fields so that drawing and
// hit-testing always agree on it.
#pragma once

#include "canvas.h"
#include "nelvo_puzzle.h"

// The layout fields of a puzzle, as one value that can be saved and put back.
struct TGridLayout {
  TRect FRect;
  double FCellSize = 0;
  int FCrossFntSz = 0;
  int FTextFntSz = 0;
  friend bool operator==(const TGridLayout&, const TGridLayout&) = default;
};

TGridLayout GetGridLayout(const TPuzzle& puzzle);
void SetGridLayout(TPuzzle& puzzle, const TGridLayout& layout);

// Saves a puzzle's layout and puts it back when it goes out of scope: a drawing for another
// surface (a printer page, an image) borrows the layout fields of the screen's.
class TGridLayoutRecall {
 public:
  explicit TGridLayoutRecall(TPuzzle& puzzle) : FPuzzle(puzzle), FSaved(GetGridLayout(puzzle)) {}
  ~TGridLayoutRecall() { SetGridLayout(FPuzzle, FSaved); }
  TGridLayoutRecall(const TGridLayoutRecall&) = delete;
  TGridLayoutRecall& operator=(const TGridLayoutRecall&) = delete;

 private:
  TPuzzle& FPuzzle;
  TGridLayout FSaved;
};

// Square cells as large as `r` allows, the grid's top-left corner at r's; then the font sizes.
// A field without rows or columns gets cell size 0.
void DoResize(TPuzzle& puzzle, TCanvas& cv, TRect r);
// The window lays the grid out in its field area less 10 pixels on every side; an image drawn
// as the window draws does the same with its whole area.
TRect WindowFieldRect(TRect area);

// The rectangle the cells cover with the last layout (empty before any).
TRect GridRect(const TPuzzle& puzzle);
// The rectangle of the cell in column `cell.X`, row `cell.Y`, edges rounded as Draw rounds them.
TRect CellRect(const TPuzzle& puzzle, TPoint cell);

// The clue font about an eighth of a cell high and the letters four fifths, in points of
// `cv`'s resolution; `cv`'s font is left as it was.
void SetFontSizes(TPuzzle& puzzle, TCanvas& cv);

// The number of clue entries of `cell` (0 for a letter cell).
int EntryCount(const TCell& cell);

// The cell under `pixelPos` (null outside the grid, or before any layout) with its column and
// row in `cellPos`; `ix` is the clue entry the pixel falls on (upper half 0, lower half 1 when
// the cell holds two) or -1 when the cell holds none.
TCell* HitCell(TPuzzle& puzzle, TPoint pixelPos, TPoint& cellPos, int& ix);
