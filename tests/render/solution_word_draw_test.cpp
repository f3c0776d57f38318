// The solution word on the grid and on the sheet: each marked cell shows its number small in
// its corner, and the sheet has a row of numbered boxes under the grid.
#include <gtest/gtest.h>

#include "grid_draw.h"
#include "nelvo_solution_word.h"
#include "render/recording_canvas.h"
#include "render/render_fixture.h"
#include "sheet_page.h"

TEST(SolutionWordDrawing, NumbersInTheMarkedCellsInTheirOrder) {
  auto puzzle = MakePuzzle(4, 3);
  ToggleSolutionCell(*puzzle, {3, 2});
  ToggleSolutionCell(*puzzle, {0, 0});
  SetLayout(*puzzle, {0, 0, 400, 300}, 100, 7);
  TRecordingCanvas cv;
  Draw(*puzzle, cv);
  // Row by row: (0, 0) is number 2 and (3, 2) number 1, each in the cell's bottom-right
  // corner (20 pixels high, 10 wide).
  EXPECT_EQ(cv.Strs({"TextOut"}),
            (std::vector<std::string>{"TextOut(85,78,2)", "TextOut(385,278,1)"}));
  EXPECT_EQ(cv.Of("TextOut")[0].Font.Height, -20);
}

TEST(SolutionWordDrawing, SheetHasARowOfNumberedBoxesUnderTheGrid) {
  auto puzzle = MakePuzzle(4, 3);
  for (TPoint p : {TPoint{1, 0}, TPoint{2, 1}, TPoint{0, 2}}) {
    ToggleSolutionCell(*puzzle, p);
  }
  puzzle->Cells(2, 1)->SetCellChar(u"IJ");
  TRecordingCanvas cv(300);
  TSheetPage page;
  PrintSheet(*puzzle, cv, {0, 0, 2480, 3508}, page);
  const std::vector<TCanvasCall> texts = cv.Of("TextOut");
  // The grid's three numbers and its one letter, then the three boxes with a number each, the
  // second with its letter.
  ASSERT_EQ(texts.size(), 8u);
  std::vector<std::string> boxTexts;
  for (size_t i = 4; i < texts.size(); ++i) {
    boxTexts.push_back(Utf16ToUtf8(texts[i].Text));
  }
  EXPECT_EQ(boxTexts, (std::vector<std::string>{"1", "IJ", "2", "3"}));
  EXPECT_GT(texts[4].Args[1], texts[3].Args[1] + puzzle->CellSize());

  page.SolutionWord = false;
  TRecordingCanvas without(300);
  PrintSheet(*puzzle, without, {0, 0, 2480, 3508}, page);
  EXPECT_EQ(without.Of("TextOut").size(), 4u);  // the grid's three numbers and its letter
}
