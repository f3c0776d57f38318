// The page of a sheet handed on (the puzzle or the solution): a heading block above the grid —
// title, author and a line for a date or issue number, each sized to the page's width and never
// over the grid; stacked where the page has room beside the grid, on one line where the grid
// needs the page's height — the grid drawn by the same Draw as the screen inside a heavier outer
// frame, the solution word's row of numbered boxes under it (solution_word_row.h), and an
// optional copyright line at the foot. The heading and footer may reach into the page's margins,
// never nearer its edge than 10 mm, which every printer prints. The answer page is headed
// "Solution" ("Oplossing" for a Dutch puzzle). Letters on a sheet keep clear of the arrows and
// solution numbers.
//
// For the press, the grid alone: a page just as wide as asked and as high as the grid and its
// word's row need, without heading, footer or margins.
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
  int MaxCellSide = 0;       // the largest cell in pixels (a small solution grid); 0: any
};

// The sheet's page: the heading, the grid and the footer centred together in the margins of
// PrintMarginRect, the grid as large as the rest allows. The layout the puzzle had before is
// restored.
void PrintSheet(TPuzzle& puzzle, TCanvas& cv, TRect page, const TSheetPage& sheet);

// The height of the page PrintGridOnly draws on for a page `width` pixels wide at
// `pixelsPerInch`.
int GridOnlyHeight(const TPuzzle& puzzle, int pixelsPerInch, int width, const TSheetPage& sheet);
// The grid alone on `page`: as wide as the page (its frame inside it), the solution word's row
// under it; no heading, no footer. The layout the puzzle had before is restored.
void PrintGridOnly(TPuzzle& puzzle, TCanvas& cv, TRect page, const TSheetPage& sheet);
// The sheets' outer frame: a line about 1.2 points wide centred on the edge of the grid as last
// laid out.
void DrawGridFrame(TPuzzle& puzzle, TCanvas& cv);

// Whether a grid of `fieldWidth` × `fieldHeight` cells is larger on the page turned sideways
// than on a page `pageWidth` wide and `pageHeight` high.
bool LargerTurned(int fieldWidth, int fieldHeight, double pageWidth, double pageHeight);
