// The page of a sheet handed on (the puzzle or the solution): a heading block above the grid —
// title, author and a line for a date or issue number, each sized to the page's width and never
// over the grid; stacked where the page has room beside the grid, on one line where the grid
// needs the page's height — the grid drawn by the same Draw as the screen inside a heavier outer
// frame, the solution word's row of numbered boxes under it (solution_word_row.h), and an
// optional copyright line at the foot. The heading and footer may reach into the page's margins,
// never nearer its edge than printers print. The answer page is headed "Solution" ("Oplossing"
// for a Dutch puzzle).
#pragma once

#include <string>

#include "canvas.h"
#include "grid_draw.h"
#include "nelvo_puzzle.h"

struct TSheetPage {
  std::u16string Title;
  std::u16string Author;
  std::u16string Line;       // a date or an issue number, under the author
  std::u16string Copyright;  // the footer
  bool Solution = false;     // the answer page
  // The row of numbered boxes for the solution word under the grid (filled in on the answer
  // page), when the grid has one.
  bool SolutionWord = true;
  TDrawOptions Drawing;      // grey clue cells, hyphenation, the clues that do not fit
};

// The sheet's page: the heading, the grid and the footer centred together in the margins of
// PrintMarginRect, the grid as large as the rest allows. The layout the puzzle had before is
// restored.
void PrintSheet(TPuzzle& puzzle, TCanvas& cv, TRect page, const TSheetPage& sheet);

// Whether a grid of `fieldWidth` × `fieldHeight` cells is larger on the page turned sideways
// than on a page `pageWidth` wide and `pageHeight` high.
bool LargerTurned(int fieldWidth, int fieldHeight, double pageWidth, double pageHeight);
