// The canvas on a QPainter, so the grid draws the same way on a widget, a QImage, a PDF or
// printer page and an SVG generator. The resolution is the painter's device's, so fonts scale
// with it; the typeface is the painter's font when the canvas is made.
//
// Line and rectangle ends follow the usual desktop canvas: a rectangle fills x1..x2-1 and its
// outline lies inside that area. Lines and shapes are drawn as the painter's render hints say.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>

#include "canvas.h"

QColor ToQColor(TColor c);
TColor FromQColor(const QColor& c);

// How a canvas puts its drawing on the device, apart from what it draws.
struct TQtCanvasStyle {
  // Every colour as the grey of its brightness, black staying black (a press's one ink).
  bool GreyOnly = false;
  // Text as the outlines of its glyphs (filled paths), so an SVG shows the same letters
  // without its fonts.
  bool OutlineText = false;
};

class TQtCanvas : public TCanvas {
 public:
  // `painter` must be active and outlive the canvas.
  explicit TQtCanvas(QPainter& painter, TQtCanvasStyle style = {});

  int PixelsPerInch() const override;

  void Rectangle(int x1, int y1, int x2, int y2) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Polygon(const std::vector<TPoint>& points) override;
  void TextOut(int x, int y, const std::u16string& text) override;
  void TextRect(TRect clip, int x, int y, const std::u16string& text) override;
  TSize TextExtent(const std::u16string& text) override;

 private:
  void ApplyPen();
  void ApplyBrush();
  void ApplyFont();
  QColor DeviceColor(TColor c) const;

  QPainter& FPainter;
  TQtCanvasStyle FStyle;
  QFont FBaseFont;
  QPoint FPenPos;
};
