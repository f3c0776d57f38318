/*
 * Prints the grid inside page margins using the page canvas's layout; the screen's layout is
 * restored when the recall goes out of scope.
 */
#include "print_layout.h"

#include "grid_draw.h"
#include "grid_layout.h"

TRect PrintMarginRect(TRect page) {
  // Worked number: a page 2000 pixels wide gets a 100-pixel margin on each side.
  const int mx = (page.Right - page.Left) / 20;
  const int my = (page.Bottom - page.Top) / 20;
  return {page.Left + mx, page.Top + my, page.Right - mx, page.Bottom - my};
}

void PrintPuzzle(TPuzzle& puzzle, TCanvas& cv, TRect page) {
  // Must be built before DoResize so that it saves the screen's layout.
  TGridLayoutRecall screenLayout(puzzle);
  DoResize(puzzle, cv, PrintMarginRect(page));
  Draw(puzzle, cv);
}
