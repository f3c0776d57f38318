// Undo and redo of every command that changes the grid, by the keys a user presses, and the
// modified mark that follows the last save through them.
#include <QAction>
#include <QStatusBar>
#include <QUndoStack>

#include "grid_history.h"
#include "main_menu.h"
#include "main_window_fixture.h"
#include "nelvo_wordlist.h"

namespace {

class MainWindowUndoTest : public MainWindowTest {
 public:
  void Square() { WordSquare(); }
  void FilledSquare() {
    WordSquare();
    Fill();
    ASSERT_EQ(Letters(1) + Letters(2) + Letters(3), "CATARETEN");
  }
  void Manual() {
    WordSquare();
    ChooseMode("bManual");
  }
  void FilledManual() {
    FilledSquare();
    ChooseMode("bManual");
  }

  void ToggleCell() { ClickCell(2, 2); }
  void ChangeSize() {
    Edit("eFieldWidth")->setText("6");
    Edit("eFieldHeight")->setText("5");
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(Edit("eFieldWidth"), &leave);
    ASSERT_EQ(Puzzle().FieldWidth(), 6);
  }
  void FillSquare() { Fill(mr_yes); }
  void ClearPuzzle() { Button("bClearPuzzle")->click(); }
  void ClearUsed() { Button("bClear")->click(); }
  void TakeWordOut() { ClickCell(0, 1, Qt::RightButton); }
  void PickWord() {
    ClickCell(0, 1);
    TWordList* picker = Window().WordPicker();
    ASSERT_FALSE(picker->isHidden());
    picker->eWordList->setCurrentRow(2);
    QTest::mouseDClick(picker->eWordList->viewport(), Qt::LeftButton, {},
                       picker->eWordList->visualItemRect(picker->eWordList->item(2)).center());
    ASSERT_NE(Letters(1), "");
  }
  void MakeWordInPicker() {
    ClickCell(0, 1);
    AnswerEntryDialog("Rodent", "rat");
    QTest::keyClick(Window().WordPicker()->eWordList, Qt::Key_Insert);
    ASSERT_EQ(Letters(1), "RAT");
  }

  void PressKeys(int key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&Window(), static_cast<Qt::Key>(key), modifiers);
  }
  void Undo() { PressKeys(Qt::Key_Z, Qt::ControlModifier); }
  void Redo() { PressKeys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
  void Activate() {
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }
  TGridSnapshot Now() { return TGridSnapshot::Take(Puzzle()); }
};

struct TUndoCase {
  const char* Name;
  void (MainWindowUndoTest::*Prepare)();
  void (MainWindowUndoTest::*Act)();
};

class UndoRoundTripTest : public MainWindowUndoTest,
                          public ::testing::WithParamInterface<TUndoCase> {};

TEST_P(UndoRoundTripTest, OneUndoTakesTheCommandBackAndRedoDoesItAgain) {
  const TUndoCase& c = GetParam();
  Open();
  (this->*c.Prepare)();
  Window().History().MarkSaved();
  Activate();
  const TGridSnapshot before = Now();
  const int steps = Window().History().Stack().count();
  EXPECT_FALSE(Window().isWindowModified());

  (this->*c.Act)();
  const TGridSnapshot after = Now();
  ASSERT_NE(after, before);
  EXPECT_EQ(Window().History().Stack().count(), steps + 1);  // one step, however large
  EXPECT_TRUE(Window().isWindowModified());

  Undo();
  EXPECT_EQ(Now(), before);
  EXPECT_FALSE(Window().isWindowModified());
  Redo();
  EXPECT_EQ(Now(), after);
  EXPECT_TRUE(Window().isWindowModified());
  Undo();
  EXPECT_EQ(Now(), before);
  // The grid on screen is the restored one, laid out for the window.
  EXPECT_EQ(Edit("eFieldWidth")->text(), QString::number(Puzzle().FieldWidth()));
  EXPECT_LE(Puzzle().FieldRect().Right, Window().FieldArea()->width() - 10);
}

using U = MainWindowUndoTest;
INSTANTIATE_TEST_SUITE_P(
    Commands, UndoRoundTripTest,
    ::testing::Values(TUndoCase{"ToggleCell", &U::Square, &U::ToggleCell},
                      TUndoCase{"ChangeSize", &U::Square, &U::ChangeSize},
                      TUndoCase{"Fill", &U::Square, &U::FillSquare},
                      TUndoCase{"ClearPuzzle", &U::FilledSquare, &U::ClearPuzzle},
                      TUndoCase{"ClearUsed", &U::FilledSquare, &U::ClearUsed},
                      TUndoCase{"PlaceWord", &U::Manual, &U::PickWord},
                      TUndoCase{"TakeWordOut", &U::FilledManual, &U::TakeWordOut},
                      TUndoCase{"MakeWordInPicker", &U::Manual, &U::MakeWordInPicker}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MainWindowUndoTest, UndoOfAFillGivesBackTheUseCountsSoTheSameFillRunsAgain) {
  Open();
  WordSquare();
  Fill();
  Activate();
  Undo();
  EXPECT_EQ(Letters(1), "");
  for (int i = 0; i < Puzzle().CWList()->Count(); ++i) {
    EXPECT_EQ(Puzzle().CWList()->GetCrossWord(i)->usedcount, 0);
  }
  Fill();
  EXPECT_EQ(Letters(1) + Letters(2) + Letters(3), "CATARETEN");
}

// The status bar's "Filled (…)" speaks of the grid the fill made: it goes with that grid.
TEST_F(MainWindowUndoTest, AFillsOutcomeLeavesTheStatusBarWithTheGridItWasAbout) {
  Open();
  WordSquare();
  Fill();
  Activate();
  ASSERT_TRUE(Window().statusBar()->currentMessage().startsWith("Filled ("));
  Undo();
  EXPECT_EQ(Window().statusBar()->currentMessage().toStdString(), "");

  Fill();
  ASSERT_TRUE(Window().statusBar()->currentMessage().startsWith("Filled ("));
  Child<QToolButton>("bPlay")->click();
  EXPECT_EQ(Window().statusBar()->currentMessage().toStdString(), "");
}

TEST_F(MainWindowUndoTest, NothingToUndoWhilePlaying) {
  Open();
  WordSquare();
  Fill();
  TMainMenu& menu = Window().Menu();
  EXPECT_TRUE(menu.Action("aUndo")->isEnabled());
  Child<QToolButton>("bPlay")->click();
  EXPECT_FALSE(menu.Action("aUndo")->isEnabled());
  Activate();
  Undo();
  EXPECT_TRUE(Puzzle().Filled());  // the clues stay while playing

  FDialogs.ConfirmAnswers = {mr_no};
  Child<QToolButton>("bEdit")->click();
  EXPECT_TRUE(menu.Action("aUndo")->isEnabled());
}

// Fault: Load CWL and the word-list editor cleared the undo history and the modified mark, so
// a word placed by hand was lost at the next Open without a question.
TEST_F(MainWindowUndoTest, WordListChangesLeaveTheGridsHistoryAndModifiedMark) {
  Open();
  Manual();
  PickWord();
  const QString placed = Letters(1);
  ASSERT_TRUE(Window().Modified());
  WriteFile("other.cwl", kSquareWords);
  FDialogs.FileNames = {PathOf("other.cwl")};
  Button("bLoadCWL")->click();
  ASSERT_EQ(Window().CWLFileName(), PathOf("other.cwl"));
  EXPECT_TRUE(Window().Modified());
  FDialogs.ModalScript = [](QDialog& dialog) {
    dialog.done(QDialog::Accepted);
    return dialog.result();
  };
  Button("bEditCWL")->click();
  EXPECT_TRUE(Window().Modified());
  ASSERT_TRUE(Window().Menu().Action("aUndo")->isEnabled());
  Window().Menu().Action("aUndo")->trigger();
  EXPECT_EQ(Letters(1), "");
  Window().Menu().Action("aRedo")->trigger();
  EXPECT_EQ(Letters(1), placed);
  // The use count went back to the word of the same clue and answer in the new list.
  const TCrossWord* entry = Puzzle().Cells(0, 1)->GetCrossWord(0);
  int used = 0;
  for (int i = 0; i < Puzzle().CWList()->Count(); ++i) {
    const TCrossWord* word = Puzzle().CWList()->GetCrossWord(i);
    used += word->Solution == entry->Solution ? word->usedcount : 0;
  }
  EXPECT_EQ(used, 1);
  // Opening a file now asks first.
  FDialogs.ConfirmAnswers = {mr_cancel};
  Button("bLoadLayout")->click();
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_confirm).size(), 1u);
}

// Letters typed in a row while filling by hand are one step; a click ends the run.
TEST_F(MainWindowUndoTest, TypingInARunIsOneStep) {
  Open();
  Manual();
  Puzzle().PlayCell({0, 1}, 0);  // the first row's answer, as a click while solving selects it
  for (Qt::Key key : {Qt::Key_C, Qt::Key_A, Qt::Key_T}) {
    QTest::keyClick(Window().FieldArea(), key);
  }
  ASSERT_EQ(Letters(1), "CAT");
  ClickCell(2, 2);
  Puzzle().PlayCell({0, 2}, 0);
  QTest::keyClick(Window().FieldArea(), Qt::Key_O);
  EXPECT_EQ(Window().History().Stack().count(), 2);
  Window().Menu().Action("aUndo")->trigger();
  EXPECT_EQ(Letters(1), "CAT");
  EXPECT_EQ(Letters(2), "");
  Window().Menu().Action("aUndo")->trigger();
  EXPECT_EQ(Letters(1), "");
  EXPECT_FALSE(Window().Menu().Action("aUndo")->isEnabled());
}

}  // namespace
