// The sheets of nelvo-cli export (.pdf, .png, .svg) are drawn with Qt, which the command line
// has only when the desktop program is built: the drawing part registers its writer here, and
// export works without it for ipuz files.
#pragma once

#include <string>
#include <vector>

class TPuzzle;

struct CliSheetRequest {
  std::string Out;
  std::string Extension;  // ".pdf", ".png" or ".svg"
  bool Answer = false;    // the answer sheet, else the puzzle sheet
  int Width = 1600;       // PNG and SVG
  int Height = 1200;
  bool Letter = false;  // PDF: Letter, else A4
  // PDF: the orientation the grid is larger in, unless one is given.
  enum TOrientation { Choose, Portrait, Landscape } Orientation = Choose;
  bool Both = false;  // PDF: the puzzle page and the solution page
  bool Grey = false;  // clue cells in grey
  bool SolutionWord = true;  // the solution word's boxes, when the grid has a word
  std::string Title;
  std::string Author;
  std::string Line;
  std::string Copyright;
};

// Draws the sheet and writes it to request.Out; raises on failure. Returns one message for each
// clue text that does not fit its cell.
using CliSheetWriter = std::vector<std::string> (*)(const TPuzzle& puzzle,
                                                     const CliSheetRequest& request);

// Export uses the writer registered here; without one (nelvo-cli built without the desktop
// program) it writes ipuz files only.
bool RegisterCliSheetWriter(CliSheetWriter writer);
