// The Fill command: its question, the failure prompt, and what is held back while it runs.
#include <QStatusBar>
#include <QTimer>

#include "main_menu.h"
#include "main_window_fixture.h"

namespace {

using MainWindowFillTest = MainWindowTest;

// One row of the parameterised table below: how "Clear puzzle?" is answered and what should then
// happen.
struct TClearAnswer {
  const char* Name;
  int Answer;
  bool Fills;   // whether the fill runs
  bool Clears;  // whether the grid is erased first
};

class FillAnswerTest : public MainWindowTest, public ::testing::WithParamInterface<TClearAnswer> {};

// Q at (3, 3) decides the outcome. With Cancel nothing runs; with No the Q stays and the fill ends
// in "No solution found"; with Yes, or when the question is closed, the grid is erased first and
// fills.
TEST_P(FillAnswerTest, TheClearQuestionDecidesWhetherAndHowToFill) {
  const TClearAnswer& c = GetParam();
  Open();
  WordSquare();
  // A letter no word has: kept, it blocks every fill; erased, the square fills.
  Puzzle().Cells(3, 3)->SetCellChar(u"Q");
  Fill(c.Answer);

  const auto asked = FDialogs.CallsOf(TScriptedDialogs::dk_confirm);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Text, "Clear puzzle?");
  EXPECT_EQ(asked[0].Title, "Confirm");
  // The flags are the sum of the three button values, so the question offers Yes, No and Cancel
  // together.
  EXPECT_EQ(asked[0].Flags, cb_yes + cb_no + cb_cancel);
  EXPECT_FALSE(Window().Filling());
  if (!c.Fills) {
    EXPECT_EQ(Letters(1), "");
    EXPECT_TRUE(FDialogs.Errors().empty());
  } else if (c.Clears) {
    // Rows 1 to 3 joined read CAT, ARE, TEN, the only fill kSquareWords allows.
    EXPECT_EQ(Letters(1) + Letters(2) + Letters(3), "CATARETEN");
    EXPECT_TRUE(FDialogs.Errors().empty());
    EXPECT_TRUE(Window().statusBar()->currentMessage().startsWith("Filled (0:"));
  } else {
    ASSERT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_error).size(), 1u);
    EXPECT_EQ(FDialogs.Errors()[0], "No solution found");
    EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_error)[0].Title, "Error");
  }
}

// Name becomes the test's suffix. mr_none, a closed question, is expected to act like Yes.
INSTANTIATE_TEST_SUITE_P(Answers, FillAnswerTest,
                         ::testing::Values(TClearAnswer{"Cancel", mr_cancel, false, false},
                                           TClearAnswer{"No", mr_no, true, false},
                                           TClearAnswer{"Yes", mr_yes, true, true},
                                           TClearAnswer{"Closed", mr_none, true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// In the hand-fill mode the button is disabled and triggering the menu action opens no dialog and
// fills nothing.
TEST_F(MainWindowFillTest, FillIsOnlyForDesigning) {
  Open();
  WordSquare();
  ChooseMode("bManual");
  EXPECT_FALSE(Button("bFill")->isEnabled());
  Window().Menu().Action("aFill")->trigger();
  EXPECT_TRUE(FDialogs.Calls.empty());
  EXPECT_FALSE(Puzzle().Filled());
}

// kDeadEndWords makes every fill fail. The hook records, at the moment the Failure question
// appears, that the fill is still running with its commands disabled and only the Stop on fail box
// still enabled.
TEST_F(MainWindowFillTest, FailurePromptStopsTheFillOnNo) {
  WriteFile("nelvo.cwl", kDeadEndWords);
  Open();
  WordSquare();
  Box("eStopOnFail")->click();
  EXPECT_TRUE(Puzzle().StopOnFail());
  bool heldBack = false;
  FDialogs.OnConfirm = [&](const TScriptedDialogs::TCall& call) {
    if (call.Title == "Failure") {
      heldBack = Window().Filling() && !Button("bFill")->isEnabled() &&
                 !Button("bClearPuzzle")->isEnabled() && !Edit("eFieldWidth")->isEnabled() &&
                 !Child<QToolButton>("bPlay")->isEnabled() && Box("eStopOnFail")->isEnabled();
    }
  };
  // Yes clears the grid, and No to the first Failure question stops the fill.
  FDialogs.ConfirmAnswers = {mr_yes, mr_no};
  Button("bFill")->click();
  WaitForFill();

  const auto asked = FDialogs.CallsOf(TScriptedDialogs::dk_confirm);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].Text, "Falure\r\n\r\nContinue?");
  EXPECT_EQ(asked[1].Title, "Failure");
  EXPECT_EQ(asked[1].Flags, cb_yes + cb_no);
  EXPECT_TRUE(heldBack);
  // The user stopped it: that is no failure to find a fill.
  EXPECT_TRUE(FDialogs.Errors().empty());
  EXPECT_TRUE(Window().statusBar()->currentMessage().startsWith("Fill stopped (0:"))
      << Window().statusBar()->currentMessage().toStdString();
  EXPECT_TRUE(Box("eStopOnFail")->isChecked());
  EXPECT_TRUE(Button("bFill")->isEnabled());
  EXPECT_TRUE(Child<QToolButton>("bPlay")->isEnabled());
}

// Yes to the Failure question unticks the box and clears StopOnFail, so later failures no longer
// ask; the run ends with one error.
TEST_F(MainWindowFillTest, YesToTheFailurePromptUnticksStopOnFailAndGoesOn) {
  WriteFile("nelvo.cwl", kDeadEndWords);
  Open();
  WordSquare();
  Box("eStopOnFail")->click();
  FDialogs.ConfirmAnswers = {mr_yes, mr_yes};
  Button("bFill")->click();
  WaitForFill();
  // Every candidate fails, but only the first failure asks.
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_confirm).size(), 2u);
  EXPECT_FALSE(Box("eStopOnFail")->isChecked());
  EXPECT_FALSE(Puzzle().StopOnFail());
  EXPECT_EQ(FDialogs.Errors(), std::vector<QString>{"No solution found"});
}

// SlowToFail keeps the fill running long enough for the box to be ticked during the run; the
// Failure question after that is the second confirm.
TEST_F(MainWindowFillTest, TickingStopOnFailDuringAFillAsksAtTheNextFailure) {
  SlowToFail();
  FDialogs.ConfirmAnswers = {mr_yes, mr_no};
  Button("bFill")->click();
  ASSERT_TRUE(Window().Filling());
  Box("eStopOnFail")->click();
  WaitForFill();
  const auto asked = FDialogs.CallsOf(TScriptedDialogs::dk_confirm);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].Title, "Failure");
}

TEST_F(MainWindowFillTest, WithoutStopOnFailTheFillNeverAsks) {
  WriteFile("nelvo.cwl", kDeadEndWords);
  Open();
  WordSquare();
  Fill();
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_confirm).size(), 1u);
  EXPECT_EQ(FDialogs.Errors(), std::vector<QString>{"No solution found"});
  EXPECT_TRUE(Window().statusBar()->currentMessage().startsWith("No solution found (0:"))
      << Window().statusBar()->currentMessage().toStdString();
}

// The close is held back while the fill runs, and the window hides only after the fill has
// returned.
TEST_F(MainWindowFillTest, ClosingTheWindowDuringAFillStopsItFirst) {
  SlowToFail();
  FDialogs.ConfirmAnswers = {mr_yes, mr_no};  // clear first; the words it placed are not saved
  Button("bFill")->click();
  ASSERT_TRUE(Window().Filling());
  Window().close();
  EXPECT_TRUE(Window().isVisible());  // until the fill has returned
  WaitForFill();
  EXPECT_FALSE(Window().Filling());
  EXPECT_FALSE(Window().isVisible());
  EXPECT_TRUE(FDialogs.Errors().empty());  // a stopped fill is no failure to report
}

// FillsWaitForStop keeps the fill blocked until Stop, so the click and the Space key surely arrive
// while it runs. aStop then lets it end before the window is destroyed.
TEST_F(MainWindowFillTest, GridInputIsIgnoredDuringAFill) {
  Open();
  WordSquare();
  FillsWaitForStop();
  FDialogs.ConfirmAnswers = {mr_yes};
  Button("bFill")->click();
  ASSERT_TRUE(Window().Filling());
  ClickCell(2, 2);
  QTest::keyClick(Window().FieldArea(), Qt::Key_Space);
  EXPECT_EQ(Puzzle().Cells(2, 2)->CellType(), ct_text);
  Window().Menu().Action("aStop")->trigger();
  WaitForFill();
}

}  // namespace
