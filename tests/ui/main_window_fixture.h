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
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <memory>

#include "dialogs_test_support.h"
#include "field_widget.h"
#include "nelvo_editcrossword.h"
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
  QPushButton* Button(const char* name) { return Child<QPushButton>(name); }
  QCheckBox* Box(const char* name) { return Child<QCheckBox>(name); }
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

  // Fills the square from the word list, answering the "Clear puzzle?" question with `answer`.
  void Fill(int answer = mr_yes) {
    FDialogs.ConfirmAnswers.push_back(answer);
    Button("bFill")->click();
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
