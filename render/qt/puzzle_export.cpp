#include "puzzle_export.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMarginsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <functional>
#include <vector>

#include "grid_draw.h"
#include "grid_layout.h"
#include "nelvo_solution_word.h"
#include "print_layout.h"
#include "qt_canvas.h"
#include "sheet_page.h"
#include "sheet_files.h"
#include "solution_word_row.h"

namespace {

constexpr int kScreenPixelsPerInch = 96;
constexpr int kPdfPixelsPerInch = 300;

using TPaint = std::function<void(QPainter& painter, QSize size)>;

void DrawAsWindow(TPuzzle& puzzle, QPainter& painter, QSize size) {
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  TGridLayoutRecall screenLayout(puzzle);
  TQtCanvas cv(painter);
  const int boxSide =
      DoResizeWithWord(puzzle, cv, WindowFieldRect({0, 0, size.width(), size.height()}));
  Draw(puzzle, cv);
  if (boxSide > 0) {
    DrawWordRow(puzzle, cv, SolutionWordCells(puzzle), boxSide);
  }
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

}  // namespace

QByteArray PaintSvgAsQtDoes(QSize size, const QString& title, const TPaint& paint) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(kScreenPixelsPerInch);
  svg.setTitle(SvgTitleText(title));
  {
    QPainter painter(&svg);
    paint(painter, size);
  }
  return bytes;
}

namespace {

// The SVG with every font family followed by a generic one, and its texts escaped.
QByteArray PaintSvg(QSize size, const QString& title, const TPaint& paint) {
  return SvgWithGenericFonts(PaintSvgAsQtDoes(size, title, paint));
}

struct TPdfInfo {
  QString Title;
  QString Author;
};

// Pages at 300 pixels per inch without printer margins (the drawing keeps its own), one for
// each of `pages`.
QByteArray PaintPdf(const QPageLayout& page, const TPdfInfo& info,
                    const std::vector<TPaint>& pages) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(info.Title);
    pdf.setCreator(QStringLiteral("Nelvo"));
    pdf.setResolution(kPdfPixelsPerInch);
    pdf.setPageLayout(page);
    QPainter painter(&pdf);
    for (size_t i = 0; i < pages.size(); ++i) {
      if (i > 0) {
        pdf.newPage();
      }
      pages[i](painter, QSize(pdf.width(), pdf.height()));
    }
  }
  return PdfWithAuthor(bytes, info.Author);
}

QByteArray PaintPdf(const QPageLayout& page, const QString& title, const TPaint& paint) {
  return PaintPdf(page, {title, QString()}, {paint});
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

QPageLayout::Orientation SheetOrientation(const TPuzzle& puzzle, const TSheetOptions& options) {
  if (!options.ChooseOrientation) {
    return options.Orientation;
  }
  const QSizeF portrait = QPageSize(options.PageSize).size(QPageSize::Point);
  return LargerTurned(puzzle.FieldWidth(), puzzle.FieldHeight(), portrait.width(),
                      portrait.height())
             ? QPageLayout::Landscape
             : QPageLayout::Portrait;
}

namespace {

void AddUnfitted(const std::vector<TUnfittedClue>& found, TUnfittedClues& all) {
  for (const TUnfittedClue& clue : found) {
    if (std::find(all.begin(), all.end(), clue) == all.end()) {
      all.push_back(clue);
    }
  }
}

}  // namespace

void PaintSheet(const TPuzzle& puzzle, const TSheetOptions& options, QPainter& painter, QSize page,
                TUnfittedClues* unfitted) {
  painter.fillRect(QRect(QPoint(0, 0), page), Qt::white);
  const std::unique_ptr<TPuzzle> sheet = MakeSheet(puzzle, options.Kind);
  TSheetPage layout;
  layout.Title = options.Title.toStdU16String();
  layout.Author = options.Author.toStdU16String();
  layout.Line = options.Line.toStdU16String();
  layout.Copyright = options.Copyright.toStdU16String();
  layout.Solution = options.Kind == TSheetKind::Answer;
  layout.Drawing.GreyClueCells = options.GreyClueCells;
  layout.SolutionWord = options.SolutionWord;
  std::vector<TUnfittedClue> found;
  layout.Drawing.Unfitted = &found;
  TQtCanvas cv(painter);
  PrintSheet(*sheet, cv, {0, 0, page.width(), page.height()}, layout);
  if (unfitted != nullptr) {
    AddUnfitted(found, *unfitted);
  }
}

QImage SheetImage(const TPuzzle& puzzle, const TSheetOptions& options, TUnfittedClues* unfitted) {
  return PaintImage(options.ImageSize, [&](QPainter& painter, QSize size) {
    PaintSheet(puzzle, options, painter, size, unfitted);
  });
}

QByteArray SheetFile(const TPuzzle& puzzle, const TSheetOptions& options, TSheetFormat format,
                     TUnfittedClues* unfitted) {
  const TPaint paint = [&](QPainter& painter, QSize size) {
    PaintSheet(puzzle, options, painter, size, unfitted);
  };
  switch (format) {
    case TSheetFormat::Png:
      return PngBytes(SheetImage(puzzle, options, unfitted));
    case TSheetFormat::Svg:
      return PaintSvg(options.ImageSize, SheetTitle(options), paint);
    case TSheetFormat::Pdf: {
      const QPageLayout page(QPageSize(options.PageSize), SheetOrientation(puzzle, options),
                             QMarginsF(0, 0, 0, 0));
      std::vector<TPaint> pages{paint};
      if (options.Both) {
        TSheetOptions solution = options;
        solution.Kind = TSheetKind::Answer;
        pages = {[&](QPainter& painter, QSize size) {
                   TSheetOptions first = options;
                   first.Kind = TSheetKind::Puzzle;
                   PaintSheet(puzzle, first, painter, size, unfitted);
                 },
                 [&, solution](QPainter& painter, QSize size) {
                   PaintSheet(puzzle, solution, painter, size, unfitted);
                 }};
      }
      return PaintPdf(page, {SheetTitle(options), options.Author}, pages);
    }
  }
  return {};
}
