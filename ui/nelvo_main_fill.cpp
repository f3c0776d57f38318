// The automatic fill: the question before it, the failure prompt, the timer that repaints
// while it runs, its progress line and Stop, and holding back every command that could disturb
// it.
//
// The filler runs synchronously inside DoFill; the window handles events only inside
// PuzzleFailure and the filler's progress report (FillProgress), which comes once every
// FillProgressInterval (50 ms) of searching, give or take a few candidate steps, so Stop
// answers quickly even between failures. The search's levels hold masks of the grid and
// candidate lists of the word list's words, so while it runs nothing may change the grid, the
// word list or the use counts, and no second fill may start: those controls are disabled, and
// mouse presses and keys on the grid are ignored.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <chrono>

#include "field_widget.h"
#include "grid_history.h"
#include "main_menu.h"
#include "nelvo_dialogs.h"
#include "nelvo_filler.h"
#include "nelvo_main.h"
#include "nelvo_puzzle.h"
#include "smart_fill_run.h"
#include "vek_confirm.h"

namespace {

// How often the failure handler lets the window handle events. Kept on purpose at most every
// 20 ms instead of at every failure: often enough for painting and the "Stop on fail" box to
// respond, rarely enough that handling events does not slow a search of many failures.
constexpr int kEventIntervalMs = 20;

// "m:ss, N failures": how long a fill has run and how often it failed.
QString FillCounts(qint64 ms, long long failures) {
  const qint64 seconds = ms / 1000;
  const QString time = QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
  return failures == 1 ? QString("%1, 1 failure").arg(time)
                       : QString("%1, %2 failures").arg(time).arg(failures);
}

}  // namespace

void TNelvoMain::bFillClick() {
  if (eManual->isChecked() || FFilling) {
    return;
  }
  DoFill();
}

void TNelvoMain::DoFill() {
  const int answer =
      FDialogs.Confirm(nullptr, "Clear puzzle?", "Confirm", cb_yes + cb_no + cb_cancel);
  if (answer == mr_cancel) {
    return;
  }
  const bool doclear = answer != mr_no;
  SetFilling(true);
  showtimer->start();
  TFiller filler(*FPuzzle);
  filler.OnFailure = FPuzzle->OnFailure;
  filler.OnProgress = [this](const TFillProgress& progress) { return FillProgress(progress); };
  filler.ProgressInterval = FillProgressInterval;
  FFillClock.start();
  statusBar()->showMessage(tr("Filling…"));
  bool done = false;
  // An error must not escape into the event loop, and must not leave the commands disabled.
  bool ran = false;
  FHistory->Record(tr("Fill"), [&] { ran = RunAndReport([&] { done = filler.Run(doclear); }); });
  showtimer->stop();
  SetFilling(false);
  if (FCloseRequested) {
    FCloseRequested = false;
    close();
    return;
  }
  if (ran) {
    ReportFillEnd(done, !filler.DoContinue(), filler.Failures());
  } else {
    statusBar()->clearMessage();
  }
  Repaint();
}

void TNelvoMain::ReportFillEnd(bool done, bool stopped, long long failures) {
  const QString counts = FillCounts(FFillClock.elapsed(), failures);
  if (done) {
    statusBar()->showMessage(tr("Filled (%1)").arg(counts));
  } else if (stopped) {
    // Stopped by the user (Stop, or No to the failure prompt): the words did not run out.
    statusBar()->showMessage(tr("Fill stopped (%1)").arg(counts));
  } else {
    statusBar()->showMessage(tr("No solution found (%1)").arg(counts));
    FDialogs.ShowError(this, "No solution found", "Error");
  }
}

bool TNelvoMain::FillProgress(const TFillProgress& progress) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(progress.Elapsed);
  statusBar()->showMessage(
      tr("Filling… %1 (Esc stops)").arg(FillCounts(ms.count(), progress.Failures)));
  LetWindowHandleEvents();
  return !FStopRequested && !FCloseRequested;
}

void TNelvoMain::StopFill() {
  if (FSmartRun) {
    FSmartRun->Stop();
  } else if (FFilling) {
    FStopRequested = true;
  }
}

void TNelvoMain::LetWindowHandleEvents() {
  if (!FSinceEvents.isValid() || FSinceEvents.elapsed() >= kEventIntervalMs) {
    QApplication::processEvents();
    FSinceEvents.start();
  }
}

void TNelvoMain::PuzzleFailure(bool& docontinue) {
  LetWindowHandleEvents();
  if (FCloseRequested || FStopRequested) {
    docontinue = false;
    return;
  }
  if (!FPuzzle->StopOnFail()) {
    docontinue = true;
    return;
  }
  Repaint();  // the prompt's own event loop shows the attempt that failed
  const int answer = FDialogs.Confirm(this, "Falure\r\n\r\nContinue?", "Failure", cb_yes + cb_no);
  docontinue = answer == mr_yes;
  if (docontinue) {
    eStopOnFail->setChecked(false);
    FPuzzle->SetStopOnFail(false);
  }
}

void TNelvoMain::showtimerTimer() {
  Repaint();
}

void TNelvoMain::SetFilling(bool filling) {
  FFilling = filling;
  FStopRequested = false;
  FSinceEvents.invalidate();
  if (filling) {
    ReleasePicker();
    // Keep the focus off the controls about to be disabled, so it does not wander into a size
    // field (leaving that later would check a size nobody entered).
    pField->setFocus();
  }
  for (QWidget* control : std::initializer_list<QWidget*>{
           bEdit, bPlay, eFieldWidth, eFieldHeight, bSaveLayout, bLoadLayout, bSavePuzzle, bClear,
           bLoadCWL, bClearPuzzle, eManual, bEditCWL, bFill, bSmartFill, bLoadPuzzle, bCheck,
           bPrint}) {
    control->setEnabled(!filling);
  }
  bStop->setEnabled(filling);
  FMenu->Action("aStop")->setEnabled(filling);
  FMenu->HoldBackForFill(filling);
  FHistory->SetLocked(filling || State() == kPlayState);
}

void TNelvoMain::ForgetFillOutcome() {
  statusBar()->clearMessage();
}
