// The main window at start, its state read from the controls, routing of grid presses, and
// the size fields.
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QTimer>
#include <QWindow>

#include "main_menu.h"
#include "main_window_fixture.h"
#include "vek_obj.h"

namespace {

using MainWindowStateTest = MainWindowTest;

TEST_F(MainWindowStateTest, StartsInTheEditStateWithBothPanelsAndTheHistogram) {
  TNelvoMain& w = Open();
  EXPECT_EQ(w.windowHandle()->title(), "Nelvo");
  EXPECT_EQ(w.State(), TNelvoMain::kEditState);
  EXPECT_TRUE(Child<QToolButton>("bEdit")->isChecked());
  EXPECT_TRUE(PanelShown("pEdit"));
  EXPECT_TRUE(PanelShown("pPlay"));
  // The size fields show the grid's size from the start.
  EXPECT_EQ(Edit("eFieldWidth")->text(), "8");
  EXPECT_EQ(Edit("eFieldHeight")->text(), "7");
  EXPECT_FALSE(Box("eStopOnFail")->isChecked());
  EXPECT_EQ(w.CWLFileName(), PathOf("nelvo.cwl"));
  ASSERT_EQ(Child<QListWidget>("eHistogram")->count(), 1);
  EXPECT_EQ(Child<QListWidget>("eHistogram")->item(0)->text(), "3       6");
  EXPECT_TRUE(FDialogs.Calls.empty());
  // The class registry holds the library's two base classes and nothing of the model.
  EXPECT_NE(FindVekClass(u"TVekListObj"), nullptr);
  EXPECT_EQ(FindVekClass(u"TCell"), nullptr);
  EXPECT_EQ(FindVekClass(u"TCrossWord"), nullptr);
  // The grid is laid out in the field area with 10 pixels of margin.
  EXPECT_EQ(Puzzle().FieldRect().Left, 10);
  EXPECT_EQ(Puzzle().FieldRect().Top, 10);
  EXPECT_LE(Puzzle().FieldRect().Right, w.FieldArea()->width() - 10);
  EXPECT_LE(Puzzle().FieldRect().Bottom, w.FieldArea()->height() - 10);
}

TEST_F(MainWindowStateTest, MissingDefaultWordListIsReportedAndTheProgramStarts) {
  QFile::remove(PathOf("nelvo.cwl"));
  Open();
  ASSERT_EQ(FDialogs.Errors().size(), 1u);
  EXPECT_EQ(FDialogs.Errors()[0], "CrossWordList file not found");
  EXPECT_EQ(Child<QListWidget>("eHistogram")->count(), 0);
}

TEST_F(MainWindowStateTest, StateIsTheDocumentsMode) {
  TNelvoMain& w = Open();
  ChooseMode("bManual");
  EXPECT_EQ(w.State(), TNelvoMain::kManualState);
  EXPECT_EQ(w.Document().Mode(), TNelvoDocument::md_hand_fill);
  // Writing the state runs no command: the panels stay, no dialog is asked.
  w.SetState(TNelvoMain::kPlayState);
  EXPECT_TRUE(Child<QToolButton>("bPlay")->isChecked());
  EXPECT_FALSE(Child<QToolButton>("bManual")->isChecked());
  EXPECT_TRUE(FDialogs.Calls.empty());
  EXPECT_EQ(Puzzle().CurCell(), (TPoint{-1, -1}));
  w.SetState(TNelvoMain::kEditState);
  EXPECT_EQ(w.State(), TNelvoMain::kEditState);
  EXPECT_TRUE(Child<QToolButton>("bEdit")->isChecked());
}

TEST_F(MainWindowStateTest, EditPressesToggleCellsWithAnyButton) {
  Open();
  ClickCell(2, 3);
  EXPECT_EQ(Puzzle().Cells(2, 3)->CellType(), ct_cross);
  ClickCell(2, 3, Qt::RightButton);
  EXPECT_EQ(Puzzle().Cells(2, 3)->CellType(), ct_text);
  ClickCell(0, 0, Qt::MiddleButton);
  EXPECT_EQ(Puzzle().Cells(0, 0)->CellType(), ct_cross);
  EXPECT_EQ(Puzzle().Cells(0, 0)->CrossWords->Count(), 2);
  // Beside the grid nothing changes.
  const TRect r = Puzzle().FieldRect();
  QTest::mouseClick(Window().FieldArea(), Qt::LeftButton, {}, QPoint(r.Right + 3, r.Top + 3));
  QTest::mouseClick(Window().FieldArea(), Qt::LeftButton, {}, QPoint(r.Left + 3, r.Bottom + 3));
  int clueCells = 0;
  for (int y = 0; y < Puzzle().FieldHeight(); ++y) {
    for (int x = 0; x < Puzzle().FieldWidth(); ++x) {
      clueCells += Puzzle().Cells(x, y)->CellType() == ct_cross;
    }
  }
  EXPECT_EQ(clueCells, 1);
}

struct TSizeCase {
  const char* Name;
  const char* Width;
  const char* Height;
  bool Accepted;
};

class SizeFieldTest : public MainWindowTest, public ::testing::WithParamInterface<TSizeCase> {};

// Fault: leaving a size field with a size out of range (Tab) gave an error box titled
// "Confirm"; the fields take whole numbers in range only, and a size they do not hold is not
// applied: the fields show the grid's size again.
TEST_P(SizeFieldTest, LeavingTheSizeFieldsAppliesASizeInRangeWithoutAnErrorBox) {
  const TSizeCase& c = GetParam();
  Open();
  ClickCell(0, 0);  // a layout that a refused size must keep
  QLineEdit* width = Edit("eFieldWidth");
  QLineEdit* height = Edit("eFieldHeight");
  width->setText(c.Width);
  height->setText(c.Height);
  height->setFocus();
  FDialogs.ConfirmAnswers = {mr_no};  // the layout is not to be saved
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(height, &leave);

  EXPECT_TRUE(FDialogs.Errors().empty());
  if (c.Accepted) {
    EXPECT_EQ(Puzzle().FieldWidth(), QString(c.Width).toInt());
    EXPECT_EQ(Puzzle().FieldHeight(), QString(c.Height).toInt());
    EXPECT_EQ(Puzzle().Cells(0, 0)->CellType(), ct_text);  // the layout is new
    EXPECT_LE(Puzzle().FieldRect().Right, Window().FieldArea()->width() - 10);
    return;
  }
  EXPECT_TRUE(FDialogs.Calls.empty());
  EXPECT_EQ(width->text(), "8");
  EXPECT_EQ(height->text(), "7");
  EXPECT_EQ(Puzzle().FieldWidth(), 8);
  EXPECT_EQ(Puzzle().FieldHeight(), 7);
  EXPECT_EQ(Puzzle().Cells(0, 0)->CellType(), ct_cross);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizeFieldTest,
                         ::testing::Values(TSizeCase{"Smallest", "4", "2", true},
                                           TSizeCase{"ThreeColumns", "3", "9", false},
                                           TSizeCase{"OneRow", "9", "1", false},
                                           TSizeCase{"Widest", "1000", "2", true},
                                           TSizeCase{"TooWide", "1001", "5", false},
                                           TSizeCase{"TooHigh", "5", "1001", false},
                                           TSizeCase{"Empty", "", "5", false},
                                           TSizeCase{"NoHeight", "5", "", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Fault: changing both sizes asked to save twice; moving from one field to the other is not
// leaving them, and both numbers go with one question.
TEST_F(MainWindowStateTest, BothSizesGoWithOneQuestion) {
  Open();
  ClickCell(0, 0);  // a change not saved
  Edit("eFieldWidth")->setFocus();
  Edit("eFieldWidth")->setText("6");
  FDialogs.ConfirmAnswers = {mr_no};
  QTest::keyClick(Edit("eFieldWidth"), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Edit("eFieldHeight"));
  EXPECT_TRUE(FDialogs.Calls.empty());
  Edit("eFieldHeight")->setText("5");
  QTest::keyClick(Edit("eFieldHeight"), Qt::Key_Return);
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_confirm).size(), 1u);
  EXPECT_EQ(Puzzle().FieldWidth(), 6);
  EXPECT_EQ(Puzzle().FieldHeight(), 5);
}

// Fault: a resized grid kept its file name, so a later Save wrote an empty grid over the file.
TEST_F(MainWindowStateTest, AGridMadeAnewHasNoFileName) {
  Open();
  Puzzle().SaveToFile(PathOf("shape.plo").toStdU16String());
  FDialogs.FileNames = {PathOf("shape.plo")};
  Button("bLoadLayout")->click();
  ASSERT_EQ(Window().windowTitle(), "shape.plo[*] - Nelvo");
  Edit("eFieldWidth")->setText("6");
  QTest::keyClick(Edit("eFieldWidth"), Qt::Key_Return);
  ASSERT_EQ(Puzzle().FieldWidth(), 6);
  EXPECT_EQ(Window().windowTitle(), "Nelvo[*]");
  Window().Menu().Action("aSave")->trigger();
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_save).size(), 1u);
}

TEST_F(MainWindowStateTest, LeavingASizeFieldAtThePresentSizeKeepsTheLayout) {
  Open();
  ClickCell(0, 0);
  Edit("eFieldWidth")->setText("8");
  Edit("eFieldHeight")->setText("7");
  QFocusEvent leave(QEvent::FocusOut, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(Edit("eFieldWidth"), &leave);
  EXPECT_EQ(Puzzle().Cells(0, 0)->CellType(), ct_cross);
  // Losing the focus to another window is not leaving the field.
  Edit("eFieldWidth")->setText("20");
  QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(Edit("eFieldWidth"), &away);
  EXPECT_TRUE(FDialogs.Calls.empty());
}

TEST_F(MainWindowStateTest, EnterInASizeFieldAppliesTheSizeAfterTheLostWorkQuestion) {
  Open();
  ClickCell(0, 0);  // a change not saved
  QLineEdit* width = Edit("eFieldWidth");
  QLineEdit* height = Edit("eFieldHeight");
  const auto enter = [&](const char* w, const char* h) {
    width->setText(w);
    height->setText(h);
    width->setFocus();
    QTest::keyClick(width, Qt::Key_Return);
  };
  FDialogs.ConfirmAnswers = {mr_cancel};
  enter("6", "5");
  const auto asked = FDialogs.CallsOf(TScriptedDialogs::dk_confirm);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Title, "Save changes");
  EXPECT_EQ(Puzzle().FieldWidth(), 8);
  EXPECT_EQ(width->text(), "8");
  EXPECT_EQ(Puzzle().Cells(0, 0)->CellType(), ct_cross);

  FDialogs.ConfirmAnswers = {mr_no};
  enter("6", "5");
  EXPECT_EQ(Puzzle().FieldWidth(), 6);
  EXPECT_EQ(Puzzle().FieldHeight(), 5);
  EXPECT_EQ(Puzzle().Cells(0, 0)->CellType(), ct_text);
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_confirm).size(), 2u);
}

TEST_F(MainWindowStateTest, SizeFieldsTakeWholeNumbersInRangeOnly) {
  Open();
  QLineEdit* width = Edit("eFieldWidth");
  width->clear();
  QTest::keyClicks(width, "1x2-");
  EXPECT_EQ(width->text(), "12");
  QTest::keyClicks(width, "345");
  EXPECT_EQ(width->text(), "1234");  // no more digits than the largest grid has
  QTest::keyClick(width, Qt::Key_Return);  // past the largest grid: not applied
  EXPECT_EQ(width->text(), "8");
  EXPECT_EQ(Puzzle().FieldWidth(), 8);
  EXPECT_TRUE(FDialogs.Calls.empty());
}

}  // namespace
