// The printed page: the grid drawn by the same Draw as the screen, laid out on the page's
// canvas inside a margin of 5 % of the page on every side. Printing borrows the puzzle's
// layout fields; the screen's layout is put back afterwards, also when drawing fails.
//
// A sheet (a puzzle or answer sheet to hand on) keeps the same margins (sheet_page.h).
#pragma once

#include <string>

#include "canvas.h"
#include "nelvo_puzzle.h"

// `page` shrunk on the left and right by a twentieth of its width each and at top and bottom
// by a twentieth of its height each.
TRect PrintMarginRect(TRect page);
// Lays the grid out in the margin rectangle of `page` on `cv`, draws it, and restores the
// layout the puzzle had before.
void PrintPuzzle(TPuzzle& puzzle, TCanvas& cv, TRect page);

