// Design mistakes while the grid is drawn: tinted, counted in the status bar, and asked about
// before Save puzzle and Print.
#include <QLabel>

#include "field_widget.h"
#include "main_window_fixture.h"

namespace {

class MainWindowDesignTest : public MainWindowTest {
 protected:
  // The square with (2, 2) made a clue cell: it, the clue cell in front of it and the one above
  // it have no entry.
  void SquareWithMistakes() {
    Open();
    WordSquare();
    ClickCell(2, 2);
    ASSERT_EQ(Puzzle().Cells(2, 2)->CellType(), ct_cross);
  }
  QLabel& DesignLine() { return *Child<QLabel>("lDesign"); }
  TCellTint Tinted() { return Window().FieldArea()->Faults(); }
};

TEST_F(MainWindowDesignTest, MistakesAreTintedAndCountedAsTheGridIsDrawn) {
  Open();
  WordSquare();
  EXPECT_TRUE(DesignLine().isHidden());
  EXPECT_TRUE(Tinted().empty());

  ClickCell(2, 2);
  EXPECT_FALSE(DesignLine().isHidden());
  EXPECT_EQ(DesignLine().text(), "Design: 3 clue cells without an entry");
  EXPECT_EQ(Tinted(), (TCellTint{{2, 0}, {0, 2}, {2, 2}}));

  ClickCell(2, 2);  // mended
  EXPECT_TRUE(DesignLine().isHidden());
  EXPECT_TRUE(Tinted().empty());
}

TEST_F(MainWindowDesignTest, SavePuzzleAsksFirstAndNoStopsIt) {
  SquareWithMistakes();
  FDialogs.ConfirmAnswers = {mr_no};
  FDialogs.FileNames = {PathOf("game.pzl")};
  Button("bSavePuzzle")->click();
  const auto questions = FDialogs.CallsOf(TScriptedDialogs::dk_confirm);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].Title, "Save puzzle");
  EXPECT_TRUE(questions[0].Text.contains("3 clue cells without an entry"));
  EXPECT_TRUE(FDialogs.CallsOf(TScriptedDialogs::dk_save).empty());
  EXPECT_FALSE(QFile::exists(PathOf("game.pzl")));

  FDialogs.ConfirmAnswers = {mr_yes};
  Button("bSavePuzzle")->click();
  EXPECT_TRUE(QFile::exists(PathOf("game.pzl")));
}

TEST_F(MainWindowDesignTest, PrintAsksFirstAndEscapeStopsIt) {
  SquareWithMistakes();
  bool printerAsked = false;
  FDialogs.PrinterSetup = [&](QPrinter&) {
    printerAsked = true;
    return false;
  };
  Button("bPrint")->click();  // the question closed: answer 0
  ASSERT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_confirm).size(), 1u);
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_confirm)[0].Title, "Print");
  EXPECT_FALSE(printerAsked);
}

}  // namespace
