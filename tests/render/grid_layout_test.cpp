/*
 * Checks how DoResize fits a grid into a rectangle and stores an unrounded cell size, and how
 * SetFontSizes turns that size into clue and letter point sizes without changing the canvas font.
 * It also checks how HitCell maps a pixel to a cell and to an entry of a clue cell. Finally it
 * checks that CellRect tiles the grid with whole-pixel rectangles that HitCell agrees with, for
 * whole and fractional cell sizes.
 */
#include "grid_layout.h"

#include <gtest/gtest.h>

#include "render/recording_canvas.h"
#include "render/render_fixture.h"

TEST(DoResize, FillsTheRectangleInOneDirectionFromItsTopLeftCorner) {
  auto puzzle = MakePuzzle(8, 7);
  TRecordingCanvas cv;
  DoResize(*puzzle, cv, {10, 10, 410, 310});
  EXPECT_EQ(puzzle->FieldRect(), (TRect{10, 10, 410, 310}));
  // The 400 x 300 rectangle would allow 400 / 8 = 50 across but only 300 / 7 = 42.857 down, and
  // the smaller of the two is kept.
  EXPECT_DOUBLE_EQ(puzzle->CellSize(), 300.0 / 7);  // never rounded when stored

  // Here the width limits: 160 / 8 = 20 against 1000 / 7.
  DoResize(*puzzle, cv, {0, 0, 160, 1000});
  EXPECT_DOUBLE_EQ(puzzle->CellSize(), 20.0);
}

// The window and the image export share the field rectangle: 10 pixels in on every side.
TEST(WindowFieldRect, IsTheAreaLessTenPixelsOnEverySide) {
  EXPECT_EQ(WindowFieldRect({0, 0, 420, 320}), (TRect{10, 10, 410, 310}));
  EXPECT_EQ(WindowFieldRect({5, 7, 105, 57}), (TRect{15, 17, 95, 47}));
}

TEST(SetFontSizes, DerivesPointsFromTheCellSizeAndLeavesTheFontAlone) {
  auto puzzle = MakePuzzle(8, 7);
  TRecordingCanvas cv(96);
  cv.SetFontHeight(-15);
  cv.SetFontBold(true);
  const TFont before = cv.Font();
  cv.Calls.clear();
  puzzle->SetCellSize(80);
  SetFontSizes(*puzzle, cv);
  // For cell size 80 the clue and letter heights of 9 and 64 pixels are measured, giving 6.75, so
  // 7 points, and 64 * 72 / 96 = 48 points; the canvas font must still end as it was before.
  EXPECT_EQ(cv.Strs({"FontHeight"}),
            (std::vector<std::string>{"FontHeight(-9)", "FontHeight(-64)"}));
  EXPECT_EQ(puzzle->CrossTextFontSize(), 7);
  EXPECT_EQ(puzzle->TextCellFontSize(), 48);
  EXPECT_EQ(cv.Font(), before);
}

TEST(SetFontSizes, OnAPrinterPage) {
  auto puzzle = MakePuzzle(8, 7);
  TRecordingCanvas cv(300);
  puzzle->SetCellSize(328);
  SetFontSizes(*puzzle, cv);
  // At 300 dpi cell size 328 gives heights of 39 and 262 pixels, which are 9.36 and 62.88 points,
  // so 9 and 63.
  EXPECT_EQ(cv.Strs({"FontHeight"}),
            (std::vector<std::string>{"FontHeight(-39)", "FontHeight(-262)"}));
  EXPECT_EQ(puzzle->CrossTextFontSize(), 9);
  EXPECT_EQ(puzzle->TextCellFontSize(), 63);
}

TEST(DoResize, AFieldWithoutRowsGetsNoCellSize) {
  auto puzzle = MakePuzzle(8, 7);
  RemoveField(*puzzle);
  TRecordingCanvas cv;
  DoResize(*puzzle, cv, {10, 10, 410, 310});
  EXPECT_EQ(puzzle->CellSize(), 0);
  EXPECT_EQ(puzzle->CrossTextFontSize(), 0);
  TPoint cp;
  int ix = 5;
  // Even with ix set to 5 beforehand, a miss must return null and set ix to -1.
  EXPECT_EQ(HitCell(*puzzle, {20, 20}, cp, ix), nullptr);
  EXPECT_EQ(ix, -1);
}

namespace {

// For each case: the cell size given to SetLayout, the pixel to test, whether a cell is found, the
// coordinates expected in cp even on a miss, and the entry index expected, -1 where there is none.
struct HitCase {
  const char* name;
  double cellSize;
  TPoint pixel;
  bool hit;
  TPoint cell;
  int ix;
};

// A 4 x 3 grid at (10, 10); the clue cell (1, 1) holds two entries, (2, 1) one, (3, 1) none.
const HitCase kHitCases[] = {
    {"letter_cell", 80, {15, 15}, true, {0, 0}, -1},
    {"two_entries_upper_half", 80, {100, 110}, true, {1, 1}, 0},
    {"two_entries_on_the_line", 80, {100, 130}, true, {1, 1}, 0},
    {"two_entries_below_the_line", 80, {100, 131}, true, {1, 1}, 1},
    {"one_entry_lower_half", 80, {180, 160}, true, {2, 1}, 0},
    {"clue_cell_without_entries", 80, {260, 100}, true, {3, 1}, -1},
    // Row 1 starts at Round(90.5) = 90 and the threshold is Round(40.25) = 40.
    {"fractional_size_on_the_line", 80.5, {100, 130}, true, {1, 1}, 0},
    {"fractional_size_below_the_line", 80.5, {100, 131}, true, {1, 1}, 1},
    {"less_than_a_cell_left", 80, {-69, 15}, true, {0, 0}, -1},
    {"less_than_a_cell_above", 80, {15, -69}, true, {0, 0}, -1},
    {"a_cell_left", 80, {-70, 15}, false, {-1, 0}, -1},
    {"right_of_the_grid", 80, {330, 15}, false, {4, 0}, -1},
    {"below_the_grid", 80, {15, 250}, false, {0, 3}, -1},
};

}  // namespace

// Each case lays out the grid at (10, 10). With size 80, cell (1, 1) spans 90 to 170 and its split
// line is 90 + 40 = 130, so y 130 still gives entry 0 and y 131 gives entry 1.
TEST(HitCell, MapsAPixelToACellAndAnEntry) {
  auto puzzle = MakePuzzle(4, 3);
  MakeClueCell(*puzzle, 1, 1, {{dt_right, u"a"}, {dt_down, u"b"}});
  MakeClueCell(*puzzle, 2, 1, {{dt_down, u"c"}});
  MakeClueCell(*puzzle, 3, 1, {});
  for (const HitCase& c : kHitCases) {
    SCOPED_TRACE(c.name);
    SetLayout(*puzzle, {10, 10, 400, 400}, c.cellSize);
    // Both outputs start at 99, so every case shows that HitCell writes them.
    TPoint cp{99, 99};
    int ix = 99;
    TCell* cell = HitCell(*puzzle, c.pixel, cp, ix);
    // At x -69, (-69 - 10) / 80 = -0.99 still gives column 0, but x -70 gives exactly -1, a miss;
    // x 330 gives column 4 and y 250 row 3, just past the 4 x 3 grid, and cp keeps those
    // coordinates.
    EXPECT_EQ(cell, c.hit ? puzzle->Cells(c.cell.X, c.cell.Y) : nullptr);
    EXPECT_EQ(cp, c.cell);
    EXPECT_EQ(ix, c.ix);
  }
}

TEST(HitCell, BeforeAnyLayoutHitsNothing) {
  auto puzzle = MakePuzzle(4, 3);
  TPoint cp;
  int ix = 3;
  // With no layout set there is no cell size, so even the pixel (0, 0) hits nothing and ix becomes
  // -1.
  EXPECT_EQ(HitCell(*puzzle, {0, 0}, cp, ix), nullptr);
  EXPECT_EQ(ix, -1);
}

// The cell rectangles tile the grid rectangle, and the hit test finds each cell on every pixel
// strictly inside its lines, for cell sizes a zoom gives (not whole pixels) as for whole ones.
TEST(CellRect, TilesTheGridAndEveryInnerPixelHitsItsCell) {
  auto puzzle = MakePuzzle(7, 5);
  TRecordingCanvas cv;
  // The three areas give cell sizes of 50, of 1013 / 7 = 144.71 and of 86 / 7 = 12.29, limited by
  // width in the last two.
  for (TRect area : {TRect{10, 10, 360, 260}, TRect{10, 10, 1023, 777}, TRect{3, 5, 89, 97}}) {
    DoResize(*puzzle, cv, area);
    const TRect grid = GridRect(*puzzle);
    // The first cell's left edge and the last cell's right and bottom edges must meet the grid
    // rectangle's edges.
    EXPECT_EQ(CellRect(*puzzle, {0, 0}).Left, grid.Left);
    EXPECT_EQ(CellRect(*puzzle, {6, 4}).Right, grid.Right);
    EXPECT_EQ(CellRect(*puzzle, {6, 4}).Bottom, grid.Bottom);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 7; ++x) {
        const TRect r = CellRect(*puzzle, {x, y});
        if (x > 0) {
          // Each cell starts where its left neighbour ends, so a row has no gap and no overlap.
          EXPECT_EQ(r.Left, CellRect(*puzzle, {x - 1, y}).Right);
        }
        // The pixels one in from the top-left and bottom-right corners must both hit this cell.
        for (TPoint pixel : {TPoint{r.Left + 1, r.Top + 1}, TPoint{r.Right - 1, r.Bottom - 1}}) {
          TPoint hit;
          int ix = -1;
          HitCell(*puzzle, pixel, hit, ix);
          EXPECT_EQ(hit, (TPoint{x, y})) << pixel.X << "," << pixel.Y;
        }
      }
    }
  }
}
