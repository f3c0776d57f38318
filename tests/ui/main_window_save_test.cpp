// Not losing work: every command that would throw a changed grid away asks first (Yes saves,
// No discards, Cancel or closing the box keeps it), Save writes the layout's file, and the title
// names the file and marks it modified.
#include <QCloseEvent>
#include <QWindow>

#include "main_menu.h"
#include "main_window_fixture.h"

namespace {

// Fixture for the commands that can throw a changed grid away; they are public so the parameter
// table below can take their addresses as member pointers.
class MainWindowSaveTest : public MainWindowTest {
 public:
  void ChangeSize() {
    Edit("eFieldWidth")->setText("6");
    Edit("eFieldHeight")->setText("5");
    // Both edits get their text first, so the one FocusOut sent to the width edit finds the new
    // width and height together.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(Edit("eFieldWidth"), &leave);
  }
  void ClearPuzzle() { Button("bClearPuzzle")->click(); }
  void LoadLayout() {
    // Pushed rather than assigned: when the answer is Yes, the Save dialog's name is already
    // queued, so the save takes mine.plo and the open dialog then gets empty.plo.
    FDialogs.FileNames.push_back(PathOf("empty.plo"));
    Button("bLoadLayout")->click();
  }
  void LoadPuzzle() {
    FDialogs.FileNames.push_back(PathOf("empty.plo"));
    Button("bLoadPuzzle")->click();
  }
  void CloseWindow() { Window().close(); }

  // A filled square, not saved, and an empty layout file to load.
  void FilledAndUnsaved() {
    Open();
    // Written before WordSquare and Fill, so empty.plo holds the grid as Open left it, not the
    // square.
    Puzzle().SaveToFile(PathOf("empty.plo").toStdU16String());
    WordSquare();
    // Fill asks its own confirm question, which is why the test expects two confirm calls.
    Fill();
    ASSERT_TRUE(Window().isWindowModified());
  }
  // Row 1 still reading CAT shows the square was neither cleared, resized nor replaced; the
  // visibility check covers Close.
  bool GridKept() { return Window().isVisible() && Letters(1) == "CAT"; }
};

struct TLossCase {
  const char* Name;
  // Called on the fixture through a member pointer, so one test body runs every command.
  void (MainWindowSaveTest::*Command)();
};

struct TAnswerCase {
  const char* Name;
  int Answer;
  // Saves says whether mine.plo must exist afterwards; GoesOn says whether the command goes ahead
  // and loses the grid.
  bool Saves;
  bool GoesOn;
};

class LostWorkTest : public MainWindowSaveTest,
                     public ::testing::WithParamInterface<std::tuple<TLossCase, TAnswerCase>> {};

TEST_P(LostWorkTest, ACommandThatThrowsTheGridAwayAsksFirst) {
  const auto& [command, answer] = GetParam();
  FilledAndUnsaved();
  FDialogs.ConfirmAnswers = {answer.Answer};
  if (answer.Saves) {
    FDialogs.FileNames = {PathOf("mine.plo")};  // the Save dialog's answer
  }
  (this->*command.Command)();

  const auto asked = FDialogs.CallsOf(TScriptedDialogs::dk_confirm);
  ASSERT_EQ(asked.size(), 2u);  // the fill's question, then this one
  EXPECT_EQ(asked[1].Text, "The puzzle has changed.\r\n\r\nSave the changes?");
  EXPECT_EQ(asked[1].Title, "Save changes");
  EXPECT_EQ(asked[1].Flags, cb_yes + cb_no + cb_cancel);
  EXPECT_EQ(QFile::exists(PathOf("mine.plo")), answer.Saves);
  // A command that goes on loses the grid, and one that stops keeps it, so GridKept must be the
  // opposite of GoesOn.
  EXPECT_EQ(GridKept(), !answer.GoesOn);
  if (answer.Saves) {
    TPuzzle saved;
    saved.LoadFromFile(PathOf("mine.plo").toStdU16String());
    EXPECT_EQ(saved.Cells(1, 1)->CellChar(), u"C");
  }
}

using S = MainWindowSaveTest;
// 5 commands times 4 answers give 20 cases, each named by joining both names, e.g. SizeChangeSave
// or CloseBoxClosed.
INSTANTIATE_TEST_SUITE_P(
    Commands, LostWorkTest,
    ::testing::Combine(::testing::Values(TLossCase{"SizeChange", &S::ChangeSize},
                                         TLossCase{"ClearPuzzle", &S::ClearPuzzle},
                                         TLossCase{"LoadLayout", &S::LoadLayout},
                                         TLossCase{"LoadPuzzle", &S::LoadPuzzle},
                                         TLossCase{"Close", &S::CloseWindow}),
                       ::testing::Values(TAnswerCase{"Save", mr_yes, true, true},
                                         TAnswerCase{"Discard", mr_no, false, true},
                                         TAnswerCase{"Cancel", mr_cancel, false, false},
                                         TAnswerCase{"BoxClosed", mr_none, false, false})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).Name) + std::get<1>(info.param).Name;
    });

TEST_F(MainWindowSaveTest, CancellingTheSaveDialogCancelsTheCommand) {
  FilledAndUnsaved();
  // Yes, but no file name is queued, so the Save dialog comes back with nothing and the close is
  // called off.
  FDialogs.ConfirmAnswers = {mr_yes};
  Window().close();
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_save).size(), 1u);
  EXPECT_TRUE(GridKept());
}

TEST_F(MainWindowSaveTest, SaveAsksForANameOnceThenWritesTheSameFile) {
  Open();
  QAction* save = Window().Menu().Action("aSave");
  EXPECT_EQ(Window().windowHandle()->title(), "Nelvo");
  ClickCell(1, 1);
  EXPECT_TRUE(Window().isWindowModified());
  FDialogs.FileNames = {PathOf("mine.plo")};
  save->trigger();
  EXPECT_FALSE(Window().isWindowModified());
  EXPECT_EQ(Window().windowHandle()->title(), "mine.plo - Nelvo");

  ClickCell(2, 2);
  EXPECT_TRUE(Window().isWindowModified());
  save->trigger();
  // The second save reuses the name chosen the first time, so only one Save dialog is ever shown.
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_save).size(), 1u);
  TPuzzle saved;
  saved.LoadFromFile(PathOf("mine.plo").toStdU16String());
  EXPECT_EQ(saved.Cells(2, 2)->CellType(), ct_cross);
  // Nothing changed since: closing asks nothing.
  Window().close();
  EXPECT_TRUE(FDialogs.CallsOf(TScriptedDialogs::dk_confirm).empty());
  EXPECT_FALSE(Window().isVisible());
}

TEST_F(MainWindowSaveTest, AnOpenedPuzzleIsNeverSavedOverByTheLayoutSave) {
  Open();
  Puzzle().SaveToFile(PathOf("game.pzl").toStdU16String());
  FDialogs.FileNames = {PathOf("game.pzl")};
  Button("bLoadPuzzle")->click();
  EXPECT_EQ(Window().windowHandle()->title(), "game.pzl - Nelvo");
  ClickCell(1, 1);
  Window().Menu().Action("aSave")->trigger();
  const auto saved = FDialogs.CallsOf(TScriptedDialogs::dk_save);
  // The loaded game.pzl is not used as the target; a .plo name is asked for instead.
  ASSERT_EQ(saved.size(), 1u);  // a layout file of its own is asked for
  EXPECT_EQ(saved[0].File.DefaultExt, "plo");
}

}  // namespace
