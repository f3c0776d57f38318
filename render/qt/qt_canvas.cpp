/*
 * Carries out the TCanvas drawing calls on a QPainter. The pen, brush and font kept by the base
 * canvas are copied onto the painter just before each call that needs them (ApplyPen, ApplyBrush,
 * ApplyFont), so painter state set between calls is overwritten. Colours pass through DeviceColor,
 * which turns them grey when the style asks. Text goes out as painter text or, with OutlineText,
 * as filled glyph paths.
 */
#include "qt_canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdlib>

// TColor keeps red in the low byte, green in the next and blue in the third: 0x0000FF is pure red.
QColor ToQColor(TColor c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor FromQColor(const QColor& c) {
  return TColor(c.red()) | (TColor(c.green()) << 8) | (TColor(c.blue()) << 16);
}

TQtCanvas::TQtCanvas(QPainter& painter, TQtCanvasStyle style)
    : FPainter(painter), FStyle(style), FBaseFont(painter.font()) {}

QColor TQtCanvas::DeviceColor(TColor c) const {
  const QColor colour = ToQColor(c);
  if (!FStyle.GreyOnly) {
    return colour;
  }
  // qGray weighs red 11, green 16 and blue 5 out of 32: pure red gives 87, black stays 0 and white
  // 255.
  const int grey = qGray(colour.rgb());
  return QColor(grey, grey, grey);
}

int TQtCanvas::PixelsPerInch() const {
  // A QImage reports this from its dots per metre, so PaintImage's setting decides the font and
  // cell sizes.
  return FPainter.device()->logicalDpiY();
}

void TQtCanvas::ApplyPen() {
  if (Pen().Style == psClear) {
    FPainter.setPen(Qt::NoPen);
    return;
  }
  QPen pen(DeviceColor(Pen().Color));
  // The width is at least 1, because a pen of width 0 is Qt's cosmetic pen, which ignores the
  // painter's scaling.
  pen.setWidth(std::max(1, Pen().Width));
  // Flat caps and mitre joins keep a line's ends at the given points instead of extending past
  // them.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  FPainter.setPen(pen);
  FPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TQtCanvas::ApplyBrush() {
  if (Brush().Style == bsClear) {
    FPainter.setBrush(Qt::NoBrush);
  } else {
    FPainter.setBrush(DeviceColor(Brush().Color));
  }
}

void TQtCanvas::ApplyFont() {
  // Both signs of the height are taken as the character height in pixels: the difference
  // (the internal leading) is small and the grid only ever sets negative heights.
  QFont font(FBaseFont);
  font.setPixelSize(std::max(1, std::abs(Font().Height)));
  font.setBold(Font().Bold);
  if (Font().Condensed) {
    // The narrow face sets a clue word of a dozen letters on one line of a 10 mm cell at six
    // points, where the condensed one must break it.
    font.setFamilies(
        {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed")});
    // Without ligatures a clue's words stay searchable in a PDF ("ffi" is three letters).
    font.setStyleStrategy(QFont::PreferNoShaping);
  }
  FPainter.setFont(font);
}

void TQtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const QRect area(x1, y1, x2 - x1, y2 - y1);
  if (Brush().Style == bsSolid) {
    FPainter.fillRect(area, DeviceColor(Brush().Color));
  }
  // The outline lies inside the fill: for (0,0,10,10) both the fill and the outline span pixels 0
  // to 9.
  if (Pen().Style == psSolid && area.width() > 0 && area.height() > 0) {
    ApplyPen();
    // NoBrush so the outline does not fill the area a second time.
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawRect(area.adjusted(0, 0, -1, -1));
  }
}

void TQtCanvas::MoveTo(int x, int y) {
  FPenPos = QPoint(x, y);
}

void TQtCanvas::LineTo(int x, int y) {
  const QPoint to(x, y);
  if (Pen().Style == psSolid) {
    ApplyPen();
    FPainter.drawLine(FPenPos, to);
  }
  // The position moves also with a clear pen, so the next line starts here.
  FPenPos = to;
}

void TQtCanvas::Polygon(const std::vector<TPoint>& points) {
  QPolygon polygon;
  for (const TPoint& p : points) {
    polygon << QPoint(p.X, p.Y);
  }
  ApplyPen();
  ApplyBrush();
  FPainter.drawPolygon(polygon);
}

void TQtCanvas::TextOut(int x, int y, const std::u16string& text) {
  ApplyFont();
  const QString s = QString::fromStdU16String(text);
  // The metrics are taken after ApplyFont, so they are the current font's.
  const QFontMetrics fm = FPainter.fontMetrics();
  if (Brush().Style == bsSolid) {
    FPainter.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), DeviceColor(Brush().Color));
  }
  // y is the top of the text box; Qt draws from the baseline, one ascent lower.
  const QPoint baseline(x, y + fm.ascent());
  if (FStyle.OutlineText) {
    QPainterPath glyphs;
    glyphs.addText(baseline, FPainter.font(), s);
    FPainter.fillPath(glyphs, DeviceColor(Font().Color));
    return;
  }
  FPainter.setPen(DeviceColor(Font().Color));
  FPainter.drawText(baseline, s);
}

void TQtCanvas::TextRect(TRect clip, int x, int y, const std::u16string& text) {
  // save and restore keep the clip from reaching later drawing; the clip intersects any clip
  // already set.
  FPainter.save();
  FPainter.setClipRect(QRect(clip.Left, clip.Top, clip.Right - clip.Left, clip.Bottom - clip.Top),
                       Qt::IntersectClip);
  TextOut(x, y, text);
  FPainter.restore();
}

TSize TQtCanvas::TextExtent(const std::u16string& text) {
  // ApplyFont comes first so the extent is measured in the font the next TextOut uses.
  ApplyFont();
  const QFontMetrics fm = FPainter.fontMetrics();
  return {fm.horizontalAdvance(QString::fromStdU16String(text)), fm.height()};
}
