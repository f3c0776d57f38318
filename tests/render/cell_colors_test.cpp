/*
 * Checks the background and text colours that CellBgColors and CellTxtColors give a cell for each
 * pairing of type, state and current flag in a table. It also checks that a revealed letter keeps
 * one text colour over every state until another letter is typed into the cell.
 */
#include "cell_colors.h"

#include <gtest/gtest.h>

namespace {

struct ColorCase {
  const char* name;
  TCellType type;
  TCellState state;
  bool current;
  TColor bg;
  TColor txt;
};

// Only the selected letter changes with the current flag, 0xF1DBC6 against 0xECE4DD; a current
// letter with no state draws like a plain one, and clue, ok and error rows keep their colours
// either way.
const ColorCase kColorCases[] = {
    {"clue", ct_cross, cs_none, false, 0xF0CAA6, 0x000000},
    {"clue_current", ct_cross, cs_selected, true, 0xF0CAA6, 0x000000},
    {"letter", ct_text, cs_none, false, 0xFFFFFF, 0x808080},
    {"letter_current_none", ct_text, cs_none, true, 0xFFFFFF, 0x808080},
    {"selected", ct_text, cs_selected, false, 0xF1DBC6, 0x000000},
    {"selected_current", ct_text, cs_selected, true, 0xECE4DD, 0x000000},
    {"ok", ct_text, cs_ok, false, 0xC0DCC0, 0x008000},
    {"ok_current", ct_text, cs_ok, true, 0xC0DCC0, 0x008000},
    {"error", ct_text, cs_error, false, 0xAAAAFF, 0x0000FF},
    {"error_current", ct_text, cs_error, true, 0xAAAAFF, 0x0000FF},
};

}  // namespace

TEST(CellColors, ByTypeStateAndCurrent) {
  for (const ColorCase& c : kColorCases) {
    SCOPED_TRACE(c.name);
    TCell cell;
    cell.SetCellType(c.type);
    cell.SetCellState(c.state);
    cell.SetIsCurrent(c.current);
    EXPECT_EQ(CellBgColors(cell), c.bg);
    EXPECT_EQ(CellTxtColors(cell), c.txt);
  }
}

// A revealed letter keeps its own colour whatever Check or the selection says of the cell.
TEST(CellColors, ARevealedLetterIsDrawnApart) {
  TCell cell;
  cell.SetCellChar(u"A");
  const TColor typed = CellTxtColors(cell);
  cell.SetRevealed(true);
  const TColor revealed = CellTxtColors(cell);
  EXPECT_NE(revealed, typed);
  // For each state the revealed colour must hold, and turning the flag off must give a different
  // colour, so the flag and not the state decides; the flag is set again before the next state.
  for (TCellState state : {cs_selected, cs_ok, cs_error}) {
    cell.SetCellState(state);
    EXPECT_EQ(CellTxtColors(cell), revealed) << state;
    cell.SetRevealed(false);
    EXPECT_NE(CellTxtColors(cell), revealed) << state;
    cell.SetRevealed(true);
  }
  cell.SetCellChar(u"B");  // typed over
  EXPECT_FALSE(cell.Revealed());
}
