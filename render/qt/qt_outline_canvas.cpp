/*
 * Draws text as filled glyph paths rather than painter text. TextExtent first puts the canvas's
 * font on the painter, then the background and the glyphs are filled in colours taken through
 * ToQColor directly.
 */
#include "qt_outline_canvas.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <QString>

TQtOutlineCanvas::TQtOutlineCanvas(QPainter& painter) : TQtCanvas(painter), FPainter(painter) {}

void TQtOutlineCanvas::TextOut(int x, int y, const std::u16string& text) {
  TextExtent(text);  // sets the painter's font as the canvas's font stands
  const QString s = QString::fromStdU16String(text);
  const QFontMetrics fm = FPainter.fontMetrics();
  if (Brush().Style == bsSolid) {
    FPainter.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), ToQColor(Brush().Color));
  }
  QPainterPath glyphs;
  glyphs.addText(QPointF(x, y + fm.ascent()), FPainter.font(), s);
  FPainter.fillPath(glyphs, ToQColor(Font().Color));
}
