/*
 * Maps a cell's type, play state, current flag and revealed flag to fixed colours. Clue cells
 * ignore play state entirely, and only letter cells use the state and reveal colours.
 */
#include "cell_colors.h"

namespace {

constexpr TColor kCurrentSelected = 0xECE4DD;
constexpr TColor kSelected = 0xF1DBC6;
constexpr TColor kError = 0xAAAAFF;
constexpr TColor kTintLetter = 0x7FD0FF;  // light orange
constexpr TColor kTintClue = 0x3A9AF0;    // orange
constexpr TColor kFaultLetter = 0xD0C0FF;  // light rose
constexpr TColor kFaultClue = 0x6060E0;    // brick red
constexpr TColor kRevealed = 0xC85A00;     // blue

}  // namespace

TColor CellBgColors(const TCell& cell) {
  // Checked first, so a clue cell stays sky blue and black even when selected or marked.
  if (cell.CellType() == ct_cross) {
    return clSkyBlue;
  }
  switch (cell.CellState()) {
    case cs_selected:
      return cell.IsCurrent() ? kCurrentSelected : kSelected;
    case cs_ok:
      return clMoneyGreen;
    case cs_error:
      return kError;
    case cs_none:
      // An unmarked, unselected cell falls through to white.
      break;
  }
  return clWhite;
}

TColor CellTxtColors(const TCell& cell) {
  if (cell.CellType() == ct_cross) {
    return clBlack;
  }
  // Checked before the state, so a revealed letter keeps its colour even when Check marks it right
  // or wrong.
  if (cell.Revealed()) {
    return kRevealed;
  }
  switch (cell.CellState()) {
    case cs_selected:
      return clBlack;
    case cs_ok:
      return clGreen;
    case cs_error:
      return clRed;
    case cs_none:
      break;
  }
  // A letter cell in no mark or selection is drawn in gray.
  return clGray;
}

TColor CellTintColor(const TCell& cell) {
  return cell.CellType() == ct_cross ? kTintClue : kTintLetter;
}

TColor CellFaultColor(const TCell& cell) {
  return cell.CellType() == ct_cross ? kFaultClue : kFaultLetter;
}
