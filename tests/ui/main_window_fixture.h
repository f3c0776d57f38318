// A main window for the tests: a program folder of its own with a small default word list, the
// scripted dialogs, and helpers to reach the controls and click cells.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QAbstractButton>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "dialogs_test_support.h"
#include "field_widget.h"
#include "nelvo_editcrossword.h"
#include "nelvo_fill_run.h"
#include "nelvo_main.h"
#include "nelvo_puzzle.h"
#include "scripted_dialogs.h"
#include "vek_confirm.h"

// Three answers, each twice, that fill the 3 x 3 square of WordSquare() one way only:
// CAT / ARE / TEN across and down.
inline const char* kSquareWords =
    "Feline,CAT\r\nMouser,CAT\r\nExist,ARE\r\nBe,ARE\r\nDigit,TEN\r\nTwo fives,TEN\r\n";
// Answers that never cross each other in the square: every fill of it fails.
inline const char* kDeadEndWords = "Feline,CAT\r\nCanine,DOG\r\nBird,EMU\r\n";

// A fill slow on purpose: it starts its search only once it is stopped, so a test can look at
// the window while it runs and stop it, however quick the search itself is.
class TWaitingFillRun : public TFillRun {
 public:
  using TFillRun::TFillRun;
  void Run() override {
    {
      std::unique_lock<std::mutex> lock(FMutex);
      FStopped.wait(lock, [this] { return FStopAsked; });
    }
    TFillRun::Run();
  }
  void Stop() override {
    TFillRun::Stop();  // first: the search it starts must see it
    {
      const std::lock_guard<std::mutex> lock(FMutex);
      FStopAsked = true;
    }
    FStopped.notify_all();
  }

 private:
  std::mutex FMutex;
  std::condition_variable FStopped;
  bool FStopAsked = false;
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureTestApp();
    // Closing a test's window must not end the event loops of later tests.
    QApplication::setQuitOnLastWindowClosed(false);
    ClearPendingI();
    ASSERT_TRUE(FDir.isValid());
    // The user's data folder and settings of each test are its own.
    qputenv("XDG_DATA_HOME", PathOf("userdata").toLocal8Bit());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, PathOf("config"));
    WriteFile("nelvo.cwl", kSquareWords);
  }

  void TearDown() override { FWindow.reset(); }

  QString ExePath() const { return FDir.filePath("nelvo"); }
  QString PathOf(const QString& name) const { return FDir.filePath(name); }

  void WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(PathOf(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  TNelvoMain& Open(const QStringList& args = {}) {
    FWindow = std::make_unique<TNelvoMain>(FDialogs, ExePath(), args);
    FWindow->show();
    QCoreApplication::processEvents();
    return *FWindow;
  }

  TNelvoMain& Window() { return *FWindow; }
  TPuzzle& Puzzle() { return FWindow->Puzzle(); }

  template <class T>
  T* Child(const char* name) {
    T* child = FWindow->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  // The buttons of the control column (each shows its command's action).
  QAbstractButton* Button(const char* name) { return Child<QAbstractButton>(name); }
  QAbstractButton* Box(const char* name) { return Child<QAbstractButton>(name); }
  // Chooses a mode as the user does, by its button: "bEdit" (design), "bManual" (hand fill),
  // "bPlay" (solve).
  void ChooseMode(const char* button) { Child<QToolButton>(button)->click(); }
  QLineEdit* Edit(const char* name) { return Child<QLineEdit>(name); }
  bool PanelShown(const char* name) { return !Child<QFrame>(name)->isHidden(); }

  // The pixel in cell (x, y); `lower` picks the lower half (the second entry of a clue cell).
  QPoint CellPixel(int x, int y, bool lower = false) {
    const TRect r = Puzzle().FieldRect();
    const double cs = Puzzle().CellSize();
    const double fy = lower ? 0.75 : 0.25;
    return QPoint(r.Left + static_cast<int>(std::lround((x + 0.5) * cs)),
                  r.Top + static_cast<int>(std::lround((y + fy) * cs)));
  }
  void ClickCell(int x, int y, Qt::MouseButton button = Qt::LeftButton, bool lower = false) {
    QTest::mouseClick(FWindow->FieldArea(), button, {}, CellPixel(x, y, lower));
  }

  // A 4 x 4 grid whose top row and left column are clue cells: six slots of three letters
  // forming a 3 x 3 square.
  void WordSquare() {
    Edit("eFieldWidth")->setText("4");
    Edit("eFieldHeight")->setText("4");
    Puzzle().SetSize(4, 4);
    for (TPoint p : {TPoint{0, 0}, TPoint{1, 0}, TPoint{2, 0}, TPoint{3, 0}, TPoint{0, 1},
                     TPoint{0, 2}, TPoint{0, 3}}) {
      Puzzle().ChangeState(p);
    }
    Window().FormResize();
  }

  // A problem slow to fail on purpose, for the tests that stop a fill or answer its failure
  // question while it runs: thirteen rows of one two-letter slot each and twelve answers. The
  // last row never gets one, and the exact filler tries every order of the twelve before it
  // gives up, failing at each (its choices are fixed, so it never finds this out sooner).
  void SlowToFail() {
    QByteArray words;
    for (char c = 'A'; c < 'A' + 12; ++c) {
      words += QByteArray("Clue ") + c + "," + c + char(c + 1) + "\r\n";
    }
    WriteFile("nelvo.cwl", words);
    Open();
    RowsOfSlots(1, 13);
  }

  // `rows` rows of `perRow` two-letter slots, each behind a clue cell.
  void RowsOfSlots(int perRow, int rows) {
    Puzzle().SetSize(3 * perRow, rows);
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < 3 * perRow; x += 3) {
        Puzzle().Cells(x, y)->SetCellType(ct_cross);
      }
    }
    Puzzle().ConfigureCells();
    Window().FormResize();
  }

  // Every fill of the window from now on waits for Stop before it searches.
  void FillsWaitForStop() {
    Window().MakeFillRun = [](const TPuzzle& puzzle, bool smart, bool doclear) {
      TFillOptions options;
      options.Method = smart ? TFillMethod::Smart : TFillMethod::Exact;
      options.DoClear = doclear;
      return std::make_unique<TWaitingFillRun>(puzzle, options);
    };
  }

  // Fills the square from the word list, answering the "Clear puzzle?" question with `answer`,
  // and waits until the fill has ended.
  void Fill(int answer = mr_yes) {
    FDialogs.ConfirmAnswers.push_back(answer);
    Button("bFill")->click();
    WaitForFill();
  }
  // A fill runs on a worker: waits (a bounded time) until it has ended.
  void WaitForFill() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !FWindow->Filling(); }, 20000));
  }

  // The next modal dialog is the entry dialog: the user types a word into it and presses OK.
  void AnswerEntryDialog(const QString& description, const QString& solution) {
    FDialogs.ModalScript = [description, solution](QDialog& dialog) {
      auto& entry = dynamic_cast<TEditCrossWord&>(dialog);
      entry.eDescription->setText(description);
      entry.eSolution->setText(solution);
      entry.done(QDialog::Accepted);
      return dialog.result();
    };
  }

  QString Letters(int row) {
    QString s;
    for (int x = 1; x < Puzzle().FieldWidth(); ++x) {
      s += QString::fromStdU16String(Puzzle().Cells(x, row)->CellChar());
    }
    return s;
  }

  QTemporaryDir FDir;
  TScriptedDialogs FDialogs;
  std::unique_ptr<TNelvoMain> FWindow;
};
