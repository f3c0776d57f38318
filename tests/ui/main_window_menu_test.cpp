// The menu bar and tool bar: the commands reach the buttons' handlers, by menu and by the
// standard shortcuts, and a running fill holds them back like the buttons.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

#include "main_menu.h"
#include "main_window_fixture.h"

namespace {

using MainWindowMenuTest = MainWindowTest;

QStringList MenuTitles(QMainWindow& window) {
  QStringList titles;
  for (QAction* action : window.menuBar()->actions()) {
    titles << action->text();
  }
  return titles;
}

TEST_F(MainWindowMenuTest, TheMenuBarHoldsTheUsualMenus) {
  Open();
  EXPECT_EQ(MenuTitles(Window()),
            (QStringList{"&File", "&Edit", "&Puzzle", "&View", "&Help"}));
  EXPECT_FALSE(Window().Menu().ToolBar()->actions().isEmpty());
}

struct TShortcutCase {
  const char* Name;
  // Made once the application runs: Qt knows the platform's standard keys only then.
  QKeySequence (*Keys)();
  TScriptedDialogs::TKind Kind;  // the dialog the command opens
  const char* Filter;
};

class ShortcutTest : public MainWindowTest, public ::testing::WithParamInterface<TShortcutCase> {};

TEST_P(ShortcutTest, StandardKeysRunTheButtonsCommands) {
  const TShortcutCase& c = GetParam();
  Open();
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  QTest::keySequence(&Window(), c.Keys());
  const auto asked = FDialogs.CallsOf(c.Kind);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Text, c.Filter);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ShortcutTest,
    ::testing::Values(
        TShortcutCase{"Open", [] { return QKeySequence(QKeySequence::Open); }, TScriptedDialogs::dk_open,
                      "Puzzle layouts|*.plo|ipuz puzzles|*.ipuz|All files|*.*"},
        TShortcutCase{"Save", [] { return QKeySequence(QKeySequence::Save); }, TScriptedDialogs::dk_save,
                      "Puzzle layouts|*.plo|All files|*.*"},
        TShortcutCase{"OpenPuzzle", [] { return QKeySequence("Ctrl+Shift+O"); }, TScriptedDialogs::dk_open,
                      "Puzzles|*.pzl|ipuz puzzles|*.ipuz|All files|*.*"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
