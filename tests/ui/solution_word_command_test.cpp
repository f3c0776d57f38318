// The solution word in the window: Ctrl+M marks the cell under the pointer (here the current
// cell, the pointer being away), marking again unmarks, and each mark is an undo step; the row
// of boxes under the grid spells the word, a click on a box selects its cell in solving, and
// Check says whether the word is right.
#include <QAction>
#include <QStatusBar>

#include "grid_layout.h"
#include "main_menu.h"
#include "main_window_fixture.h"
#include "nelvo_solution_word.h"
#include "solution_word_row.h"

namespace {

class SolutionWordCommandTest : public MainWindowTest {};

TEST_F(SolutionWordCommandTest, MarksUnmarksAndUndoes) {
  Open();
  WordSquare();
  QAction* mark = Window().Menu().Action("aSolutionCell");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->shortcut(), QKeySequence("Ctrl+M"));
  for (TPoint p : {TPoint{2, 2}, TPoint{1, 1}}) {
    Puzzle().SetCurCell(p);
    mark->trigger();
  }
  EXPECT_EQ(SolutionWordCells(Puzzle()), (std::vector<TPoint>{{2, 2}, {1, 1}}));
  mark->trigger();  // (1, 1) again
  EXPECT_EQ(SolutionWordCells(Puzzle()), (std::vector<TPoint>{{2, 2}}));
  Window().Menu().Action("aUndo")->trigger();
  EXPECT_EQ(SolutionNumber(Puzzle(), {1, 1}), 2);
}

TEST_F(SolutionWordCommandTest, RowUnderTheGridAndCheckedInSolving) {
  Open();
  WordSquare();
  Fill();
  // A field area wider than high: the grid takes its height, until the word's row needs some.
  Window().resize(1400, Window().minimumSizeHint().height());
  QCoreApplication::processEvents();
  const int bareHeight = GridRect(Puzzle()).Height();
  ASSERT_LT(GridRect(Puzzle()).Width(), Window().FieldArea()->parentWidget()->width() - 40);
  EXPECT_EQ(Window().FieldArea()->WordBoxSide(), 0);
  for (TPoint p : {TPoint{3, 3}, TPoint{1, 1}, TPoint{2, 2}}) {  // N, C, R
    Puzzle().SetCurCell(p);
    Window().Menu().Action("aSolutionCell")->trigger();
  }
  // The row lies under the grid inside the widget; in design its empty boxes show "?".
  const auto lastBoxUnderTheGrid = [this] {
    TFieldWidget& field = *Window().FieldArea();
    const int side = field.WordBoxSide();
    ASSERT_GT(side, 0);
    const TRect last = WordBox(Puzzle(), 3, side, 2);
    EXPECT_GE(last.Top, GridRect(Puzzle()).Bottom);
    EXPECT_LE(last.Bottom, field.parentWidget()->height());  // in view without scrolling
    EXPECT_EQ(field.WordCellAt(last.Left + side / 2, last.Top + side / 2), (TPoint{2, 2}));
  };
  lastBoxUnderTheGrid();
  EXPECT_LT(GridRect(Puzzle()).Height(), bareHeight);  // the grid made room for the row
  EXPECT_EQ(Window().WordEmptyMark(), u"?");

  FDialogs.FileNames = {PathOf("game.pzl")};
  Button("bSavePuzzle")->click();
  Open();
  FDialogs.FileNames = {PathOf("game.pzl")};
  Child<QToolButton>("bPlay")->click();
  ASSERT_EQ(Window().State(), TNelvoMain::kPlayState);
  lastBoxUnderTheGrid();
  EXPECT_EQ(Window().WordEmptyMark(), u"");
  // A click on a box selects its cell.
  TFieldWidget& field = *Window().FieldArea();
  const TRect first = WordBox(Puzzle(), 3, field.WordBoxSide(), 0);
  QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(first.Left + 2, first.Top + 2));
  EXPECT_EQ(Puzzle().CurCell(), (TPoint{3, 3}));

  struct Case {
    std::u16string n, c;
    const char* message;
  } cases[] = {
      {u"N", u"", "Solution word: 1 of 3 letters filled in"},
      {u"M", u"C", "Solution word: 2 of 3 letters filled in"},
  };
  for (const Case& c : cases) {
    Puzzle().Cells(3, 3)->SetCellChar(c.n);
    Puzzle().Cells(1, 1)->SetCellChar(c.c);
    Window().Menu().Action("aCheck")->trigger();
    EXPECT_EQ(Window().statusBar()->currentMessage().toStdString(), c.message);
  }
  Puzzle().Cells(2, 2)->SetCellChar(u"R");
  Window().Menu().Action("aCheck")->trigger();
  EXPECT_EQ(Window().statusBar()->currentMessage().toStdString(), "Solution word: not right yet");
  Puzzle().Cells(3, 3)->SetCellChar(u"N");
  Window().Menu().Action("aCheck")->trigger();
  EXPECT_EQ(Window().statusBar()->currentMessage().toStdString(), "Solution word: right");
}

}  // namespace
