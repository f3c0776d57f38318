// The grid as pictures: a PNG or SVG image drawn as the window draws it, a PDF page laid out as
// printing does, and the sheets handed on (puzzle or answer sheet as PDF, PNG or SVG). Each
// borrows the puzzle's layout and puts it back afterwards, so the window may export without
// laying out again; the sheets draw a copy of the grid (MakeSheet) with the same Draw.
//
// Needs a QGuiApplication (fonts).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "grid_draw.h"
#include "nelvo_puzzle.h"
#include "nelvo_sheets.h"

class QPainter;

// A white image of `size` with the grid drawn as the window would.
QImage RenderPuzzleImage(TPuzzle& puzzle, QSize size);
QByteArray PuzzlePng(TPuzzle& puzzle, QSize size);
QByteArray PuzzleSvg(TPuzzle& puzzle, QSize size);
// The SVG document Qt writes of what `paint` draws on an area of `size` pixels at
// `pixelsPerInch` (96, as a screen, unless told), titled `title`.
QByteArray PaintSvgAsQtDoes(QSize size, const QString& title,
                            const std::function<void(QPainter& painter, QSize size)>& paint,
                            int pixelsPerInch = 96);
// One landscape A4 page at 300 pixels per inch, the grid inside 5 % margins; titled "Puzzle",
// dated `date` (invalid: the moment it is written).
QByteArray PuzzlePdf(TPuzzle& puzzle, const QDateTime& date = {});

// ---- sheets ----

enum class TSheetFormat { Pdf, Png, Svg, Eps };

struct TSheetOptions {
  TSheetKind Kind = TSheetKind::Puzzle;
  QSize ImageSize{1600, 1200};                     // PNG and SVG
  QPageSize::PageSizeId PageSize = QPageSize::A4;  // PDF
  // PDF: the page turned the way the grid is larger on, unless an orientation is given.
  bool ChooseOrientation = true;
  QPageLayout::Orientation Orientation = QPageLayout::Portrait;
  bool Both = false;  // PDF: the puzzle page, then the solution page
  QString Title;      // the heading block above the grid
  QString Author;
  QString Line;       // a date or an issue number
  QString Copyright;  // the footer
  bool GreyClueCells = false;
  bool SolutionWord = true;  // the row of boxes under the grid, when the grid has a word
  // With the answer kind: the letters only (clue cells shaded, no clue texts or arrows), the
  // cells at most kSmallSolutionCellMm wide.
  bool SmallSolution = false;
  // Above 0: the grid alone on a page this many millimetres wide and as high as it needs, at
  // kPressPixelsPerInch (PDF, EPS, SVG and PNG).
  double GridOnlyWidthMm = 0;
  // Grey and black only: clue cells grey, a PDF or EPS in DeviceGray (through Ghostscript), a
  // PNG in shades of grey.
  bool GreyOnly = false;
  bool OutlineText = false;  // SVG: the glyphs as paths
  QDateTime Date;            // a PDF's or EPS's date; invalid: the moment it is written
};

constexpr double kSmallSolutionCellMm = 5;
// Two pixels a tenth of a millimetre: a page whose width is a whole number of tenths is a
// whole number of pixels.
constexpr int kPressPixelsPerInch = 508;

// The clue texts that did not fit their cells on a sheet, each once.
using TUnfittedClues = std::vector<TUnfittedClue>;

// The format a file name's extension (.pdf, .png, .svg, .eps, in any case) asks for; false for
// others.
bool SheetFormatOf(const QString& fileName, TSheetFormat& format);
// The orientation of the PDF page: the one asked for, or the one the grid is larger on.
QPageLayout::Orientation SheetOrientation(const TPuzzle& puzzle, const TSheetOptions& options);

// The sheet drawn on a page of `page` pixels of `painter`'s device: white, the grid centred in
// 5 % margins below the heading, or the grid alone (sheet_page.h). Clues that do not fit go to
// `unfitted`.
void PaintSheet(const TPuzzle& puzzle, const TSheetOptions& options, QPainter& painter, QSize page,
                TUnfittedClues* unfitted = nullptr);
QImage SheetImage(const TPuzzle& puzzle, const TSheetOptions& options,
                  TUnfittedClues* unfitted = nullptr);
// The file; raises EVekError when Ghostscript, which grey PDF and EPS files need, fails.
QByteArray SheetFile(const TPuzzle& puzzle, const TSheetOptions& options, TSheetFormat format,
                     TUnfittedClues* unfitted = nullptr);
