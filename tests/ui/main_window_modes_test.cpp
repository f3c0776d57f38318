// The modes as one exclusive group of commands, and the one rule of which commands are enabled:
// for each mode, and while a fill runs. The menus' mnemonics and the commands' shortcuts.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "main_menu.h"
#include "main_window_fixture.h"

namespace {

using MainWindowModesTest = MainWindowTest;

// Every command whose enabled state the mode decides.
const char* const kCommands[] = {
    "aLoadLayout",  "aLoadPuzzle",   "aSave",       "aSaveLayoutAs", "aSavePuzzle",
    "aSaveProgress", "aExport",      "aLoadCWL",    "aEditCWL",      "aPrint",
    "aQuit",        "aClearPuzzle",  "aClearUsed",  "aDesignMode",   "aHandFillMode",
    "aSolveMode",   "aFill",         "aSmartFill",  "aStopOnFail",   "aStop",
    "aCheck",       "aNextAnswer",   "aPrevAnswer", "aRevealLetter", "aRevealAnswer",
    "aRevealPuzzle", "aUndo",
};

struct TModeRow {
  const char* Name;
  const char* Mode;  // the mode's button
  bool Busy;         // a fill runs
  std::vector<QString> Enabled;
};

class ModeTableTest : public MainWindowTest, public ::testing::WithParamInterface<TModeRow> {};

TEST_P(ModeTableTest, EachModeEnablesItsCommandsOnly) {
  const TModeRow& row = GetParam();
  Open();
  WordSquare();
  Fill();  // the square is filled: it can be solved, and Undo has a step
  ChooseMode(row.Mode);
  if (row.Busy) {
    FillsWaitForStop();
    FDialogs.ConfirmAnswers.push_back(mr_no);
    Button("bFill")->click();
    ASSERT_TRUE(Window().Filling());
  }
  for (const char* name : kCommands) {
    const bool expected =
        std::find(row.Enabled.begin(), row.Enabled.end(), QString(name)) != row.Enabled.end();
    EXPECT_EQ(Window().Menu().Action(name)->isEnabled(), expected) << name;
  }
  EXPECT_EQ(Edit("eFieldWidth")->isEnabled(), !row.Busy && QString(row.Mode) != "bPlay");
  if (row.Busy) {
    Window().Menu().Action("aStop")->trigger();
    WaitForFill();
  }
}

const std::vector<QString> kAlways = {"aQuit", "aLoadLayout", "aLoadPuzzle", "aSave", "aExport",
                                      "aPrint", "aDesignMode", "aHandFillMode", "aSolveMode"};
const std::vector<QString> kShaping = {"aSaveLayoutAs", "aSavePuzzle", "aLoadCWL", "aEditCWL",
                                       "aClearPuzzle", "aClearUsed", "aUndo", "aStopOnFail"};

std::vector<QString> Joined(std::vector<std::vector<QString>> parts) {
  std::vector<QString> all;
  for (const auto& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeTableTest,
    ::testing::Values(
        TModeRow{"Design", "bEdit", false, Joined({kAlways, kShaping, {"aFill", "aSmartFill"}})},
        TModeRow{"HandFill", "bManual", false, Joined({kAlways, kShaping})},
        // Nothing that changes the answers or the shape while solving.
        TModeRow{"Solve", "bPlay", false,
                 Joined({kAlways,
                         {"aSaveProgress", "aCheck", "aNextAnswer", "aPrevAnswer",
                          "aRevealLetter", "aRevealAnswer", "aRevealPuzzle"}})},
        TModeRow{"Filling", "bEdit", true, {"aQuit", "aStop", "aStopOnFail"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MainWindowModesTest, TheModesAreOneExclusiveGroup) {
  Open();
  TMainMenu& menu = Window().Menu();
  EXPECT_TRUE(menu.Action("aDesignMode")->isChecked());
  menu.Action("aHandFillMode")->trigger();
  EXPECT_EQ(Window().State(), TNelvoMain::kManualState);
  EXPECT_TRUE(Child<QToolButton>("bManual")->isChecked());
  EXPECT_FALSE(menu.Action("aDesignMode")->isChecked());
  ChooseMode("bEdit");
  EXPECT_EQ(Window().State(), TNelvoMain::kEditState);
  EXPECT_FALSE(menu.Action("aHandFillMode")->isChecked());
  // Solve on a grid that is not ready offers Load puzzle; cancelled, the mode stays.
  menu.Action("aSolveMode")->trigger();
  EXPECT_EQ(FDialogs.Errors(), std::vector<QString>{"Puzzle is not ready"});
  EXPECT_EQ(Window().State(), TNelvoMain::kEditState);
  EXPECT_TRUE(menu.Action("aDesignMode")->isChecked());
  EXPECT_FALSE(menu.Action("aSolveMode")->isChecked());
  menu.Action("aStopOnFail")->trigger();
  EXPECT_TRUE(Puzzle().StopOnFail());
}

// Fault: Fill and Smart fill stayed enabled while solving and replaced the puzzle being solved.
TEST_F(MainWindowModesTest, NothingChangesThePuzzleBeingSolved) {
  Open();
  WordSquare();
  Fill();
  ChooseMode("bPlay");
  ASSERT_EQ(Window().State(), TNelvoMain::kPlayState);
  for (const char* name : {"bFill", "bSmartFill", "bClearPuzzle", "bSaveLayout", "bLoadCWL"}) {
    EXPECT_FALSE(Button(name)->isEnabled()) << name;
  }
  Window().Menu().Action("aFill")->trigger();  // a shortcut arriving anyway
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_confirm).size(), 1u);  // the first fill's
  EXPECT_EQ(Letters(1), "");
}

TEST_F(MainWindowModesTest, EveryMenuHasUniqueMnemonics) {
  Open();
  for (QAction* top : Window().menuBar()->actions()) {
    QSet<QChar> keys;
    for (QAction* action : top->menu()->actions()) {
      const QString text = action->text();
      const qsizetype amp = text.indexOf('&');
      if (!action->isVisible() || action->isSeparator() || amp < 0 || amp + 1 >= text.size()) {
        continue;
      }
      const QChar key = text[amp + 1].toUpper();
      EXPECT_FALSE(keys.contains(key)) << top->text().toStdString() << ": "
                                       << text.toStdString();
      keys.insert(key);
    }
  }
}

TEST_F(MainWindowModesTest, TheCommandsHaveShortcuts) {
  Open();
  for (const char* name : {"aSavePuzzle", "aSaveProgress", "aRevealLetter", "aRevealAnswer",
                           "aRevealPuzzle", "aDesignMode", "aHandFillMode", "aSolveMode",
                           "aLoadCWL", "aEditCWL"}) {
    EXPECT_FALSE(Window().Menu().Action(name)->shortcut().isEmpty()) << name;
  }
}

}  // namespace
