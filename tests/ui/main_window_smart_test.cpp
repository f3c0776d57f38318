// The Smart fill command: its question, the run on a worker with progress and Stop, and the
// tint of the clue entries a grid cannot be filled at.
#include <QAction>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>

#include "grid_history.h"
#include "main_window_fixture.h"

namespace {

// Six different answers that fill the square of WordSquare(): CAT / ORE / DEN across, COD /
// ARE / TEN down (or the other way round).
const char* kSixAnswers =
    "Feline,CAT\r\nMineral,ORE\r\nLair,DEN\r\nFish,COD\r\nExist,ARE\r\nDigit,TEN\r\n";

class MainWindowSmartTest : public MainWindowTest {
 protected:
  void SmartFill(int answer) {
    FDialogs.ConfirmAnswers.push_back(answer);
    Button("bSmartFill")->click();
  }
  // Waits for the run to end; whether it did is the caller's to assert.
  bool WaitForSmartFill() {
    return QTest::qWaitFor([this] { return !Window().Filling(); }, 20000);
  }
  QString Progress() { return Child<QLabel>("lSmartFill")->text(); }
  // Whether the progress line shows its whole text within the panel.
  bool ProgressShownWhole() {
    QLabel* line = Child<QLabel>("lSmartFill");
    const QRect room = line->contentsRect();
    const int flags = line->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect needed = line->fontMetrics().boundingRect(room, flags, line->text());
    return room.contains(needed) && line->geometry().right() < Child<QFrame>("pEdit")->width();
  }
};

TEST_F(MainWindowSmartTest, FillsTheGridAfterTheClearQuestion) {
  WriteFile("nelvo.cwl", kSixAnswers);
  Open();
  WordSquare();
  SmartFill(mr_cancel);
  EXPECT_FALSE(Window().Filling());
  EXPECT_EQ(Letters(1), "");

  SmartFill(mr_yes);
  const auto asked = FDialogs.CallsOf(TScriptedDialogs::dk_confirm);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].Text, "Clear puzzle?");
  EXPECT_EQ(asked[1].Flags, cb_yes + cb_no + cb_cancel);
  ASSERT_TRUE(WaitForSmartFill());
  EXPECT_TRUE(Puzzle().Filled());
  const QString rows = Letters(1) + Letters(2) + Letters(3);
  EXPECT_TRUE(rows == "CATOREDEN" || rows == "CODARETEN") << rows.toStdString();
  EXPECT_TRUE(Progress().startsWith("Smart fill: filled in ")) << Progress().toStdString();
  EXPECT_TRUE(Button("bFill")->isEnabled());
  EXPECT_FALSE(Button("bStop")->isEnabled());
  EXPECT_TRUE(FDialogs.Errors().empty());
}

TEST_F(MainWindowSmartTest, ASmartFillIsOneUndoStep) {
  WriteFile("nelvo.cwl", kSixAnswers);
  Open();
  WordSquare();
  Window().History().MarkSaved();
  SmartFill(mr_yes);
  ASSERT_TRUE(WaitForSmartFill());
  const QString filled = Letters(1) + Letters(2) + Letters(3);
  ASSERT_EQ(filled.size(), 9);
  EXPECT_TRUE(Window().Modified());
  QAction* undo = Window().History().UndoAction();
  EXPECT_EQ(undo->text(), "&Undo Smart Fill");
  undo->trigger();
  EXPECT_EQ(Letters(1) + Letters(2) + Letters(3), "");
  EXPECT_EQ(Puzzle().Cells(0, 1)->GetCrossWord(0)->usedcount, 0);
  EXPECT_FALSE(Window().Modified());
  Window().History().RedoAction()->trigger();
  EXPECT_EQ(Letters(1) + Letters(2) + Letters(3), filled);
}

TEST_F(MainWindowSmartTest, TintsTheEntriesOfAGridThatCannotBeFilled) {
  // Three answers for six slots (kSquareWords has each twice, under two clues).
  Open();
  WordSquare();
  SmartFill(mr_yes);
  ASSERT_TRUE(WaitForSmartFill());
  EXPECT_FALSE(Puzzle().Filled());
  EXPECT_TRUE(Progress().startsWith("Smart fill: no fill exists")) << Progress().toStdString();
  QCoreApplication::processEvents();  // the panel lays the new text out
  EXPECT_TRUE(ProgressShownWhole());
  const TCellTint tint = Window().FieldArea()->Tint();
  ASSERT_FALSE(tint.empty());
  for (TPoint p : tint) {
    EXPECT_TRUE(p.X >= 0 && p.X < 4 && p.Y >= 0 && p.Y < 4);
  }
  // The tint stays through repaints and goes with the next change of the grid.
  Window().FieldArea()->repaint();
  EXPECT_EQ(Window().FieldArea()->Tint(), tint);
  ClickCell(2, 2);  // design mode: the cell becomes a clue cell
  EXPECT_TRUE(Window().FieldArea()->Tint().empty());
  EXPECT_EQ(Progress(), "");  // the outcome went with the grid it was about
}

TEST_F(MainWindowSmartTest, StopLeavesTheGridAsItWasAndHoldsCommandsWhileRunning) {
  Open();
  RowsOfSlots(1, 13);
  Puzzle().Cells(2, 5)->SetCellChar(u"Q");
  FillsWaitForStop();

  SmartFill(mr_yes);
  ASSERT_TRUE(Window().Filling());
  // The fill works on a copy: the grid stays as it is until the outcome comes.
  EXPECT_EQ(Puzzle().Cells(2, 5)->CellChar(), u"Q");
  EXPECT_FALSE(Button("bFill")->isEnabled());
  EXPECT_FALSE(Button("bSmartFill")->isEnabled());
  EXPECT_FALSE(Button("bClearPuzzle")->isEnabled());
  EXPECT_FALSE(Edit("eFieldWidth")->isEnabled());
  EXPECT_TRUE(Button("bStop")->isEnabled());
  EXPECT_TRUE(Progress().startsWith("Smart fill: 0 of 13 slots filled")) << Progress().toStdString();
  ClickCell(1, 3);  // ignored while the fill runs
  EXPECT_EQ(Puzzle().Cells(1, 3)->CellType(), ct_text);

  Button("bStop")->click();
  ASSERT_TRUE(WaitForSmartFill());
  EXPECT_TRUE(Progress().startsWith("Smart fill: stopped")) << Progress().toStdString();
  EXPECT_FALSE(Window().History().UndoAction()->isEnabled());  // nothing changed to undo
  EXPECT_EQ(Puzzle().Cells(2, 5)->CellChar(), u"Q");
  for (int y = 0; y < 13; ++y) {
    EXPECT_EQ(Puzzle().Cells(1, y)->CellChar(), u"");
    EXPECT_EQ(Puzzle().Cells(0, y)->GetCrossWord(0)->usedcount, 0);
  }
  EXPECT_TRUE(Button("bFill")->isEnabled());
  EXPECT_TRUE(Button("bSmartFill")->isEnabled());
}

}  // namespace

// The lowest score beside Smart fill leaves answers out; "Another fill" fills again (with a seed
// of its own) and the outcome line gives the fill's score.
TEST_F(MainWindowSmartTest, MinScoreAndAnotherFill) {
  WriteFile("nelvo.cwl", kSixAnswers);
  Open();
  WordSquare();
  auto* minScore = Child<QSpinBox>("eMinScore");
  minScore->setValue(51);  // every answer of a list without scores scores 50
  SmartFill(mr_yes);
  ASSERT_TRUE(WaitForSmartFill());
  EXPECT_FALSE(Puzzle().Filled());
  EXPECT_TRUE(Progress().contains("no fill exists")) << Progress().toStdString();

  minScore->setValue(50);
  FDialogs.ConfirmAnswers.push_back(mr_yes);
  Button("bAnotherFill")->click();
  ASSERT_TRUE(WaitForSmartFill());
  EXPECT_TRUE(Puzzle().Filled());
  EXPECT_TRUE(Progress().contains("; score 50.0 (lowest 50);")) << Progress().toStdString();
  EXPECT_TRUE(FDialogs.Errors().empty());
}
