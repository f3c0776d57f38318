/*
 * Checks MulDivRound's rounding, how a recording canvas turns font heights in pixels into point
 * sizes and back at 96 and at 300 dots per inch, and that a TFontRecall puts the whole font back
 * when its scope ends.
 */
#include "canvas.h"

#include <gtest/gtest.h>

#include "render/recording_canvas.h"

TEST(MulDivRound, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(MulDivRound(9, 72, 96), 7);    // 6.75
  EXPECT_EQ(MulDivRound(-7, 96, 72), -9);  // -9.33
  EXPECT_EQ(MulDivRound(1, 3, 2), 2);      // 1.5
  EXPECT_EQ(MulDivRound(-1, 3, 2), -2);    // -1.5
  EXPECT_EQ(MulDivRound(5, 1, -2), -3);    // -2.5
  EXPECT_EQ(MulDivRound(0, 72, 96), 0);
}

TEST(Canvas, ConvertsPointsAndPixelsWithItsResolution) {
  TRecordingCanvas screen(96);
  // At 96 dpi a 9-pixel height is 9 * 72 / 96 = 6.75 points, so 7, and 7 points back give 7 * 96 /
  // 72 = 9.33, so a height of -9.
  screen.SetFontHeight(-9);
  EXPECT_EQ(screen.FontSize(), 7);
  screen.SetFontSize(7);
  EXPECT_EQ(screen.Font().Height, -9);
  screen.SetFontHeight(-64);
  EXPECT_EQ(screen.FontSize(), 48);

  // At 300 dpi, 39 pixels give 39 * 72 / 300 = 9.36 points, so 9, and 262 pixels give 62.88, so
  // 63.
  TRecordingCanvas printer(300);
  printer.SetFontHeight(-39);
  EXPECT_EQ(printer.FontSize(), 9);  // 9.36
  printer.SetFontHeight(-262);
  EXPECT_EQ(printer.FontSize(), 63);  // 62.88
  printer.SetFontSize(9);
  EXPECT_EQ(printer.Font().Height, -38);  // 37.5 rounds away from zero
}

TEST(Canvas, FontRecallPutsTheWholeFontBack) {
  TRecordingCanvas cv;
  cv.SetFontHeight(-20);
  cv.SetFontColor(0x123456);
  const TFont before = cv.Font();
  {
    TFontRecall saved(cv);
    cv.SetFontSize(30);
    cv.SetFontBold(true);
    cv.SetFontColor(0);
  }
  EXPECT_EQ(cv.Font(), before);
}
