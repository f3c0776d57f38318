#include "puzzle_export.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "grid_draw.h"
#include "grid_layout.h"
#include "print_layout.h"
#include "qt_canvas.h"

namespace {

constexpr int kScreenPixelsPerInch = 96;
constexpr int kPdfPixelsPerInch = 300;

void DrawAsWindow(TPuzzle& puzzle, QPainter& painter, QSize size) {
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  TGridLayoutRecall screenLayout(puzzle);
  TQtCanvas cv(painter);
  DoResize(puzzle, cv, WindowFieldRect({0, 0, size.width(), size.height()}));
  Draw(puzzle, cv);
}

}  // namespace

QImage RenderPuzzleImage(TPuzzle& puzzle, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  // 96 pixels per inch, as a screen.
  const int dotsPerMeter = qRound(kScreenPixelsPerInch / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  QPainter painter(&image);
  DrawAsWindow(puzzle, painter, size);
  return image;
}

QByteArray PuzzlePng(TPuzzle& puzzle, QSize size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  RenderPuzzleImage(puzzle, size).save(&buffer, "PNG");
  return bytes;
}

QByteArray PuzzleSvg(TPuzzle& puzzle, QSize size) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(kScreenPixelsPerInch);
  svg.setTitle(QStringLiteral("Puzzle"));
  {
    QPainter painter(&svg);
    DrawAsWindow(puzzle, painter, size);
  }
  return bytes;
}

QByteArray PuzzlePdf(TPuzzle& puzzle) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(QStringLiteral("Puzzle"));
    pdf.setResolution(kPdfPixelsPerInch);
    pdf.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&pdf);
    TQtCanvas cv(painter);
    PrintPuzzle(puzzle, cv, {0, 0, pdf.width(), pdf.height()});
  }
  return bytes;
}
