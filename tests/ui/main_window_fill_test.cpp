// The Fill command: its question, the failure prompt, and what is held back while it runs.
#include <QStatusBar>
#include <QTimer>

#include "main_window_fixture.h"

namespace {

using MainWindowFillTest = MainWindowTest;

struct TClearAnswer {
  const char* Name;
  int Answer;
  bool Fills;   // whether the fill runs
  bool Clears;  // whether the grid is erased first
};

class FillAnswerTest : public MainWindowTest, public ::testing::WithParamInterface<TClearAnswer> {};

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
  EXPECT_EQ(asked[0].Flags, cb_yes + cb_no + cb_cancel);
  EXPECT_FALSE(Window().Filling());
  EXPECT_FALSE(Child<QTimer>("showtimer")->isActive());
  if (!c.Fills) {
    EXPECT_EQ(Letters(1), "");
    EXPECT_TRUE(FDialogs.Errors().empty());
  } else if (c.Clears) {
    EXPECT_EQ(Letters(1) + Letters(2) + Letters(3), "CATARETEN");
    EXPECT_TRUE(FDialogs.Errors().empty());
    EXPECT_TRUE(Window().statusBar()->currentMessage().startsWith("Filled (0:"));
  } else {
    ASSERT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_error).size(), 1u);
    EXPECT_EQ(FDialogs.Errors()[0], "No solution found");
    EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_error)[0].Title, "Error");
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, FillAnswerTest,
                         ::testing::Values(TClearAnswer{"Cancel", mr_cancel, false, false},
                                           TClearAnswer{"No", mr_no, true, false},
                                           TClearAnswer{"Yes", mr_yes, true, true},
                                           TClearAnswer{"Closed", mr_none, true, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MainWindowFillTest, FillWithManualTickedDoesNothing) {
  Open();
  WordSquare();
  Box("eManual")->setChecked(true);
  Button("bFill")->click();
  EXPECT_TRUE(FDialogs.Calls.empty());
  EXPECT_FALSE(Puzzle().Filled());
}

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
                 !Child<QToolButton>("bPlay")->isEnabled() && Box("eStopOnFail")->isEnabled() &&
                 Child<QTimer>("showtimer")->isActive();
    }
  };
  FDialogs.ConfirmAnswers = {mr_yes, mr_no};
  Button("bFill")->click();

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

TEST_F(MainWindowFillTest, YesToTheFailurePromptUnticksStopOnFailAndGoesOn) {
  WriteFile("nelvo.cwl", kDeadEndWords);
  Open();
  WordSquare();
  Box("eStopOnFail")->click();
  FDialogs.ConfirmAnswers = {mr_yes, mr_yes};
  Button("bFill")->click();
  // Every candidate fails, but only the first failure asks.
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_confirm).size(), 2u);
  EXPECT_FALSE(Box("eStopOnFail")->isChecked());
  EXPECT_FALSE(Puzzle().StopOnFail());
  EXPECT_EQ(FDialogs.Errors(), std::vector<QString>{"No solution found"});
}

TEST_F(MainWindowFillTest, TickingStopOnFailDuringAFillAsksAtTheNextFailure) {
  WriteFile("nelvo.cwl", kDeadEndWords);
  Open();
  WordSquare();
  // Runs when the failure handler first lets the window handle events.
  QTimer::singleShot(0, Box("eStopOnFail"), &QCheckBox::click);
  FDialogs.ConfirmAnswers = {mr_yes, mr_no};
  Button("bFill")->click();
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

TEST_F(MainWindowFillTest, ClosingTheWindowDuringAFillStopsItFirst) {
  WriteFile("nelvo.cwl", kDeadEndWords);
  Open();
  WordSquare();
  QTimer::singleShot(0, &Window(), &QWidget::close);
  Fill();
  EXPECT_FALSE(Window().Filling());
  EXPECT_FALSE(Window().isVisible());
  EXPECT_TRUE(FDialogs.Errors().empty());  // a stopped fill is no failure to report
}

TEST_F(MainWindowFillTest, GridInputIsIgnoredDuringAFill) {
  WriteFile("nelvo.cwl", kDeadEndWords);
  Open();
  WordSquare();
  bool clicked = false;
  QTimer::singleShot(0, &Window(), [&] {
    ClickCell(2, 2);
    clicked = true;
  });
  Fill();
  EXPECT_TRUE(clicked);
  EXPECT_EQ(Puzzle().Cells(2, 2)->CellType(), ct_text);
}

}  // namespace
