// The window on one document: leaving Solve never writes the solver's letters into a layout,
// opening a file sets the mode that fits it, toggling a cell keeps the clues that still fit, a
// fill's outcome goes with the grid it was about, and the grid is designed from the keyboard.
#include <QAction>
#include <QLabel>
#include <QStatusBar>

#include "main_menu.h"
#include "main_window_fixture.h"
#include "nelvo_progress.h"
#include "solve_panel.h"

namespace {

class MainWindowDocumentTest : public MainWindowTest {
 protected:
  static QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // A filled square saved as square.plo.
  void SavedFilledSquare() {
    Open();
    WordSquare();
    Fill();
    FDialogs.FileNames = {PathOf("square.plo")};
    Button("bSaveLayout")->click();
    ASSERT_FALSE(Window().Modified());
  }

  void TypeIntoTheFirstAnswer(const QString& letters) {
    ClickCell(0, 1);
    for (QChar c : letters) {
      QTest::keyClick(Window().FieldArea(), c.toLatin1());
    }
  }
};

// Fault: Play, type, Edit, "Yes" to the save question wrote the solver's letters into the
// layout file.
TEST_F(MainWindowDocumentTest, LeavingSolveSavesTheProgressNeverTheLayout) {
  SavedFilledSquare();
  const QByteArray layout = ReadFile(PathOf("square.plo"));
  ChooseMode("bPlay");
  TypeIntoTheFirstAnswer("DOG");
  ASSERT_EQ(Letters(1), "DOG");
  ASSERT_TRUE(Window().Modified());

  FDialogs.ConfirmAnswers = {mr_yes};
  FDialogs.FileNames = {PathOf("square.pzl")};  // the progress needs a puzzle file first
  ChooseMode("bEdit");
  const auto asked = FDialogs.CallsOf(TScriptedDialogs::dk_confirm);
  ASSERT_EQ(asked.size(), 2u);  // the fill's "Clear puzzle?", then this
  EXPECT_EQ(asked[1].Title, "Save progress");
  EXPECT_EQ(Window().State(), TNelvoMain::kEditState);
  EXPECT_EQ(ReadFile(PathOf("square.plo")), layout);
  EXPECT_TRUE(QFile::exists(
      QString::fromStdU16String(ProgressFileFor(PathOf("square.pzl").toStdU16String()))));
  // The design as it was before solving, never the solver's letters.
  EXPECT_EQ(Letters(1), "CAT");
  EXPECT_FALSE(Window().Modified());
}

TEST_F(MainWindowDocumentTest, CancelToTheProgressQuestionKeepsSolving) {
  SavedFilledSquare();
  ChooseMode("bPlay");
  TypeIntoTheFirstAnswer("DOG");
  FDialogs.ConfirmAnswers = {mr_cancel};
  ChooseMode("bManual");
  EXPECT_EQ(Window().State(), TNelvoMain::kPlayState);
  EXPECT_TRUE(Child<QToolButton>("bPlay")->isChecked());
  EXPECT_EQ(Letters(1), "DOG");
}

// Fault: opening a layout while solving kept the old puzzle's clue list and its running clock;
// opening a puzzle from the design mode stayed in the design mode.
TEST_F(MainWindowDocumentTest, OpeningAFileSetsTheModeThatFitsIt) {
  SavedFilledSquare();
  FDialogs.FileNames = {PathOf("square.pzl")};
  Button("bSavePuzzle")->click();
  FDialogs.FileNames = {PathOf("square.pzl")};
  Button("bLoadPuzzle")->click();
  EXPECT_EQ(Window().State(), TNelvoMain::kPlayState);
  EXPECT_FALSE(Window().SolvePanel()->isHidden());
  EXPECT_TRUE(Window().SolvePanel()->Clock()->Running());
  EXPECT_EQ(Letters(1), "");

  FDialogs.FileNames = {PathOf("square.plo")};
  Button("bLoadLayout")->click();
  EXPECT_EQ(Window().State(), TNelvoMain::kEditState);
  EXPECT_TRUE(Window().SolvePanel()->isHidden());
  EXPECT_FALSE(Window().SolvePanel()->Clock()->Running());
  EXPECT_EQ(Letters(1), "CAT");
  EXPECT_TRUE(PanelShown("pEdit"));
}

// Fault: clicking one cell of a filled grid blanked every clue text.
TEST_F(MainWindowDocumentTest, TogglingACellKeepsTheCluesThatStillFit) {
  Open();
  WordSquare();
  Fill();
  const std::u16string firstRow = Puzzle().Cells(0, 1)->GetCrossWord(0)->Description;
  const std::u16string secondColumn = Puzzle().Cells(2, 0)->GetCrossWord(0)->Description;
  ASSERT_FALSE(firstRow.empty());
  ClickCell(3, 3);  // the last row and the last column change; the rest stays as it was
  EXPECT_EQ(Puzzle().Cells(3, 3)->CellType(), ct_cross);
  EXPECT_EQ(Puzzle().Cells(0, 1)->GetCrossWord(0)->Description, firstRow);
  EXPECT_EQ(Puzzle().Cells(2, 0)->GetCrossWord(0)->Description, secondColumn);
  EXPECT_EQ(Letters(1), "CAT");
  EXPECT_TRUE(Puzzle().Cells(0, 3)->GetCrossWord(0)->Description.empty());
  Window().Menu().Action("aUndo")->trigger();
  EXPECT_TRUE(Puzzle().Filled());
}

// Fault: the smart fill's "no fill exists" stayed after a resize and after loading a layout.
TEST_F(MainWindowDocumentTest, AFillsOutcomeLeavesWithItsGrid) {
  Open();
  WordSquare();
  FDialogs.FileNames = {PathOf("square.plo")};
  Button("bSaveLayout")->click();
  const auto smartFill = [this] {
    FDialogs.ConfirmAnswers.push_back(mr_yes);
    Button("bSmartFill")->click();
    WaitForFill();
    ASSERT_TRUE(Child<QLabel>("lSmartFill")->text().startsWith("Smart fill: no fill exists"));
  };
  smartFill();
  FDialogs.FileNames = {PathOf("square.plo")};
  Button("bLoadLayout")->click();
  EXPECT_EQ(Child<QLabel>("lSmartFill")->text(), "");
  EXPECT_EQ(Window().statusBar()->currentMessage(), "");
  EXPECT_TRUE(Window().FieldArea()->Tint().empty());

  smartFill();
  FDialogs.ConfirmAnswers.push_back(mr_no);
  Edit("eFieldWidth")->setText("5");
  QTest::keyClick(Edit("eFieldWidth"), Qt::Key_Return);
  ASSERT_EQ(Puzzle().FieldWidth(), 5);
  EXPECT_EQ(Child<QLabel>("lSmartFill")->text(), "");
}

TEST_F(MainWindowDocumentTest, ArrowKeysAndSpaceDesignTheGrid) {
  Open();
  Window().FieldArea()->setFocus();
  QTest::keyClick(Window().FieldArea(), Qt::Key_Right);  // the cursor starts at the corner
  QTest::keyClick(Window().FieldArea(), Qt::Key_Space);
  EXPECT_EQ(Puzzle().Cells(0, 0)->CellType(), ct_cross);
  for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}) {
    QTest::keyClick(Window().FieldArea(), key);
  }
  QTest::keyClick(Window().FieldArea(), Qt::Key_Space);
  EXPECT_EQ(Puzzle().Cells(1, 1)->CellType(), ct_cross);
  QTest::keyClick(Window().FieldArea(), Qt::Key_Space);
  EXPECT_EQ(Puzzle().Cells(1, 1)->CellType(), ct_text);
  // The cursor stays in the grid.
  for (int i = 0; i < 20; ++i) {
    QTest::keyClick(Window().FieldArea(), Qt::Key_Up);
  }
  QTest::keyClick(Window().FieldArea(), Qt::Key_Space);
  EXPECT_EQ(Puzzle().Cells(1, 0)->CellType(), ct_cross);
}

}  // namespace
