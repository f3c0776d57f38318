#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <string>

#include "cell_colors.h"
#include "nelvo_puzzle.h"
#include "puzzle_export.h"
#include "qt_canvas.h"
#include "sheet_page.h"
#include "vek_utils.h"

namespace {

// The filled 8 x 7 grid in play: a run selected with its current cell, one cell checked right,
// one wrong.
// The longest run of pixels that are not white in row `y`: a line, not a line of text.
int LongestInkRun(const QImage& image, int y) {
  int longest = 0;
  int run = 0;
  for (int x = 0; x < image.width(); ++x) {
    run = image.pixelColor(x, y) == QColor(Qt::white) ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

bool LargerTurnedFor(int width, int height) {
  const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
  return LargerTurned(width, height, a4.width(), a4.height());
}

std::unique_ptr<TPuzzle> GameInProgress() {
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  auto puzzle = std::make_unique<TPuzzle>(setup);
  puzzle->LoadFromFile(Utf8ToUtf16(std::string(NELVO_TEST_DATA) + "/render/filled_8x7.plo"));
  puzzle->PlayCell({0, 0}, 0);
  for (int y = 0; y < puzzle->FieldHeight(); ++y) {
    for (int x = 0; x < puzzle->FieldWidth(); ++x) {
      TCell* cell = puzzle->Cells(x, y);
      if (cell->CellType() == ct_text && cell->CellState() == cs_none) {
        cell->SetCellState((x + y) % 2 == 0 ? cs_ok : cs_error);
      }
    }
  }
  return puzzle;
}

int CountColor(const QImage& image, const QColor& color) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      n += image.pixelColor(x, y) == color;
    }
  }
  return n;
}

// The rectangle of the pixels that are not white.
QRect Ink(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != QColor(Qt::white)) {
        ink |= QRect(x, y, 1, 1);
      }
    }
  }
  return ink;
}

QString RunTool(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

class PdfSheet : public testing::Test {
 protected:
  // Writes the sheet and reads back its page size line from pdfinfo and the page as an image of
  // 50 pixels per inch.
  void Export(const TSheetOptions& options) {
    const QString pdf = FDir.filePath("sheet.pdf");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SheetFile(*FPuzzle, options, TSheetFormat::Pdf));
    file.close();
    for (const QString& line : RunTool("pdfinfo", {pdf}).split('\n')) {
      if (line.startsWith("Page size:")) {
        PageSize = line.simplified();
      }
    }
    RunTool("pdftoppm", {"-r", "50", "-png", "-singlefile", pdf, FDir.filePath("page")});
    Page = QImage(FDir.filePath("page.png"));
    ASSERT_FALSE(Page.isNull());
  }

  std::unique_ptr<TPuzzle> FPuzzle = GameInProgress();
  QTemporaryDir FDir;
  QString PageSize;
  QImage Page;
};

TEST_F(PdfSheet, PageSizeAndOrientationAsAsked) {
  struct Case {
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
    const char* pdfinfo;
  } cases[] = {
      {QPageSize::A4, QPageLayout::Portrait, "Page size: 595 x 842 pts (A4)"},
      {QPageSize::A4, QPageLayout::Landscape, "Page size: 842 x 595 pts (A4)"},
      {QPageSize::Letter, QPageLayout::Portrait, "Page size: 612 x 792 pts (letter)"},
      {QPageSize::Letter, QPageLayout::Landscape, "Page size: 792 x 612 pts (letter)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pdfinfo);
    TSheetOptions options;
    options.PageSize = c.size;
    options.ChooseOrientation = false;
    options.Orientation = c.orientation;
    Export(options);
    EXPECT_EQ(PageSize.toStdString(), c.pdfinfo);
  }
}

// The grid as large as the 5 % margins allow and centred in them; an 8 x 7 grid on a portrait
// page fills the width.
TEST_F(PdfSheet, GridIsCentredInTheMargins) {
  TSheetOptions options;
  options.ChooseOrientation = false;
  Export(options);
  const QRect ink = Ink(Page);
  const int marginX = Page.width() / 20;
  EXPECT_NEAR(ink.left(), marginX, 2);
  EXPECT_NEAR(Page.width() - 1 - ink.right(), marginX, 2);
  EXPECT_NEAR(ink.top(), Page.height() - 1 - ink.bottom(), 2);
  EXPECT_GT(ink.top(), Page.height() / 20 + 20);
}

// Unless an orientation is given, the page turns the way the grid is larger: a 20 x 15 grid
// lies on a landscape page, a grid taller than wide on a portrait one.
TEST_F(PdfSheet, OrientationChosenForTheGrid) {
  TSheetOptions options;
  EXPECT_EQ(SheetOrientation(*FPuzzle, options), QPageLayout::Landscape);  // 8 x 7
  Export(options);
  EXPECT_EQ(PageSize.toStdString(), "Page size: 842 x 595 pts (A4)");
  EXPECT_TRUE(LargerTurnedFor(20, 15));
  EXPECT_FALSE(LargerTurnedFor(12, 17));
}

// The heading block (title, author, a line for the date) stands above the grid and never over
// it, however long the title: each of its words ends above the grid's top line.
TEST_F(PdfSheet, HeadingNeverOverTheGrid) {
  TSheetOptions options;
  options.ChooseOrientation = false;
  options.Title = QString("A title that goes on and on ").repeated(8);
  options.Author = "A. Maker";
  options.Line = "No. 12, 3 May";
  Export(options);
  const QRect ink = Ink(Page);
  int gridTop = ink.top();
  while (gridTop < Page.height() && LongestInkRun(Page, gridTop) < ink.width() * 9 / 10) {
    ++gridTop;
  }
  const double gridTopPoints = gridTop * 72.0 / 50;
  const QString boxes = RunTool("pdftotext", {"-bbox", FDir.filePath("sheet.pdf"), "-"});
  int headingWords = 0;
  for (const QString& word : {QString("title"), QString("Maker"), QString("May")}) {
    const int at = boxes.indexOf(">" + word + "<");
    ASSERT_GE(at, 0) << word.toStdString();
    const int yMax = boxes.lastIndexOf("yMax=\"", at);
    const double bottom = boxes.mid(yMax + 6, boxes.indexOf('"', yMax + 6) - yMax - 6).toDouble();
    EXPECT_LT(bottom, gridTopPoints) << word.toStdString();
    ++headingWords;
  }
  EXPECT_EQ(headingWords, 3);
}

TEST(ImageSheet, PuzzleSheetHasNoLettersNorColoursOfPlay) {
  auto game = GameInProgress();
  TSheetOptions options;
  options.ImageSize = QSize(800, 700);
  const QImage sheet = SheetImage(*game, options);

  // The same grid without any letters draws the same sheet.
  auto empty = GameInProgress();
  empty->ClearContent();
  EXPECT_EQ(SheetImage(*empty, options), sheet);

  const QColor playColours[] = {ToQColor(0xECE4DD), ToQColor(0xF1DBC6), ToQColor(clMoneyGreen),
                                ToQColor(0xAAAAFF)};
  const QImage asShown = RenderPuzzleImage(*game, options.ImageSize);
  for (const QColor& colour : playColours) {
    SCOPED_TRACE(colour.name().toStdString());
    EXPECT_GT(CountColor(asShown, colour), 1000);
    EXPECT_EQ(CountColor(sheet, colour), 0);
  }
  EXPECT_GT(CountColor(sheet, ToQColor(clSkyBlue)), 1000);  // the clue cells stay
}

TEST(ImageSheet, AnswerSheetShowsTheSolutions) {
  auto game = GameInProgress();
  TSheetOptions options;
  options.ImageSize = QSize(800, 700);
  options.Kind = TSheetKind::Answer;
  const QImage answers = SheetImage(*game, options);

  // A puzzle file (no letters in its cells) gives the same answers.
  auto puzzleFile = GameInProgress();
  puzzleFile->ClearContent();
  EXPECT_EQ(SheetImage(*puzzleFile, options), answers);

  options.Kind = TSheetKind::Puzzle;
  EXPECT_NE(SheetImage(*game, options), answers);
}

TEST(ImageSheet, FormatsByExtension) {
  TSheetFormat format = TSheetFormat::Pdf;
  EXPECT_TRUE(SheetFormatOf("a/b.PNG", format));
  EXPECT_EQ(format, TSheetFormat::Png);
  EXPECT_TRUE(SheetFormatOf("b.svg", format));
  EXPECT_EQ(format, TSheetFormat::Svg);
  EXPECT_FALSE(SheetFormatOf("b.ipuz", format));
  EXPECT_FALSE(SheetFormatOf("pdf", format));

  auto game = GameInProgress();
  const QByteArray svg = SheetFile(*game, {}, TSheetFormat::Svg);
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 1600 1200\""));
  EXPECT_TRUE(SheetFile(*game, {}, TSheetFormat::Png).startsWith("\x89PNG"));
}

}  // namespace
