// Every clue of the example grids on an A4 sheet, read back from the PDF: whole (a word broken
// at the end of a line joined again) or reported as not fitting, and no smaller than 6 points.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "nelvo_puzzle.h"
#include "puzzle_export.h"
#include "vek_utils.h"

namespace {

std::unique_ptr<TPuzzle> LoadGrid(const std::string& name) {
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  auto puzzle = std::make_unique<TPuzzle>(setup);
  puzzle->LoadFromFile(Utf8ToUtf16(std::string(NELVO_TEST_DATA) + "/render/" + name));
  return puzzle;
}

QString ToolOutput(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  EXPECT_TRUE(process.waitForFinished(60000));
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The text without hyphens and white space: a word broken as "Electro-" and "cardiogram" reads
// as it does whole, and so does "Up-to-the-minute".
QString Squeezed(QString text) {
  return text.remove(QRegularExpression(QStringLiteral("[-\\s]")));
}

struct SheetCase {
  const char* grid;
  QPageLayout::Orientation orientation;
};

}  // namespace

TEST(SheetFitting, EveryClueOfTheExamplesWholeOrReportedAndAtLeastSixPoints) {
  const SheetCase cases[] = {
      {"filled_20x15.plo", QPageLayout::Landscape}, {"filled_20x15.plo", QPageLayout::Portrait},
      {"filled_17x12.plo", QPageLayout::Landscape}, {"filled_12x10.plo", QPageLayout::Landscape},
      {"filled_8x7.plo", QPageLayout::Portrait},
  };
  QTemporaryDir dir;
  for (const SheetCase& c : cases) {
    SCOPED_TRACE(std::string(c.grid) + (c.orientation == QPageLayout::Landscape ? " landscape"
                                                                                : " portrait"));
    auto puzzle = LoadGrid(c.grid);
    TSheetOptions options;
    options.ChooseOrientation = false;
    options.Orientation = c.orientation;
    TUnfittedClues unfitted;
    const QString pdf = dir.filePath("sheet.pdf");
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SheetFile(*puzzle, options, TSheetFormat::Pdf, &unfitted));
    file.close();

    std::set<std::pair<int, int>> reported;
    for (const TUnfittedClue& clue : unfitted) {
      reported.insert({clue.Cell.X * 2 + clue.Entry, clue.Cell.Y});
    }
    // Content order keeps each clue's lines together.
    const QString text = Squeezed(ToolOutput("pdftotext", {"-raw", pdf, "-"}));
    int whole = 0;
    for (int y = 0; y < puzzle->FieldHeight(); ++y) {
      for (int x = 0; x < puzzle->FieldWidth(); ++x) {
        const TCell* cell = puzzle->Cells(x, y);
        for (int k = 0; cell->CrossWords && k < cell->CrossWords->Count(); ++k) {
          const QString clue = QString::fromStdU16String(cell->GetCrossWord(k)->Description);
          if (reported.count({x * 2 + k, y}) == 0) {
            EXPECT_TRUE(text.contains(Squeezed(clue))) << clue.toStdString();
            ++whole;
          }
        }
      }
    }
    EXPECT_GT(whole, 15);

    // Every word's box is at least 6 points high (a 6-point face's box is about 7).
    const QString boxes = ToolOutput("pdftotext", {"-bbox", pdf, "-"});
    static const QRegularExpression word(
        QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\""));
    double smallest = 1000;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      smallest = std::min(smallest, m.captured(2).toDouble() - m.captured(1).toDouble());
    }
    EXPECT_GE(smallest, 6.0);
  }
}

// A heading costs no clue: every clue that fits the bare sheet of an example fits it with a
// title, author, date line and copyright footer too, in either orientation.
TEST(SheetFitting, AHeadingMakesNoClueOfTheExamplesUnfit) {
  for (const char* grid : {"filled_20x15.plo", "filled_17x12.plo", "filled_12x10.plo"}) {
    for (const auto orientation : {QPageLayout::Landscape, QPageLayout::Portrait}) {
      SCOPED_TRACE(std::string(grid) +
                   (orientation == QPageLayout::Landscape ? " landscape" : " portrait"));
      auto puzzle = LoadGrid(grid);
      TSheetOptions options;
      options.ChooseOrientation = false;
      options.Orientation = orientation;
      TUnfittedClues bare;
      SheetFile(*puzzle, options, TSheetFormat::Pdf, &bare);
      options.Title = "The Big Weekend Arrow-Word Puzzle";
      options.Author = "Jan de Vries";
      options.Line = "Issue 42, March 2026";
      options.Copyright = "(c) 2026 Nelvo Puzzles";
      TUnfittedClues headed;
      SheetFile(*puzzle, options, TSheetFormat::Pdf, &headed);
      for (const TUnfittedClue& clue : headed) {
        EXPECT_NE(std::find(bare.begin(), bare.end(), clue), bare.end())
            << Utf16ToUtf8(clue.Text);
      }
    }
  }
}
