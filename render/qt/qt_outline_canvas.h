// The Qt canvas with its texts drawn as the outlines of their glyphs: a drawing that must look
// the same wherever it is shown (an SVG read on a machine without the clue font) carries the
// letters' shapes instead of naming a font.
#pragma once

#include "qt_canvas.h"

class TQtOutlineCanvas : public TQtCanvas {
 public:
  // `painter` must be active and outlive the canvas.
  explicit TQtOutlineCanvas(QPainter& painter);

  void TextOut(int x, int y, const std::u16string& text) override;

 private:
  QPainter& FPainter;
};
