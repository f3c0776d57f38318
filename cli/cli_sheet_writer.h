// The sheets of nelvo-cli export (.pdf, .png, .svg, .eps) are drawn with Qt, which the command
// line has only when the desktop program is built: the drawing part registers its writer here,
// and export works without it for ipuz and text files.
#pragma once

#include <string>
#include <vector>

class TPuzzle;

struct CliSheetRequest {
  std::string Out;
  std::string Extension;  // ".pdf", ".png", ".svg" or ".eps"
  // The puzzle sheet, the answer sheet, or the answer grid small and with letters only.
  enum TSheet { Puzzle, Answer, SmallSolution } Sheet = Puzzle;
  int Width = 1600;       // PNG and SVG
  int Height = 1200;
  bool Letter = false;  // PDF: Letter, else A4
  // PDF: the orientation the grid is larger in, unless one is given.
  enum TOrientation { Choose, Portrait, Landscape } Orientation = Choose;
  bool Both = false;  // PDF: the puzzle page and the solution page
  bool Grey = false;  // clue cells in grey
  bool SolutionWord = true;  // the solution word's boxes, when the grid has a word
  // The grid alone on a page of its own size, GridWidthMm wide (0: the sheet's grid size).
  bool GridOnly = false;
  double GridWidthMm = 0;
  bool GreyOnly = false;     // --colour grey: grey and black only, black as pure black
  bool OutlineText = false;  // SVG: every glyph as a path
  bool Strict = false;       // a clue that does not fit its cell leaves OUT unwritten
  long long Date = 0;        // the file's date, seconds since 1970 (UTC)
  std::string Title;
  std::string Author;
  std::string Line;
  std::string Copyright;
};

struct CliSheetOutcome {
  // One message for each clue text that does not fit its cell, and other notes.
  std::vector<std::string> Warnings;
  int Unfitted = 0;  // clue texts that do not fit
  bool Written = false;  // false only when --strict found a clue that does not fit
};

// Draws the sheet and writes it to request.Out; raises on failure.
using CliSheetWriter = CliSheetOutcome (*)(const TPuzzle& puzzle, const CliSheetRequest& request);

// Export uses the writer registered here; without one (nelvo-cli built without the desktop
// program) it writes ipuz and text files only.
bool RegisterCliSheetWriter(CliSheetWriter writer);
