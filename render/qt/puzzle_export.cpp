/*
 * Renders the puzzle and its sheets through paint callbacks (TPaint) that get a painter and a page
 * size in pixels. PaintImage sends them to a QImage, PaintSvg to SVG and PaintPdf to one or more
 * PDF pages. The puzzle exports draw the grid as the window does (DrawAsWindow) or as printing
 * does (PrintPuzzle). The sheet exports go through PaintSheet, which draws a MakeSheet copy and
 * collects clues that did not fit. PDF bytes are edited afterwards (author, creation date, page
 * width), and grey PDF and EPS files pass through ConvertPdf.
 */
#include "puzzle_export.h"

#include <QBuffer>
#include <QFileInfo>
#include <QMarginsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "ghostscript_filter.h"
#include "grid_draw.h"
#include "grid_layout.h"
#include "nelvo_solution_word.h"
#include "print_layout.h"
#include "qt_canvas.h"
#include "sheet_page.h"
#include "sheet_files.h"
#include "solution_word_row.h"

namespace {

// PaintImage and PaintSvg default to the first resolution, PaintPdf to the second.
constexpr int kScreenPixelsPerInch = 96;
constexpr int kPdfPixelsPerInch = 300;

using TPaint = std::function<void(QPainter& painter, QSize size)>;

void DrawAsWindow(TPuzzle& puzzle, QPainter& painter, QSize size) {
  // The target may start with undefined pixels, as a new QImage does, so the page is filled white
  // first.
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
  // The recall object lives until the function returns, across the resize and the drawing below.
  TGridLayoutRecall screenLayout(puzzle);
  TQtCanvas cv(painter);
  const int boxSide =
      DoResizeWithWord(puzzle, cv, WindowFieldRect({0, 0, size.width(), size.height()}));
  Draw(puzzle, cv);
  // A box side of 0 or less draws no word row.
  if (boxSide > 0) {
    DrawWordRow(puzzle, cv, SolutionWordCells(puzzle), boxSide);
  }
}

// An image of `size` at 96 pixels per inch, as a screen, or at `pixelsPerInch`.
QImage PaintImage(QSize size, const TPaint& paint, int pixelsPerInch = kScreenPixelsPerInch) {
  QImage image(size, QImage::Format_RGB32);
  // Qt stores resolution per metre: 96 pixels per inch gives round(96 / 0.0254) = 3780, which the
  // canvas reads back as a logical DPI of 96.
  const int dotsPerMeter = qRound(pixelsPerInch / 0.0254);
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

QByteArray PaintSvgAsQtDoes(QSize size, const QString& title, const TPaint& paint,
                            int pixelsPerInch) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(pixelsPerInch);
  svg.setTitle(SvgTitleText(title));
  {
    QPainter painter(&svg);
    paint(painter, size);
  }
  return bytes;
}

namespace {

// The SVG with every font family followed by a generic one, and its texts escaped.
QByteArray PaintSvg(QSize size, const QString& title, const TPaint& paint,
                    int pixelsPerInch = kScreenPixelsPerInch) {
  return SvgWithGenericFonts(PaintSvgAsQtDoes(size, title, paint, pixelsPerInch));
}

struct TPdfInfo {
  QString Title;
  QString Author;
  QDateTime Date;  // invalid: the moment Qt writes the file
  int PixelsPerInch = kPdfPixelsPerInch;
  QSize PagePixels;  // the size each page is drawn at; empty: the page's
};

// Pages at 300 pixels per inch (or as `info` says) without printer margins (the drawing keeps
// its own), one for each of `pages`.
QByteArray PaintPdf(const QPageLayout& page, const TPdfInfo& info,
                    const std::vector<TPaint>& pages) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter pdf(&buffer);
    pdf.setTitle(info.Title);
    pdf.setCreator(QStringLiteral("Nelvo"));
    pdf.setResolution(info.PixelsPerInch);
    pdf.setPageLayout(page);
    QPainter painter(&pdf);
    for (size_t i = 0; i < pages.size(); ++i) {
      // Each page after the first is started explicitly; the first exists once the painter begins.
      if (i > 0) {
        pdf.newPage();
      }
      // Without PagePixels the page is drawn at the writer's size, about 3508 by 2480 pixels for
      // landscape A4 at 300 pixels per inch.
      pages[i](painter, info.PagePixels.isEmpty() ? QSize(pdf.width(), pdf.height())
                                                  : info.PagePixels);
    }
  }
  return PdfWithCreationDate(PdfWithAuthor(bytes, info.Author), info.Date);
}

QByteArray PaintPdf(const QPageLayout& page, const QString& title, const QDateTime& date,
                    const TPaint& paint) {
  // The author stays empty, so PdfWithAuthor leaves the file as Qt wrote it; the resolution is the
  // default 300 and the page size the writer's.
  return PaintPdf(page, {title, QString(), date}, {paint});
}

QString SheetTitle(const TSheetOptions& options) {
  // An empty title falls back to the name of the sheet's kind.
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

QByteArray PuzzlePdf(TPuzzle& puzzle, const QDateTime& date) {
  // No page margins here: PrintPuzzle keeps 5 % of the page as its own margin.
  return PaintPdf(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)),
      QStringLiteral("Puzzle"), date, [&](QPainter& painter, QSize page) {
        TQtCanvas cv(painter);
        PrintPuzzle(puzzle, cv, {0, 0, page.width(), page.height()});
      });
}

// ---- sheets ----

bool SheetFormatOf(const QString& fileName, TSheetFormat& format) {
  // suffix() is what follows the last dot, so "a.tar.PDF" gives pdf; `format` is left as it was
  // when false is returned.
  const QString ext = QFileInfo(fileName).suffix().toLower();
  if (ext == "pdf") {
    format = TSheetFormat::Pdf;
  } else if (ext == "png") {
    format = TSheetFormat::Png;
  } else if (ext == "svg") {
    format = TSheetFormat::Svg;
  } else if (ext == "eps") {
    format = TSheetFormat::Eps;
  } else {
    return false;
  }
  return true;
}

QPageLayout::Orientation SheetOrientation(const TPuzzle& puzzle, const TSheetOptions& options) {
  if (!options.ChooseOrientation) {
    return options.Orientation;
  }
  // The page size in points as given (portrait); LargerTurned decides from the field's width and
  // height whether the landscape turn is used.
  const QSizeF portrait = QPageSize(options.PageSize).size(QPageSize::Point);
  return LargerTurned(puzzle.FieldWidth(), puzzle.FieldHeight(), portrait.width(),
                      portrait.height())
             ? QPageLayout::Landscape
             : QPageLayout::Portrait;
}

namespace {

// Keeps the first-seen order and drops repeats, also across the two pages a Both PDF paints into
// the same list.
void AddUnfitted(const std::vector<TUnfittedClue>& found, TUnfittedClues& all) {
  for (const TUnfittedClue& clue : found) {
    if (std::find(all.begin(), all.end(), clue) == all.end()) {
      all.push_back(clue);
    }
  }
}

TSheetPage SheetLayout(const TSheetOptions& options) {
  TSheetPage layout;
  layout.Title = options.Title.toStdU16String();
  layout.Author = options.Author.toStdU16String();
  layout.Line = options.Line.toStdU16String();
  layout.Copyright = options.Copyright.toStdU16String();
  layout.Solution = options.Kind == TSheetKind::Answer;
  // GreyOnly implies grey clue cells.
  layout.Drawing.GreyClueCells = options.GreyClueCells || options.GreyOnly;
  layout.Drawing.LettersOnly = options.SmallSolution;
  layout.SolutionWord = options.SolutionWord;
  return layout;
}

bool GridOnly(const TSheetOptions& options) {
  return options.GridOnlyWidthMm > 0;
}

// The page of the grid alone, in pixels of kPressPixelsPerInch.
QSize GridOnlyPixels(const TPuzzle& puzzle, const TSheetOptions& options) {
  // 100 mm at 508 pixels per inch gives round(100 × 508 / 25.4) = 2000 pixels; the height follows
  // from the grid at that width.
  const int width = qRound(options.GridOnlyWidthMm * kPressPixelsPerInch / 25.4);
  return {width, GridOnlyHeight(puzzle, kPressPixelsPerInch, width, SheetLayout(options))};
}

int MillimetresToPixels(double mm, int pixelsPerInch) {
  return qRound(mm * pixelsPerInch / 25.4);
}

}  // namespace

void PaintSheet(const TPuzzle& puzzle, const TSheetOptions& options, QPainter& painter, QSize page,
                TUnfittedClues* unfitted) {
  painter.fillRect(QRect(QPoint(0, 0), page), Qt::white);
  // The sheet is drawn from a copy, so `puzzle` itself is not changed by the layout.
  const std::unique_ptr<TPuzzle> sheet = MakeSheet(puzzle, options.Kind);
  TSheetPage layout = SheetLayout(options);
  std::vector<TUnfittedClue> found;
  // Clues are first collected for this page only and merged into `unfitted` at the end.
  layout.Drawing.Unfitted = &found;
  TQtCanvas cv(painter, {options.GreyOnly, options.OutlineText});
  if (options.SmallSolution) {
    // The cell limit depends on the device: 5 mm at 300 pixels per inch is round(59.06) = 59
    // pixels.
    layout.MaxCellSide = MillimetresToPixels(kSmallSolutionCellMm, cv.PixelsPerInch());
  }
  if (GridOnly(options)) {
    PrintGridOnly(*sheet, cv, {0, 0, page.width(), page.height()}, layout);
  } else {
    PrintSheet(*sheet, cv, {0, 0, page.width(), page.height()}, layout);
  }
  if (unfitted != nullptr) {
    AddUnfitted(found, *unfitted);
  }
}

QImage SheetImage(const TPuzzle& puzzle, const TSheetOptions& options, TUnfittedClues* unfitted) {
  const TPaint paint = [&](QPainter& painter, QSize size) {
    PaintSheet(puzzle, options, painter, size, unfitted);
  };
  // A grid-only image is sized and labelled at the press resolution; otherwise it is ImageSize at
  // 96 pixels per inch.
  QImage image = GridOnly(options)
                     ? PaintImage(GridOnlyPixels(puzzle, options), paint, kPressPixelsPerInch)
                     : PaintImage(options.ImageSize, paint);
  // The canvas already draws in greys; the conversion also drops the colour channels from the PNG.
  if (options.GreyOnly) {
    image.convertTo(QImage::Format_Grayscale8);
  }
  return image;
}

namespace {

double PixelsToPoints(int pixels) {
  // 72 points per inch: 2000 pixels at 508 pixels per inch are 283.46 points.
  return pixels * 72.0 / kPressPixelsPerInch;
}

QPageLayout SheetPageLayout(const TPuzzle& puzzle, const TSheetOptions& options) {
  if (GridOnly(options)) {
    // Qt sizes pages in whole points and draws from the top: the width is set exactly
    // afterwards (PdfWithPageWidth), the height keeps under a point of white below the grid.
    const QSize pixels = GridOnlyPixels(puzzle, options);
    // For example, 2000 by 1234 pixels give 283.46 rounded to 283 points wide and 174.9 raised to
    // 175 points high.
    const QSizeF points(qRound(PixelsToPoints(pixels.width())),
                        std::ceil(PixelsToPoints(pixels.height())));
    return QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
  }
  return QPageLayout(QPageSize(options.PageSize), SheetOrientation(puzzle, options),
                     QMarginsF(0, 0, 0, 0));
}

// The PDF as Qt draws it, in colour: one page, or the puzzle and the solution page.
QByteArray SheetPdf(const TPuzzle& puzzle, const TSheetOptions& options,
                    TUnfittedClues* unfitted) {
  const TPaint paint = [&](QPainter& painter, QSize size) {
    PaintSheet(puzzle, options, painter, size, unfitted);
  };
  std::vector<TPaint> pages{paint};
  // With Both, the first page is always the puzzle kind and the second the answer kind, whatever
  // options.Kind says.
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
  const QPageLayout page = SheetPageLayout(puzzle, options);
  // The remaining TPdfInfo fields keep 300 pixels per inch and the writer's page size.
  const TPdfInfo info{SheetTitle(options), options.Author, options.Date};
  if (!GridOnly(options)) {
    return PaintPdf(page, info, pages);
  }
  // A grid-only PDF draws at the press resolution on exactly the grid's pixels, then its MediaBox
  // width is replaced by the unrounded width in points.
  const QSize pixels = GridOnlyPixels(puzzle, options);
  TPdfInfo press = info;
  press.PixelsPerInch = kPressPixelsPerInch;
  press.PagePixels = pixels;
  return PdfWithPageWidth(PaintPdf(page, press, pages), PixelsToPoints(pixels.width()));
}

}  // namespace

QByteArray SheetFile(const TPuzzle& puzzle, const TSheetOptions& options, TSheetFormat format,
                     TUnfittedClues* unfitted) {
  const TPaint paint = [&](QPainter& painter, QSize size) {
    PaintSheet(puzzle, options, painter, size, unfitted);
  };
  switch (format) {
    // PNG does not read Both and draws one page of options.Kind.
    case TSheetFormat::Png:
      return PngBytes(SheetImage(puzzle, options, unfitted));
    case TSheetFormat::Svg:
      return GridOnly(options)
                 ? PaintSvg(GridOnlyPixels(puzzle, options), SheetTitle(options), paint,
                            kPressPixelsPerInch)
                 : PaintSvg(options.ImageSize, SheetTitle(options), paint);
    case TSheetFormat::Pdf: {
      const QByteArray pdf = SheetPdf(puzzle, options, unfitted);
      // A grey PDF is the colour PDF from Qt converted by Ghostscript; other PDFs are returned as
      // drawn.
      return options.GreyOnly
                 ? ConvertPdf(pdf, {TGhostscriptOutput::Pdf, true, options.Date})
                 : pdf;
    }
    case TSheetFormat::Eps: {
      // An EPS holds a single page, so Both is turned off first.
      TSheetOptions onePage = options;
      onePage.Both = false;
      return ConvertPdf(SheetPdf(puzzle, onePage, unfitted),
                        {TGhostscriptOutput::Eps, options.GreyOnly, options.Date});
    }
  }
  // Reached only for a format value outside the enumeration, and gives an empty array.
  return {};
}
