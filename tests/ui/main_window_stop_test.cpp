// Stop while a fill runs: one command (button, Puzzle menu, tool bar, Escape) for Fill and Smart
// fill, the progress line in the status bar, and how a stopped fill is reported.
#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <memory>
#include <thread>

#include "grid_history.h"
#include "main_menu.h"
#include "main_window_fixture.h"

namespace {

class MainWindowStopTest : public MainWindowTest {
 protected:
  QString Status() { return Window().statusBar()->currentMessage(); }
  QAction* StopAction() { return Window().Menu().Action("aStop"); }

  // Runs Fill, clearing first; `duringFill` runs once the fill runs, on the window's thread.
  // A fill still running 5 s later is ended by closing the window, so a test of a Stop that
  // does not work fails instead of hanging (nothing here asserts a duration).
  void FillWhile(const std::function<void()>& duringFill) {
    FDialogs.ConfirmAnswers.push_back(mr_yes);
    Button("bFill")->click();
    const bool ran = Window().Filling();
    duringFill();
    QTimer::singleShot(5000, &Window(), [this] {
      if (Window().Filling()) {
        Window().close();
      }
    });
    WaitForFill();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(Window().Filling());
  }

  // Every entry holding a word holds it whole: what a fill left in place is words, not parts.
  void ExpectWholeWords() {
    for (int y = 0; y < Puzzle().FieldHeight(); ++y) {
      for (int x = 0; x < Puzzle().FieldWidth(); x += 3) {
        const TCrossWord* entry = Puzzle().Cells(x, y)->GetCrossWord(0);
        const QString letters = QString::fromStdU16String(Puzzle().Cells(x + 1, y)->CellChar() +
                                                          Puzzle().Cells(x + 2, y)->CellChar());
        if (entry->usedcount != 0) {
          EXPECT_EQ(letters, QString::fromStdU16String(entry->Solution)) << x << "," << y;
        } else {
          EXPECT_EQ(letters, "") << x << "," << y;
        }
      }
    }
  }

  std::vector<std::u16string> AllLetters() {
    std::vector<std::u16string> rows;
    for (int y = 0; y < Puzzle().FieldHeight(); ++y) {
      rows.push_back(Puzzle().Cells(1, y)->CellChar() + Puzzle().Cells(2, y)->CellChar());
    }
    return rows;
  }
};

struct TStopWay {
  const char* Name;
  void (*Stop)(TNelvoMain& window);
};

class StopWayTest : public MainWindowStopTest, public ::testing::WithParamInterface<TStopWay> {};

TEST_P(StopWayTest, StopEndsTheFillAsNoToTheFailurePromptDoes) {
  SlowToFail();
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  // What "No" to the first failure prompt leaves.
  Box("eStopOnFail")->click();
  FDialogs.ConfirmAnswers = {mr_yes, mr_no};
  Button("bFill")->click();
  WaitForFill();
  const std::vector<std::u16string> afterNo = AllLetters();
  EXPECT_TRUE(Status().startsWith("Fill stopped (")) << Status().toStdString();
  Window().History().Stack().undo();

  // Stop at the same failure, while the search waits there: the same grid.
  FDialogs.OnConfirm = [this](const TScriptedDialogs::TCall& call) {
    if (call.Title == "Failure") {
      GetParam().Stop(Window());
    }
  };
  FillWhile([] {});

  EXPECT_EQ(AllLetters(), afterNo);
  EXPECT_NE(AllLetters()[0], u"");
  ExpectWholeWords();
  EXPECT_TRUE(Status().startsWith("Fill stopped (0:")) << Status().toStdString();
  EXPECT_TRUE(Status().endsWith(", 1 failure)")) << Status().toStdString();
  EXPECT_TRUE(FDialogs.Errors().empty());  // stopped, not "No solution found"
  EXPECT_FALSE(StopAction()->isEnabled());
  EXPECT_FALSE(Button("bStop")->isEnabled());
  EXPECT_TRUE(Button("bFill")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, StopWayTest,
    ::testing::Values(
        TStopWay{"Button",
                 [](TNelvoMain& w) { w.findChild<QAbstractButton*>("bStop")->click(); }},
        TStopWay{"Menu", [](TNelvoMain& w) { w.Menu().Action("aStop")->trigger(); }},
        TStopWay{"ToolBar",
                 [](TNelvoMain& w) {
                   QWidget* button =
                       w.Menu().ToolBar()->widgetForAction(w.Menu().Action("aStop"));
                   ASSERT_NE(button, nullptr);
                   QTest::mouseClick(button, Qt::LeftButton);
                 }},
        TStopWay{"Escape", [](TNelvoMain& w) { QTest::keyClick(&w, Qt::Key_Escape); }}),
    [](const auto& info) { return std::string(info.param.Name); });

// A thousand slots, each filled at the first try: no failure ever comes, and the stop is
// taken at the search's next progress report. Reports come as often as the filler reads its
// clock; the stop comes once the search has placed words.
TEST_F(MainWindowStopTest, StopEndsAFillBetweenFailuresWithItsProgressInTheStatusBar) {
  constexpr int kPerRow = 250;
  constexpr int kRows = 4;
  QByteArray words;
  for (int i = 0; i < kPerRow * kRows; ++i) {
    words += "w" + QByteArray::number(100000 + i) + (i % 2 == 0 ? ",AB\r\n" : ",CD\r\n");
  }
  WriteFile("nelvo.cwl", words);
  Open();
  RowsOfSlots(kPerRow, kRows);
  Window().FillProgressInterval = {};

  QString progress;
  // The fill's own run, to see how far it has got.
  TFillRun* run = nullptr;
  Window().MakeFillRun = [&run](const TPuzzle& puzzle, bool, bool doclear) {
    TFillOptions options;
    options.DoClear = doclear;
    options.ProgressInterval = {};
    auto made = std::make_unique<TFillRun>(puzzle, options);
    run = made.get();
    return made;
  };
  FillWhile([&] {
    progress = Status();
    // The stop is asked from a thread of its own the moment words are placed: the window's
    // event loop could notice that too late, after the last of the slots.
    std::thread stopper([&run] {
      while (run->Status().SlotsFilled == 0) {
        std::this_thread::yield();
      }
      run->Stop();
    });
    stopper.join();
    StopAction()->trigger();
  });

  EXPECT_TRUE(progress.startsWith("Filling… 0:")) << progress.toStdString();
  EXPECT_TRUE(progress.endsWith(", 0 failures (Esc stops)")) << progress.toStdString();
  EXPECT_TRUE(Status().startsWith("Fill stopped (")) << Status().toStdString();
  EXPECT_FALSE(Puzzle().Filled());
  EXPECT_NE(AllLetters()[0], u"");  // the words placed before the stop stay
  ExpectWholeWords();
  EXPECT_TRUE(FDialogs.Errors().empty());
}

TEST_F(MainWindowStopTest, EscapeStopsASmartFillToo) {
  SlowToFail();
  FillsWaitForStop();
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  EXPECT_FALSE(StopAction()->isEnabled());
  FDialogs.ConfirmAnswers = {mr_yes};
  Button("bSmartFill")->click();
  ASSERT_TRUE(Window().Filling());
  EXPECT_TRUE(StopAction()->isEnabled());
  EXPECT_EQ(Status(), "Smart fill running… (Esc stops)");
  QTest::keyClick(&Window(), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Window().Filling(); }, 20000));
  const QString line = Child<QLabel>("lSmartFill")->text();
  EXPECT_TRUE(line.startsWith("Smart fill: stopped")) << line.toStdString();
  EXPECT_EQ(Status(), line);  // the status bar tells the last fill's outcome, either fill's
  EXPECT_FALSE(StopAction()->isEnabled());
}

}  // namespace
