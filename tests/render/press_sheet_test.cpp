// Sheets for the press: grid lines no thinner than newsprint keeps, letters clear of arrows and
// solution numbers, a grid of letters only, and the grid alone on a page of its own size.
#include <gtest/gtest.h>

#include <algorithm>

#include "grid_draw.h"
#include "nelvo_solution_word.h"
#include "render/recording_canvas.h"
#include "render/render_fixture.h"
#include "sheet_page.h"

namespace {

constexpr TRect kA4Portrait{0, 0, 2480, 3508};

bool Overlap(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TRect BoundsOf(const std::vector<TPoint>& points) {
  TRect r{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
  for (const TPoint& p : points) {
    r = {std::min(r.Left, p.X), std::min(r.Top, p.Y), std::max(r.Right, p.X),
         std::max(r.Bottom, p.Y)};
  }
  return r;
}

// A 5 x 4 answer sheet with an arrow of every direction into a letter cell, wide letters
// (W, M) where arrows come in and a solution word over them: 18 letter cells.
std::unique_ptr<TPuzzle> ArrowsIntoLetters() {
  auto puzzle = MakePuzzle(5, 4);
  MakeClueCell(*puzzle, 0, 0, {{dt_right, u"across"}, {dt_down, u"down"}});
  MakeClueCell(*puzzle, 2, 1, {{dt_rightdown, u"then down"}, {dt_downright, u"then right"}});
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) {
      if (puzzle->Cells(x, y)->CellType() == ct_text) {
        puzzle->Cells(x, y)->SetCellChar((x + y) % 2 == 0 ? u"W" : u"M");
      }
    }
  }
  for (TPoint p : {TPoint{1, 0}, TPoint{0, 1}, TPoint{3, 1}, TPoint{2, 2}, TPoint{3, 2}}) {
    ToggleSolutionCell(*puzzle, p);
  }
  return puzzle;
}

// What each text takes on the canvas: its rectangle as measured there.
struct TInk {
  std::vector<TRect> Letters;
  std::vector<TRect> Numbers;
  std::vector<TRect> Arrows;
};

TInk InkOf(TRecordingCanvas& cv, int cellSize) {
  TInk ink;
  TPoint pen;
  for (const TCanvasCall& call : cv.Calls) {
    if (call.Op == "TextOut") {
      TFontRecall saved(cv);
      cv.SetFont(call.Font);
      const TSize size = cv.TextExtent(call.Text);
      const TRect r{call.Args[0], call.Args[1], call.Args[0] + size.cx, call.Args[1] + size.cy};
      if (call.Text[0] >= u'0' && call.Text[0] <= u'9') {
        ink.Numbers.push_back(r);
      } else if (call.Text.size() <= 2 && call.Text[0] >= u'A' && call.Text[0] <= u'Z') {
        ink.Letters.push_back(r);
      }
    } else if (call.Op == "Polygon") {
      std::vector<TPoint> points;
      for (size_t i = 0; i + 1 < call.Args.size(); i += 2) {
        points.push_back({call.Args[i], call.Args[i + 1]});
      }
      ink.Arrows.push_back(BoundsOf(points));
    } else if (call.Op == "MoveTo") {
      pen = {call.Args[0], call.Args[1]};
    } else if (call.Op == "LineTo") {
      const TPoint to{call.Args[0], call.Args[1]};
      // The short strokes of the bent arrows, not grid lines.
      if (std::abs(to.X - pen.X) + std::abs(to.Y - pen.Y) < cellSize / 4) {
        const int half = std::max(1, call.Pen.Width / 2);
        const TRect r = BoundsOf({pen, to});
        ink.Arrows.push_back({r.Left - half, r.Top - half, r.Right + half, r.Bottom + half});
      }
      pen = to;
    }
  }
  return ink;
}

}  // namespace

TEST(PressSheet, GridLinesAtLeastAThirdOfAPointThick) {
  const struct {
    int PixelsPerInch;
    int Width;
  } cases[] = {{96, 1}, {300, 2}, {508, 3}, {600, 3}, {1200, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.PixelsPerInch);
    auto puzzle = MakePuzzle(4, 2);
    SetLayout(*puzzle, {0, 0, 400, 200}, 100);
    TRecordingCanvas cv(c.PixelsPerInch);
    Draw(*puzzle, cv);
    EXPECT_EQ(cv.Of("LineTo").front().Pen.Width, c.Width);
  }
}

TEST(PressSheet, AnswerLettersClearOfArrowsAndNumbers) {
  for (const int pixelsPerInch : {96, 300, 600}) {
    SCOPED_TRACE(pixelsPerInch);
    auto puzzle = ArrowsIntoLetters();
    TRecordingCanvas cv(pixelsPerInch);
    cv.CharWidth = 0;
    TSheetPage sheet;
    sheet.Solution = true;
    const TRect page{0, 0, kA4Portrait.Right * pixelsPerInch / 300,
                     kA4Portrait.Bottom * pixelsPerInch / 300};
    PrintSheet(*puzzle, cv, page, sheet);
    const TInk ink = InkOf(cv, static_cast<int>(puzzle->CellSize()));
    // Every letter cell of the grid, and the five boxes of the word.
    ASSERT_EQ(ink.Letters.size(), 18u + 5u);
    ASSERT_EQ(ink.Numbers.size(), 5u + 5u);
    for (const TRect& letter : ink.Letters) {
      for (const TRect& arrow : ink.Arrows) {
        EXPECT_FALSE(Overlap(letter, arrow));
      }
      for (const TRect& number : ink.Numbers) {
        EXPECT_FALSE(Overlap(letter, number));
      }
    }
  }
}

// A wide letter shrinks to its box rather than reach an arrow.
TEST(PressSheet, LetterFitsItsBox) {
  TRecordingCanvas cv(300);
  const TRect box = LetterBox(cv, 0, 0, 118);
  for (const std::u16string letter : {u"I", u"IJ", u"WWW"}) {
    FitLetterFont(cv, letter, box);
    const TSize size = cv.TextExtent(letter);
    EXPECT_LE(size.cx, box.Width()) << Utf16ToUtf8(letter);
    EXPECT_LE(size.cy, box.Height()) << Utf16ToUtf8(letter);
  }
}

// The small solution grid: clue cells without texts or arrows, letters without numbers, small
// cells.
TEST(PressSheet, LettersOnlyGrid) {
  auto puzzle = ArrowsIntoLetters();
  TRecordingCanvas cv(300);
  TSheetPage sheet;
  sheet.Drawing.LettersOnly = true;
  sheet.SolutionWord = false;
  sheet.MaxCellSide = 59;
  PrintSheet(*puzzle, cv, kA4Portrait, sheet);
  EXPECT_TRUE(cv.Of("Polygon").empty());
  for (const TCanvasCall& text : cv.Of("TextOut")) {
    EXPECT_TRUE(text.Text == u"W" || text.Text == u"M") << Utf16ToUtf8(text.Text);
  }
  EXPECT_EQ(cv.Of("TextOut").size(), 18u);
  // Cells no larger than asked: the grid lines span five cells of 59 pixels.
  int left = 1 << 30, right = 0;
  for (const TCanvasCall& line : cv.Of("LineTo")) {
    left = std::min(left, line.Args[0]);
    right = std::max(right, line.Args[0]);
  }
  EXPECT_EQ(right - left, 5 * 59);
}

// The grid alone fills the page's width, frame included, and the page's height is what it
// needs with the word's row under it.
TEST(PressSheet, GridOnlyFillsItsPage) {
  for (const bool word : {false, true}) {
    SCOPED_TRACE(word);
    auto puzzle = ArrowsIntoLetters();
    TSheetPage sheet;
    sheet.SolutionWord = word;
    const int width = 3600;
    const int height = GridOnlyHeight(*puzzle, 508, width, sheet);
    TRecordingCanvas cv(508);
    PrintGridOnly(*puzzle, cv, {0, 0, width, height}, sheet);
    EXPECT_TRUE(cv.Of("TextOut").size() > 0);
    int left = width, right = 0, bottom = 0;
    for (const TCanvasCall& call : cv.Calls) {
      if (call.Op == "LineTo" || call.Op == "Rectangle") {
        const int half = call.Op == "LineTo" ? call.Pen.Width / 2 : 0;
        left = std::min(left, call.Args[0] - half);
        right = std::max(right, call.Args[call.Op == "LineTo" ? 0 : 2] + half);
        bottom = std::max(bottom, call.Args[call.Op == "LineTo" ? 1 : 3] + half);
      }
    }
    EXPECT_GE(left, 0);
    EXPECT_LE(right, width);
    EXPECT_GE(right, width - 2);
    EXPECT_LE(bottom, height);
    EXPECT_GE(bottom, height - 4);
  }
}
