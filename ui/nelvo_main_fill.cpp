// The automatic fill: the question before it, the failure prompt, the timer that repaints
// while it runs, and holding back every command that could disturb it.
//
// The filler runs synchronously inside DoFill; the window handles events only inside
// PuzzleFailure. The search's levels hold masks of the grid and candidate lists of the word
// list's words, so while it runs nothing may change the grid, the word list or the use counts,
// and no second fill may start: those controls are disabled, and mouse presses and keys on the
// grid are ignored.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "field_widget.h"
#include "grid_history.h"
#include "main_menu.h"
#include "nelvo_dialogs.h"
#include "nelvo_main.h"
#include "nelvo_puzzle.h"
#include "vek_confirm.h"

namespace {

// How often the failure handler lets the window handle events. Kept on purpose at most every
// 20 ms instead of at every failure: often enough for painting and the "Stop on fail" box to
// respond, rarely enough that handling events does not slow a search of many failures.
constexpr int kEventIntervalMs = 20;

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
  bool done = false;
  // An error must not escape into the event loop, and must not leave the commands disabled.
  bool ran = false;
  FHistory->Record(tr("Fill"), [&] { ran = RunAndReport([&] { done = FPuzzle->Fill(doclear); }); });
  showtimer->stop();
  SetFilling(false);
  if (FCloseRequested) {
    FCloseRequested = false;
    close();
    return;
  }
  if (ran && !done) {
    FDialogs.ShowError(this, "No solution found", "Error");
  }
  Repaint();
}

void TNelvoMain::PuzzleFailure(bool& docontinue) {
  if (!FSinceEvents.isValid() || FSinceEvents.elapsed() >= kEventIntervalMs) {
    QApplication::processEvents();
    FSinceEvents.start();
  }
  if (FCloseRequested) {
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
  FMenu->HoldBackForFill(filling);
  FHistory->SetLocked(filling || State() == kPlayState);
}
