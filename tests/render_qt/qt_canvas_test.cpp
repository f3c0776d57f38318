/*
 * Tests that TQtCanvas draws through a QPainter as the shared drawing code expects: colours with
 * red in the low byte, font sizes converted through the device's resolution, rectangles filled
 * short of their far edges, text placed by its top-left corner, and a background box only under a
 * solid brush. Each test builds a canvas on the fixture's painter, which is already drawing into a
 * white 100 x 80 image.
 */
#include "qt_canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

class QtCanvasTest : public ::testing::Test {
 protected:
  QtCanvasTest() : image(100, 80, QImage::Format_RGB32) {
    image.fill(Qt::white);
    image.setDotsPerMeterX(3780);  // 96 pixels per inch
    image.setDotsPerMeterY(3780);
    painter.begin(&image);
  }
  QColor At(int x, int y) {
    // Ends the painter before reading the pixel and begins it again, so the test can go on drawing
    // after the check.
    painter.end();
    const QColor c = image.pixelColor(x, y);
    painter.begin(&image);
    return c;
  }

  QImage image;
  QPainter painter;
};

}  // namespace

TEST(QtColors, RedIsTheLowByte) {
  // 0xF0CAA6 splits as A6 = 166 red, CA = 202 green, F0 = 240 blue.
  EXPECT_EQ(ToQColor(0xF0CAA6), QColor(166, 202, 240));
  EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(FromQColor(QColor(221, 228, 236)), 0xECE4DDu);
}

TEST_F(QtCanvasTest, ResolutionIsTheDevicesAndFontsConvertWithIt) {
  TQtCanvas cv(painter);
  EXPECT_EQ(cv.PixelsPerInch(), 96);
  // At 96 pixels per inch a 48-point font is 48 * 96 / 72 = 64 pixels, returned negative.
  cv.SetFontSize(48);
  EXPECT_EQ(cv.Font().Height, -64);
}

TEST_F(QtCanvasTest, RectangleWithoutPenFillsUpToButNotIncludingTheFarEdges) {
  TQtCanvas cv(painter);
  cv.SetPenStyle(psClear);
  cv.SetBrushColor(0x0000FF);
  // Without a pen, only x 10..19 and y 10..29 are filled; column 20 and row 30 stay white.
  cv.Rectangle(10, 10, 20, 30);
  EXPECT_EQ(At(10, 10), QColor(255, 0, 0));
  EXPECT_EQ(At(19, 29), QColor(255, 0, 0));
  EXPECT_EQ(At(20, 15), QColor(Qt::white));
  EXPECT_EQ(At(15, 30), QColor(Qt::white));
}

TEST_F(QtCanvasTest, LinesAndPolygonsUseThePenAndBrush) {
  TQtCanvas cv(painter);
  cv.SetPenColor(0x00FF00);
  cv.MoveTo(5, 50);
  cv.LineTo(60, 50);
  cv.SetBrushColor(0xFF0000);
  cv.Polygon({{60, 10}, {90, 25}, {60, 40}});
  EXPECT_EQ(At(30, 50), QColor(0, 255, 0));
  // The brush 0xFF0000 holds blue in its high byte; the triangle's outline takes the pen's green.
  EXPECT_EQ(At(70, 25), QColor(0, 0, 255));  // inside the triangle
  EXPECT_EQ(At(60, 25), QColor(0, 255, 0));  // on its outline
  EXPECT_EQ(At(30, 30), QColor(Qt::white));
}

TEST_F(QtCanvasTest, TextIsMeasuredAndDrawnFromItsTopLeftCorner) {
  TQtCanvas cv(painter);
  cv.SetFontHeight(-20);
  const TSize one = cv.TextExtent(u"W");
  const TSize two = cv.TextExtent(u"WW");
  EXPECT_GT(one.cx, 5);
  // Widths add up exactly: "WW" is twice "W".
  EXPECT_EQ(two.cx, 2 * one.cx);
  EXPECT_GE(one.cy, 20);
  cv.SetFontBold(true);
  EXPECT_GE(cv.TextWidth(u"W"), one.cx);

  cv.SetFontColor(0x0000FF);
  cv.SetBrushStyle(bsClear);
  cv.TextOut(10, 10, u"W");
  painter.end();
  int red = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 60) {
        ++red;
        // Each red pixel must lie in the box from (10, 10), as wide as "WW" and as high as one
        // line.
        EXPECT_TRUE(x >= 10 && x < 10 + two.cx && y >= 10 && y < 10 + one.cy) << x << "," << y;
      } else {
        EXPECT_GT(c.green(), 60);  // no background box: everything else stays light
      }
    }
  }
  EXPECT_GT(red, 10);
}

TEST_F(QtCanvasTest, TextWithASolidBrushHasABackgroundBox) {
  TQtCanvas cv(painter);
  cv.SetFontHeight(-20);
  cv.SetBrushColor(0x00FF00);
  // A solid brush paints a green box of exactly the text's extent behind it; the first pixel past
  // its width stays white.
  cv.TextOut(10, 10, u"i");
  const TSize size = cv.TextExtent(u"i");
  EXPECT_EQ(At(10, 10), QColor(0, 255, 0));
  EXPECT_EQ(At(10 + size.cx - 1, 10 + size.cy - 1), QColor(0, 255, 0));
  EXPECT_EQ(At(10 + size.cx, 10), QColor(Qt::white));
}
