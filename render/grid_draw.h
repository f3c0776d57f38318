// Drawing the grid with the layout of the last DoResize: backgrounds, then grid lines, then
// arrows and texts. Clue texts are fitted into their bands (text_fit.h). Every background is painted before any arrow and every text is drawn
// without a background box, so arrows that reach into a neighbouring cell stay visible.
//
// Draw leaves the canvas as its last step set it. In particular the bold style a clue text
// adds is never taken off: every letter drawn after the first clue text, and every text of a
// later Draw on the same canvas, is bold. The window relies on seeing the same picture, so
// this stays.
#pragma once

#include <vector>

#include "canvas.h"
#include "nelvo_puzzle.h"

// Cells the window tints in a colour of their own instead of their usual background: the cells
// of the clue entries a smart fill found it cannot fill (`tint`) and the cells of design mistakes
// (`faults`, drawn over the other). Print and export draw none.
using TCellTint = std::vector<TPoint>;

void Draw(TPuzzle& puzzle, TCanvas& cv, const TCellTint& tint = {},
          const TCellTint& faults = {});

// One arrow anchored at (x, y) for a cell of side `sz`, with the canvas's pen and brush.
void DrawArrowRight(TCanvas& cv, int x, int y, int sz);
void DrawArrowDown(TCanvas& cv, int x, int y, int sz);
void DrawArrowRightDown(TCanvas& cv, int x, int y, int sz);
void DrawArrowDownRight(TCanvas& cv, int x, int y, int sz);
