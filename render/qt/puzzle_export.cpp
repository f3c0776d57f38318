#include "puzzle_export.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMarginsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <functional>

#include "grid_draw.h"
#include "grid_layout.h"
#include "print_layout.h"
#include "qt_canvas.h"

namespace {

constexpr int kScreenPixelsPerInch = 96;
constexpr int kPdfPixelsPerInch = 300;

using TPaint = std::function<void(QPainter& painter, QSize size)>;

void DrawAsWindow(TPuzzle& puzzle, QPainter& painter, QSize size) {
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  TGridLayoutRecall screenLayout(puzzle);
  TQtCanvas cv(painter);
  DoResize(puzzle, cv, WindowFieldRect({0, 0, size.width(), size.height()}));
  Draw(puzzle, cv);
}

// An image of `size` at 96 pixels per inch, as a screen.
QImage PaintImage(QSize size, const TPaint& paint) {
  QImage image(size, QImage::Format_RGB32);
  const int dotsPerMeter = qRound(kScreenPixelsPerInch / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  QPainter painter(&image);
  paint(painter, size);
  return image;
}

QByteArray PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QByteArray PaintSvg(QSize size, const QString& title, const TPaint& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(kScreenPixelsPerInch);
  svg.setTitle(title);
  {
    QPainter painter(&svg);
    paint(painter, size);
  }
  return bytes;
}

// One page at 300 pixels per inch without printer margins (the drawing keeps its own).
QByteArray PaintPdf(const QPageLayout& page, const QString& title, const TPaint& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(title);
    pdf.setResolution(kPdfPixelsPerInch);
    pdf.setPageLayout(page);
    QPainter painter(&pdf);
    paint(painter, QSize(pdf.width(), pdf.height()));
  }
  return bytes;
}

QString SheetTitle(const TSheetOptions& options) {
  if (!options.Title.isEmpty()) {
    return options.Title;
  }
  return options.Kind == TSheetKind::Answer ? QStringLiteral("Answers") : QStringLiteral("Puzzle");
}

}  // namespace

QImage RenderPuzzleImage(TPuzzle& puzzle, QSize size) {
  return PaintImage(size, [&](QPainter& painter, QSize s) { DrawAsWindow(puzzle, painter, s); });
}

QByteArray PuzzlePng(TPuzzle& puzzle, QSize size) {
  return PngBytes(RenderPuzzleImage(puzzle, size));
}

QByteArray PuzzleSvg(TPuzzle& puzzle, QSize size) {
  return PaintSvg(size, QStringLiteral("Puzzle"),
                  [&](QPainter& painter, QSize s) { DrawAsWindow(puzzle, painter, s); });
}

QByteArray PuzzlePdf(TPuzzle& puzzle) {
  return PaintPdf(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)),
      QStringLiteral("Puzzle"), [&](QPainter& painter, QSize page) {
        TQtCanvas cv(painter);
        PrintPuzzle(puzzle, cv, {0, 0, page.width(), page.height()});
      });
}

// ---- sheets ----

bool SheetFormatOf(const QString& fileName, TSheetFormat& format) {
  const QString ext = QFileInfo(fileName).suffix().toLower();
  if (ext == "pdf") {
    format = TSheetFormat::Pdf;
  } else if (ext == "png") {
    format = TSheetFormat::Png;
  } else if (ext == "svg") {
    format = TSheetFormat::Svg;
  } else {
    return false;
  }
  return true;
}

QString SheetHeading(const TSheetOptions& options) {
  if (options.Title.isEmpty() || options.Author.isEmpty()) {
    return options.Title + options.Author;
  }
  return options.Title + QStringLiteral(" \u2014 ") + options.Author;
}

void PaintSheet(const TPuzzle& puzzle, const TSheetOptions& options, QPainter& painter,
                QSize page) {
  painter.fillRect(QRect(QPoint(0, 0), page), Qt::white);
  const std::unique_ptr<TPuzzle> sheet = MakeSheet(puzzle, options.Kind);
  TQtCanvas cv(painter);
  PrintSheet(*sheet, cv, {0, 0, page.width(), page.height()},
             SheetHeading(options).toStdU16String());
}

QImage SheetImage(const TPuzzle& puzzle, const TSheetOptions& options) {
  return PaintImage(options.ImageSize, [&](QPainter& painter, QSize size) {
    PaintSheet(puzzle, options, painter, size);
  });
}

QByteArray SheetFile(const TPuzzle& puzzle, const TSheetOptions& options, TSheetFormat format) {
  const TPaint paint = [&](QPainter& painter, QSize size) {
    PaintSheet(puzzle, options, painter, size);
  };
  switch (format) {
    case TSheetFormat::Png:
      return PngBytes(SheetImage(puzzle, options));
    case TSheetFormat::Svg:
      return PaintSvg(options.ImageSize, SheetTitle(options), paint);
    case TSheetFormat::Pdf:
      return PaintPdf(
          QPageLayout(QPageSize(options.PageSize), options.Orientation, QMarginsF(0, 0, 0, 0)),
          SheetTitle(options), paint);
  }
  return {};
}
