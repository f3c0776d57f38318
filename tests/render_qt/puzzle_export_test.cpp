#include "puzzle_export.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>

#include "cell_colors.h"
#include "grid_layout.h"
#include "nelvo_solution_word.h"
#include "qt_canvas.h"
#include "render/render_fixture.h"

namespace {

// A 4 x 2 grid, 100 pixels a cell in a 420 x 220 image: a clue cell with two entries at the
// top left, letters in the others, one cell checked wrong.
std::unique_ptr<TPuzzle> FilledPuzzle() {
  auto puzzle = MakePuzzle(4, 2);
  MakeClueCell(*puzzle, 0, 0, {{dt_right, u"Capital of Peru"}, {dt_down, u"Not off"}});
  const char16_t* letters = u"LIMAONTO";
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      if (puzzle->Cells(x, y)->CellType() == ct_text) {
        puzzle->Cells(x, y)->SetCellChar(std::u16string(1, letters[y * 4 + x]));
      }
    }
  }
  puzzle->Cells(3, 1)->SetCellState(cs_error);
  return puzzle;
}

// The pixels of `area` darker than light grey: text and lines.
int CountInk(const QImage& image, QRect area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      n += qGray(image.pixel(x, y)) < 160;
    }
  }
  return n;
}

}  // namespace

TEST(PuzzleExport, ImageShowsTheGridAsTheWindowDoes) {
  auto puzzle = FilledPuzzle();
  const TGridLayout before{{1, 2, 3, 4}, 5.5, 6, 7};
  SetGridLayout(*puzzle, before);
  const QImage image = RenderPuzzleImage(*puzzle, QSize(420, 220));
  EXPECT_EQ(GetGridLayout(*puzzle), before);

  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));       // the 10-pixel margin
  EXPECT_EQ(image.pixelColor(10, 50), QColor(Qt::black));     // left grid line
  EXPECT_EQ(image.pixelColor(110, 150), QColor(Qt::black));   // a column edge
  EXPECT_EQ(image.pixelColor(12, 57), ToQColor(clSkyBlue));   // clue cell, off its text
  EXPECT_EQ(image.pixelColor(406, 113), ToQColor(0xAAAAFF));  // the wrong cell
  EXPECT_EQ(image.pixelColor(415, 100), QColor(Qt::white));   // right of the grid
  EXPECT_GT(CountInk(image, QRect(11, 11, 98, 38)), 20);      // the across clue
  EXPECT_GT(CountInk(image, QRect(130, 30, 60, 60)), 50);     // the letter I
}

// With a solution word the image shows its row of boxes under the grid, as the window does:
// in a 420 x 400 image the 4 x 2 grid keeps its 100-pixel cells and the boxes, each a cell,
// stand half a cell below it, spelling the word.
TEST(PuzzleExport, ImageShowsTheSolutionWordUnderTheGrid) {
  auto puzzle = FilledPuzzle();
  const QImage bare = RenderPuzzleImage(*puzzle, QSize(420, 400));
  EXPECT_EQ(CountInk(bare, QRect(0, 215, 420, 185)), 0);
  ToggleSolutionCell(*puzzle, {1, 0});  // I
  ToggleSolutionCell(*puzzle, {3, 1});  // O
  const QImage image = RenderPuzzleImage(*puzzle, QSize(420, 400));
  EXPECT_EQ(image.pixelColor(110, 150), QColor(Qt::black));  // the same column edge
  EXPECT_EQ(image.pixelColor(110, 262), QColor(Qt::black));  // the first box's left edge
  EXPECT_GT(CountInk(image, QRect(135, 270, 40, 60)), 50);   // its letter I
  EXPECT_GT(CountInk(image, QRect(225, 270, 60, 60)), 50);   // the second box's O
}

TEST(PuzzleExport, SvgAndPdf) {
  auto puzzle = FilledPuzzle();
  const QByteArray svg = PuzzleSvg(*puzzle, QSize(420, 220));
  EXPECT_TRUE(svg.contains("<svg"));
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 420 220\""));
  const QByteArray pdf = PuzzlePdf(*puzzle);
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0 842"));  // A4 in landscape: 842 x 595 points
}

// Control characters have no place in XML 1.0, not even escaped: a clue holding them must still
// give a well-formed SVG, with the rest of its text.
TEST(PuzzleExport, SvgOfControlCharactersIsWellFormed) {
  auto puzzle = MakePuzzle(4, 2);
  MakeClueCell(*puzzle, 0, 0,
               {{dt_right, std::u16string(u"Bell\u0007 esc\u001B tab\t nul") + char16_t(0) + u"!"},
                {dt_down, u"\u007F\u0085\uFFFF" + std::u16string(1, char16_t(0xD800)) + u"Lone"}});
  const QByteArray svg = PuzzleSvg(*puzzle, QSize(420, 220));
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    xml.readNext();
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_TRUE(svg.contains("Bell")) << svg.toStdString();
  EXPECT_TRUE(svg.contains("Lone"));
}
