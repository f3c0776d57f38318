// Drawing the grid with the layout of the last DoResize: backgrounds, then grid lines, then
// arrows and texts. Clue texts are fitted into their bands (text_fit.h). Every background is painted before any arrow and every text is drawn
// without a background box, so arrows that reach into a neighbouring cell stay visible.
//
// Draw leaves the canvas as its last step set it. In particular the bold style a clue text
// adds is never taken off: every letter drawn after the first clue text, and every text of a
// later Draw on the same canvas, is bold. The window relies on seeing the same picture, so
// this stays.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "hyphenation.h"
#include "nelvo_puzzle.h"

// Cells the window tints in a colour of their own instead of their usual background: the cells
// of the clue entries a smart fill found it cannot fill (`tint`) and the cells of design mistakes
// (`faults`, drawn over the other). Print and export draw none.
using TCellTint = std::vector<TPoint>;

// A clue text that does not fit its band even in the smallest font: its cell, which of the
// cell's entries, and the text.
struct TUnfittedClue {
  TPoint Cell;
  int Entry = 0;
  std::u16string Text;
  friend bool operator==(const TUnfittedClue&, const TUnfittedClue&) = default;
};

struct TDrawOptions {
  TCellTint Tint;
  TCellTint Faults;
  // Where clue words break; null for the hyphenation patterns of the puzzle's language.
  const THyphenator* Hyphenator = nullptr;
  // Clue cells in light grey instead of their colour, for printing without colour.
  bool GreyClueCells = false;
  // When set, receives every clue text that does not fit.
  std::vector<TUnfittedClue>* Unfitted = nullptr;
  // Letters in the cell's letter box (LetterBox), sized to it, so no arrow and no solution
  // number touches them; else four fifths of the cell high, centred in it, as the window shows.
  bool LettersInBox = false;
  // Clue cells as plain backgrounds without their texts and arrows (a small solution grid).
  bool LettersOnly = false;
  // An answer placed without a clue shows kMissingClueMark in its band (the window sets it, so
  // the clues still to write stand out).
  bool MarkMissingClues = false;
};

constexpr char16_t kMissingClueMark[] = u"?";

void Draw(TPuzzle& puzzle, TCanvas& cv, const TDrawOptions& options);
void Draw(TPuzzle& puzzle, TCanvas& cv, const TCellTint& tint = {});

// The number of a solution-word cell, small in the bottom-right corner of the cell at (x, y) of
// side `cs`: a fifth of the cell high, and six points where a third of the cell allows.
void DrawSolutionNumber(TCanvas& cv, int number, int x, int y, int cs);

// The part of the cell at (x, y) of side `cs` that no arrow reaches into (arrows come in at
// the left and top edges, up to 3/16 of the cell) and that stays above the row a solution
// number takes in the bottom-right corner: the same inset on the left, top and right.
TRect LetterBox(TCanvas& cv, int x, int y, int cs);
// Sets the font to the largest height at which `letter` fits `box` (at least 1 pixel).
void FitLetterFont(TCanvas& cv, const std::u16string& letter, TRect box);

// The width of the grid's lines: 0.3 points, rounded up to whole pixels of `cv`.
int GridLineWidth(const TCanvas& cv);

// A small mark in the corner of each cell whose clue text does not fit, so the window shows
// what a printed sheet would cut.
void DrawUnfittedMarks(TPuzzle& puzzle, TCanvas& cv, const std::vector<TUnfittedClue>& unfitted);

// One arrow anchored at (x, y) for a cell of side `sz`, with the canvas's pen and brush.
void DrawArrowRight(TCanvas& cv, int x, int y, int sz);
void DrawArrowDown(TCanvas& cv, int x, int y, int sz);
void DrawArrowRightDown(TCanvas& cv, int x, int y, int sz);
void DrawArrowDownRight(TCanvas& cv, int x, int y, int sz);
