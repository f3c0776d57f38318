/*
 * Checks the five-percent print margin, and that printing lays the grid out inside it and then
 * puts the screen layout back.
 */
#include "print_layout.h"

#include <gtest/gtest.h>

#include "render/recording_canvas.h"
#include "render/render_fixture.h"

TEST(PrintMarginRect, KeepsFivePercentOnEverySide) {
  // Five percent of 3300 is 165 and of 2550 is 127, rounded down, and each is taken from both
  // sides.
  EXPECT_EQ(PrintMarginRect({0, 0, 3300, 2550}), (TRect{165, 127, 3135, 2423}));
  // On a 19-pixel page, five percent rounds down to no margin at all.
  EXPECT_EQ(PrintMarginRect({0, 0, 19, 19}), (TRect{0, 0, 19, 19}));
}

TEST(PrintPuzzle, LaysOutOnTheLetterPageAndPutsTheScreenLayoutBack) {
  auto puzzle = MakePuzzle(8, 7);
  TRecordingCanvas screen(96);
  DoResize(*puzzle, screen, {10, 10, 410, 310});
  const TGridLayout screenLayout = GetGridLayout(*puzzle);
  TPoint cp;
  int ix;
  TCell* before = HitCell(*puzzle, {100, 100}, cp, ix);

  TRecordingCanvas printer(300);
  PrintPuzzle(*puzzle, printer, {0, 0, 3300, 2550});

  // Cell size 2296 / 7 = 328: the grid is 2624 pixels wide, leaving 346 of r empty at the right.
  const std::vector<std::string> lines = printer.Strs({"MoveTo", "LineTo"});
  EXPECT_EQ(lines.front(), "MoveTo(165,127)");
  EXPECT_EQ(lines[1], "LineTo(165,2423)");
  // The seventeenth call opens the ninth vertical line, which is the grid's right edge: 165 + 8 ×
  // 328 = 2789.
  EXPECT_EQ(lines[2 * 8], "MoveTo(2789,127)");
  EXPECT_EQ(lines.back(), "LineTo(2789,2423)");
  EXPECT_EQ(printer.Strs({"FontHeight"}),
            (std::vector<std::string>{"FontHeight(-39)", "FontHeight(-262)"}));
  EXPECT_EQ(printer.FontSize(), 63);  // the letters were drawn in 63 points

  EXPECT_EQ(GetGridLayout(*puzzle), screenLayout);
  EXPECT_EQ(HitCell(*puzzle, {100, 100}, cp, ix), before);
}
