// The main window at start, its state read from the controls, routing of grid presses, and
// the size fields.
#include <QFocusEvent>
#include <QTimer>
#include <QWindow>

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
  EXPECT_EQ(Edit("eFieldWidth")->text(), "0");
  EXPECT_EQ(Edit("eFieldHeight")->text(), "0");
  EXPECT_FALSE(Box("eStopOnFail")->isChecked());
  EXPECT_FALSE(Child<QTimer>("showtimer")->isActive());
  EXPECT_EQ(Child<QTimer>("showtimer")->interval(), 10000);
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

TEST_F(MainWindowStateTest, StateIsReadFromTheControls) {
  TNelvoMain& w = Open();
  Box("eManual")->setChecked(true);
  EXPECT_EQ(w.State(), TNelvoMain::kManualState);
  Child<QToolButton>("bPlay")->setChecked(true);
  EXPECT_EQ(w.State(), TNelvoMain::kPlayState);  // Manual ticked, Play down: play

  w.SetState(TNelvoMain::kEditState);  // does not untick Manual
  EXPECT_EQ(w.State(), TNelvoMain::kManualState);
  Box("eManual")->setChecked(false);
  w.SetState(TNelvoMain::kManualState);
  EXPECT_TRUE(Box("eManual")->isChecked());
  // Writing the state runs no command: the panels stay, no dialog is asked.
  w.SetState(TNelvoMain::kPlayState);
  EXPECT_TRUE(Child<QToolButton>("bPlay")->isChecked());
  EXPECT_TRUE(PanelShown("pEdit"));
  EXPECT_TRUE(FDialogs.Calls.empty());
  EXPECT_EQ(Puzzle().CurCell(), (TPoint{-1, -1}));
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
  const char* Message;  // empty: accepted
  const char* Title;    // the refusal's own box, or the default error report
};

class SizeFieldTest : public MainWindowTest, public ::testing::WithParamInterface<TSizeCase> {};

TEST_P(SizeFieldTest, LeavingASizeFieldAppliesOrRefusesTheSize) {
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

  if (*c.Message == 0) {
    EXPECT_TRUE(FDialogs.Errors().empty());
    EXPECT_EQ(Puzzle().FieldWidth(), QString(c.Width).toInt());
    EXPECT_EQ(Puzzle().FieldHeight(), QString(c.Height).toInt());
    EXPECT_EQ(Puzzle().Cells(0, 0)->CellType(), ct_text);  // the layout is new
    EXPECT_LE(Puzzle().FieldRect().Right, Window().FieldArea()->width() - 10);
    return;
  }
  ASSERT_EQ(FDialogs.Calls.size(), 1u);
  EXPECT_EQ(FDialogs.Calls[0].Kind, TScriptedDialogs::dk_error);
  EXPECT_EQ(FDialogs.Calls[0].Text, c.Message);
  EXPECT_EQ(FDialogs.Calls[0].Title, c.Title);
  if (QString(c.Title) == "Confirm") {
    EXPECT_EQ(Window().focusWidget(), height);
  }
  EXPECT_EQ(Puzzle().FieldWidth(), 8);
  EXPECT_EQ(Puzzle().FieldHeight(), 7);
  EXPECT_EQ(Puzzle().Cells(0, 0)->CellType(), ct_cross);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, SizeFieldTest,
    ::testing::Values(
        TSizeCase{"StartValues", "0", "0", "Size must be > (1,3)", "Confirm"},
        TSizeCase{"Smallest", "4", "2", "", ""},
        TSizeCase{"ThreeColumns", "3", "9", "Size must be > (1,3)", "Confirm"},
        TSizeCase{"OneRow", "9", "1", "Size must be > (1,3)", "Confirm"},
        TSizeCase{"Widest", "1000", "2", "", ""},
        TSizeCase{"TooWide", "1001", "5", "Size must be at most 1000 x 1000", "Confirm"},
        TSizeCase{"TooHigh", "5", "1001", "Size must be at most 1000 x 1000", "Confirm"},
        TSizeCase{"Empty", "", "5", "'' is not a valid integer value", "Nelvo"},
        TSizeCase{"NoInteger", "99999999999", "5", "'99999999999' is not a valid integer value",
                  "Nelvo"},
        TSizeCase{"NoHeight", "5", "", "'' is not a valid integer value", "Nelvo"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MainWindowStateTest, LeavingASizeFieldAtThePresentSizeKeepsTheLayout) {
  Open();
  ClickCell(0, 0);
  Edit("eFieldWidth")->setText("8");
  Edit("eFieldHeight")->setText("7");
  QFocusEvent leave(QEvent::FocusOut, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(Edit("eFieldWidth"), &leave);
  EXPECT_EQ(Puzzle().Cells(0, 0)->CellType(), ct_cross);
  // Losing the focus to another window is not leaving the field.
  Edit("eFieldWidth")->setText("2");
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

TEST_F(MainWindowStateTest, SizeFieldsTakeDigitsOnly) {
  Open();
  QLineEdit* width = Edit("eFieldWidth");
  width->clear();
  QTest::keyClicks(width, "1x2-");
  EXPECT_EQ(width->text(), "12");
}

}  // namespace
