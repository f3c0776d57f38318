// The sheet's heading: stacked above a grid that leaves the page room, on one line above a grid
// that needs the page's height, so that a heading costs such a grid little; never over the grid,
// and never nearer the paper's edge than ten millimetres.
#include <gtest/gtest.h>

#include <algorithm>

#include "grid_draw.h"
#include "render/recording_canvas.h"
#include "render/render_fixture.h"
#include "sheet_page.h"

namespace {

constexpr TRect kA4Portrait{0, 0, 2480, 3508};
constexpr TRect kA4Landscape{0, 0, 3508, 2480};

// The grid's outer frame, found as the lines drawn with the heavier pen.
TRect FrameOf(const TRecordingCanvas& cv) {
  TRect frame{1 << 30, 1 << 30, -1, -1};
  for (const TCanvasCall& call : cv.Calls) {
    if ((call.Op == "MoveTo" || call.Op == "LineTo") && call.Pen.Width > GridLineWidth(cv)) {
      frame.Left = std::min(frame.Left, call.Args[0]);
      frame.Top = std::min(frame.Top, call.Args[1]);
      frame.Right = std::max(frame.Right, call.Args[0]);
      frame.Bottom = std::max(frame.Bottom, call.Args[1]);
    }
  }
  return frame;
}

TSheetPage WithHeading() {
  TSheetPage page;
  page.Title = u"The Big Weekend Arrow-Word Puzzle";
  page.Author = u"Jan de Vries";
  page.Line = u"Issue 42, March 2026";
  page.Copyright = u"(c) 2026 Nelvo Puzzles";
  return page;
}

}  // namespace

TEST(SheetHeading, CompactWhereTheGridNeedsThePageHeight) {
  struct Case {
    const char* name;
    int width, height;
    TRect page;
    bool oneLine;  // the title shares its line with the author
  } cases[] = {
      {"20 x 15 landscape", 20, 15, kA4Landscape, true},
      {"17 x 12 landscape", 17, 12, kA4Landscape, true},
      {"20 x 15 portrait", 20, 15, kA4Portrait, false},
      {"12 x 10 portrait", 12, 10, kA4Portrait, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto puzzle = MakePuzzle(c.width, c.height);
    TRecordingCanvas bare(300);
    PrintSheet(*puzzle, bare, c.page, TSheetPage());
    TRecordingCanvas headed(300);
    PrintSheet(*puzzle, headed, c.page, WithHeading());
    const TRect grid = FrameOf(headed);
    // The heading takes at most 6 % of the grid's size: with ten millimetres of paper kept
    // clear, little of the page's margin is left for it.
    EXPECT_GE(grid.Width() * 100, FrameOf(bare).Width() * 94);
    const std::vector<TCanvasCall> texts = headed.Of("TextOut");
    const auto title = std::find_if(texts.begin(), texts.end(), [](const TCanvasCall& t) {
      return t.Text.starts_with(u"The Big");
    });
    const auto author = std::find_if(texts.begin(), texts.end(), [](const TCanvasCall& t) {
      return t.Text.starts_with(u"Jan de Vries");
    });
    ASSERT_NE(title, texts.end());
    ASSERT_NE(author, texts.end());
    EXPECT_EQ(title->Args[1] == author->Args[1], c.oneLine);
    const int inkMargin = 10 * 300 * 10 / 254;  // ten millimetres
    for (const TCanvasCall& text : texts) {
      if (text.Args[1] < grid.Top) {
        EXPECT_LE(text.Args[1] - text.Font.Height, grid.Top) << Utf16ToUtf8(text.Text);
        EXPECT_GE(text.Args[1], inkMargin) << Utf16ToUtf8(text.Text);
      } else if (text.Args[1] > grid.Bottom) {
        EXPECT_LE(text.Args[1] - text.Font.Height, c.page.Bottom - inkMargin);
      }
    }
  }
}
