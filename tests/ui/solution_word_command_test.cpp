// Marking the solution word in the window: Ctrl+M marks the cell under the pointer (here the
// current cell, the pointer being away), marking again unmarks, and each mark is an undo step.
#include <QAction>

#include "main_menu.h"
#include "main_window_fixture.h"
#include "nelvo_solution_word.h"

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

}  // namespace
