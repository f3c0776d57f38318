// Solving by keyboard: Tab between answers, the clue list, revealing, the Solved notice, saving
// and resuming progress; and the word picker beside the answer it serves.
#include <QAction>
#include <QLabel>

#include "main_menu.h"
#include "main_window_fixture.h"
#include "nelvo_progress.h"
#include "nelvo_solving.h"
#include "nelvo_wordlist.h"
#include "solve_panel.h"

namespace {

class MainWindowSolveTest : public MainWindowTest {
 protected:
  // A filled square saved as game.pzl, then opened with Play from a new window.
  void PlaySavedPuzzle(std::deque<int> answers = {}) {
    Open();
    WordSquare();
    Fill();
    FDialogs.FileNames = {PathOf("game.pzl")};
    Button("bSavePuzzle")->click();
    Open();
    FDialogs.FileNames = {PathOf("game.pzl")};
    FDialogs.ConfirmAnswers = std::move(answers);
    Child<QToolButton>("bPlay")->click();
    ASSERT_FALSE(Panel().isHidden());
  }

  TSolvePanel& Panel() { return *Window().SolvePanel(); }
  void Key(Qt::Key key) { QTest::keyClick(Window().FieldArea(), key); }
  void TypeText(const char* letters) { QTest::keyClicks(Window().FieldArea(), letters); }
  QString ClueLine() {
    QListWidgetItem* item = Panel().eClues->currentItem();
    return item != nullptr && item->isSelected() ? item->text() : QString("<none>");
  }
  QByteArray Bytes(const QString& name) {
    QFile file(PathOf(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Types the whole square row by row, from the first row's clue on with Tab.
  void SolveByTab() {
    ClickCell(0, 1);
    TypeText("CAT");
    Key(Qt::Key_Tab);
    TypeText("ARE");
    Key(Qt::Key_Tab);
    TypeText("TEN");
  }
};

TEST_F(MainWindowSolveTest, TabAndShiftTabWalkTheAnswersAndTheClueListFollows) {
  PlaySavedPuzzle();
  ASSERT_EQ(Panel().eClues->count(), 6);
  EXPECT_EQ(ClueLine(), "<none>");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Puzzle().CurCell(), (TPoint{1, 1}));  // the first column, down from (1, 0)
  EXPECT_EQ(Panel().eClues->currentRow(), 0);
  EXPECT_TRUE(ClueLine().startsWith(QString::fromUtf8("\u2193 ")));
  Key(Qt::Key_Backtab);
  EXPECT_EQ(Panel().eClues->currentRow(), 5);  // wrapped to the last row's answer
  EXPECT_EQ(Puzzle().Cells(1, 3)->CellState(), cs_selected);
  EXPECT_TRUE(ClueLine().endsWith("(3)"));

  // A click on a clue line selects its answer; typing goes on in the grid.
  const QRect line = Panel().eClues->visualItemRect(Panel().eClues->item(3));
  QTest::mouseClick(Panel().eClues->viewport(), Qt::LeftButton, {}, line.center());
  EXPECT_EQ(Puzzle().CurCell(), (TPoint{1, 1}));
  EXPECT_EQ(Puzzle().Cells(3, 1)->CellState(), cs_selected);
  TypeText("CA");
  EXPECT_EQ(Letters(1), "CA");
  EXPECT_EQ(Panel().eClues->currentRow(), 3);
}

TEST_F(MainWindowSolveTest, TheLastRightLetterBringsTheSolvedNoticeAndStopsTheClock) {
  PlaySavedPuzzle();
  Key(Qt::Key_Tab);
  TypeText("CAT");
  Button("bCheck")->click();
  EXPECT_TRUE(FDialogs.CallsOf(TScriptedDialogs::dk_info).empty());
  EXPECT_TRUE(Panel().Clock()->Running());

  SolveByTab();  // the last letter typed, no Check
  auto notices = FDialogs.CallsOf(TScriptedDialogs::dk_info);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].Title, "Solved");
  EXPECT_TRUE(notices[0].Text.startsWith("Solved!\r\n\r\nEvery letter is right ("));
  EXPECT_FALSE(Panel().lSolved->isHidden());
  EXPECT_FALSE(Panel().Clock()->Running());

  Button("bCheck")->click();  // marks the letters; the notice was given
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_info).size(), 1u);
  EXPECT_EQ(Puzzle().Cells(3, 3)->CellState(), cs_ok);
}

// Letters given away are told apart from letters typed: in the grid and in the notice.
TEST_F(MainWindowSolveTest, ASolveWithRevealsCountsTheRevealedLetters) {
  struct Row {
    const char* Name;
    const char* Typed;  // along the rows from the first row's clue, Tab between rows
    const char* Notice;
  };
  const Row rows[] = {
      {"one letter", "CAT|ARE|TE", "Solved, 1 letter revealed.\r\n\r\nEvery letter is right ("},
      {"six letters", "CAT", "Solved, 6 letters revealed.\r\n\r\nEvery letter is right ("},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    FDialogs.Calls.clear();
    PlaySavedPuzzle();
    ClickCell(0, 1);
    for (const QString& word : QString(row.Typed).split('|')) {
      TypeText(word.toLatin1().constData());
      Key(Qt::Key_Tab);
    }
    Panel().bRevealPuzzle->click();
    const auto notices = FDialogs.CallsOf(TScriptedDialogs::dk_info);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices[0].Text.startsWith(row.Notice)) << notices[0].Text.toStdString();
    EXPECT_FALSE(Panel().Clock()->Running());
    EXPECT_TRUE(Puzzle().Cells(3, 3)->Revealed());
    EXPECT_FALSE(Puzzle().Cells(1, 1)->Revealed());  // typed
  }
}

TEST_F(MainWindowSolveTest, RevealLetterAnswerAndPuzzle) {
  PlaySavedPuzzle();
  for (int i = 0; i < 4; ++i) {
    Key(Qt::Key_Tab);
  }
  Panel().bRevealLetter->click();
  EXPECT_EQ(Letters(1), "C");
  EXPECT_EQ(Puzzle().CurCell(), (TPoint{2, 1}));
  Key(Qt::Key_Tab);
  Panel().bRevealAnswer->click();
  EXPECT_EQ(Letters(2), "ARE");
  // The menu's command does what the button does.
  QAction* revealPuzzle = Window().Menu().Action("aRevealPuzzle");
  ASSERT_NE(revealPuzzle, nullptr);
  revealPuzzle->trigger();
  EXPECT_EQ(Letters(1) + Letters(2) + Letters(3), "CATARETEN");
}

// Fault: after a resume, letters given away by a reveal counted as the player's own.
TEST_F(MainWindowSolveTest, ResumedProgressKeepsTheRevealedLetters) {
  PlaySavedPuzzle();
  Key(Qt::Key_Tab);
  Window().Menu().Action("aRevealLetter")->trigger();
  ASSERT_EQ(RevealedLetters(Puzzle()), 1);
  ASSERT_TRUE(Window().SaveSolvingProgress());

  FDialogs.Calls.clear();
  PlaySavedPuzzle({mr_yes});
  EXPECT_EQ(Puzzle().Cells(1, 1)->CellChar(), u"C");
  EXPECT_EQ(RevealedLetters(Puzzle()), 1);
}

TEST_F(MainWindowSolveTest, ProgressIsSavedBesideThePuzzleAndResumedOnPlay) {
  PlaySavedPuzzle();
  const QByteArray puzzleBytes = Bytes("game.pzl");
  Key(Qt::Key_Tab);
  TypeText("CA");
  ASSERT_TRUE(Window().SaveSolvingProgress());
  EXPECT_EQ(Bytes("game.pzl"), puzzleBytes);
  ASSERT_TRUE(QFile::exists(PathOf("game.pzl.progress")));

  // Play in a new window offers to resume; No starts afresh.
  FDialogs.Calls.clear();
  PlaySavedPuzzle({mr_no});
  const auto asked = FDialogs.CallsOf(TScriptedDialogs::dk_confirm);
  ASSERT_EQ(asked.size(), 2u);  // "Clear puzzle?" of the fill, then the offer
  EXPECT_EQ(asked[1].Title, "Resume");
  EXPECT_TRUE(asked[1].Text.contains("2 letters"));
  EXPECT_EQ(Puzzle().Cells(1, 1)->CellChar(), u"");

  FDialogs.Calls.clear();
  PlaySavedPuzzle({mr_yes});
  EXPECT_EQ(Puzzle().Cells(1, 1)->CellChar(), u"C");
  EXPECT_EQ(Puzzle().Cells(1, 2)->CellChar(), u"A");
  SolveByTab();
  Button("bCheck")->click();
  EXPECT_EQ(FDialogs.CallsOf(TScriptedDialogs::dk_info).size(), 1u);
}

TEST_F(MainWindowSolveTest, AProgressFileThatDoesNotParseIsReportedInOneLineAndLeftAside) {
  WriteFile("game.pzl.progress", "{\"Puzzle\": \"x\", \"Seconds\": ");
  PlaySavedPuzzle();
  const std::vector<QString> errors = FDialogs.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].contains(PathOf("game.pzl.progress")));
  EXPECT_FALSE(errors[0].contains('\n'));
  for (const auto& question : FDialogs.CallsOf(TScriptedDialogs::dk_confirm)) {
    EXPECT_NE(question.Title, "Resume");
  }
  EXPECT_TRUE(Panel().Clock()->Running());
  EXPECT_EQ(Puzzle().Cells(1, 1)->CellChar(), u"");
}

TEST_F(MainWindowSolveTest, ProgressOfAPuzzleWithoutAFileSavesThePuzzleFirstKeepingTheLetters) {
  Open();
  WordSquare();
  Fill();
  Child<QToolButton>("bPlay")->click();
  Key(Qt::Key_Tab);
  TypeText("CA");
  FDialogs.FileNames = {PathOf("fresh.pzl")};
  ASSERT_TRUE(Window().SaveSolvingProgress());
  EXPECT_EQ(Puzzle().Cells(1, 1)->CellChar(), u"C");  // still on the screen
  ASSERT_TRUE(QFile::exists(PathOf("fresh.pzl")));
  EXPECT_FALSE(Bytes("fresh.pzl").contains("\"CellChar\" : \"C\""));
  EXPECT_TRUE(QFile::exists(PathOf("fresh.pzl.progress")));
}

TEST_F(MainWindowSolveTest, ThePickerIsAToolWindowBesideTheAnswerWithAFilter) {
  Open();
  Window().resize(900, 700);
  WordSquare();
  ChooseMode("bManual");
  ClickCell(0, 2);  // the middle row
  TWordList* picker = Window().WordPicker();
  ASSERT_FALSE(picker->isHidden());
  EXPECT_TRUE(picker->windowFlags().testFlag(Qt::Tool));
  const QPoint first = Window().FieldArea()->mapToGlobal(CellPixel(1, 2));
  const QPoint last = Window().FieldArea()->mapToGlobal(CellPixel(3, 2, true));
  EXPECT_FALSE(picker->frameGeometry().contains(first));
  EXPECT_FALSE(picker->frameGeometry().contains(last));

  QTest::keyClicks(picker->eFilter, "e");
  int shown = 0;
  for (int i = 0; i < picker->eWordList->count(); ++i) {
    shown += picker->eWordList->item(i)->isHidden() ? 0 : 1;
  }
  EXPECT_EQ(shown, 2);  // ARE and TEN, one line each
  picker->close();
  EXPECT_TRUE(picker->isHidden());
  EXPECT_EQ(picker->Cwl(), nullptr);
}

}  // namespace
