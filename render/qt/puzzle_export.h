// The grid as pictures: a PNG or SVG image drawn as the window draws it, a PDF page laid out as
// printing does, and the sheets handed on (puzzle or answer sheet as PDF, PNG or SVG). Each
// borrows the puzzle's layout and puts it back afterwards, so the window may export without
// laying out again; the sheets draw a copy of the grid (MakeSheet) with the same Draw.
//
// Needs a QGuiApplication (fonts).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>
#include <QString>

#include "nelvo_puzzle.h"
#include "nelvo_sheets.h"

class QPainter;

// A white image of `size` with the grid drawn as the window would.
QImage RenderPuzzleImage(TPuzzle& puzzle, QSize size);
QByteArray PuzzlePng(TPuzzle& puzzle, QSize size);
QByteArray PuzzleSvg(TPuzzle& puzzle, QSize size);
// One landscape A4 page at 300 pixels per inch, the grid inside 5 % margins; titled "Puzzle".
QByteArray PuzzlePdf(TPuzzle& puzzle);

// ---- sheets ----

enum class TSheetFormat { Pdf, Png, Svg };

struct TSheetOptions {
  TSheetKind Kind = TSheetKind::Puzzle;
  QSize ImageSize{1600, 1200};                                   // PNG and SVG
  QPageSize::PageSizeId PageSize = QPageSize::A4;                // PDF
  QPageLayout::Orientation Orientation = QPageLayout::Portrait;  // PDF
  QString Title;  // with the author, the heading line above the grid
  QString Author;
};

// The format a file name's extension (.pdf, .png, .svg, in any case) asks for; false for others.
bool SheetFormatOf(const QString& fileName, TSheetFormat& format);
// "Title — Author", either alone, or empty.
QString SheetHeading(const TSheetOptions& options);

// The sheet drawn on a page of `page` pixels of `painter`'s device: white, the grid centred in
// 5 % margins below the heading.
void PaintSheet(const TPuzzle& puzzle, const TSheetOptions& options, QPainter& painter, QSize page);
QImage SheetImage(const TPuzzle& puzzle, const TSheetOptions& options);
QByteArray SheetFile(const TPuzzle& puzzle, const TSheetOptions& options, TSheetFormat format);
