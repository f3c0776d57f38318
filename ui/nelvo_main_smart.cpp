// The smart fill: the same "Clear puzzle?" question as Fill, then the search on a worker
// thread with a problem of its own, while the window stays responsive and shows how many slots
// are filled and for how long it has run. Stop puts the grid back as it was before; a grid that
// cannot be filled gets the cells of the clue entries the proof rests on tinted.
//
// While it runs the same commands as during Fill are held back (SetFilling), so the grid the
// result goes into is the grid the problem was taken from.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include "field_widget.h"
#include "grid_history.h"
#include "nelvo_dialogs.h"
#include "nelvo_main.h"
#include "nelvo_puzzle.h"
#include "smart_fill_options.h"
#include "smart_fill_run.h"
#include "vek_confirm.h"

void TNelvoMain::bSmartFillClick() {
  if (eManual->isChecked() || FFilling) {
    return;
  }
  const int answer =
      FDialogs.Confirm(nullptr, "Clear puzzle?", "Confirm", cb_yes + cb_no + cb_cancel);
  if (answer == mr_cancel) {
    return;
  }
  FBeforeSmartFill = TGridContent::Of(*FPuzzle);
  FSmartFillUndo = TGridSnapshot::Take(*FPuzzle);
  pField->SetTint({});
  TSmartFillJob job;
  const bool ready = RunAndReport(
      [&] { job = PrepareSmartFill(*FPuzzle, answer != mr_no, pSmartOptions->FillOptions()); });
  if (!ready) {
    FBeforeSmartFill.RestoreTo(*FPuzzle);
    return;
  }
  SetFilling(true);
  FSmartRun = std::make_unique<TSmartFillRun>(std::move(job), pSmartOptions->TakeSeed());
  connect(FSmartRun.get(), &TSmartFillRun::Finished, this, &TNelvoMain::SmartFillFinished);
  FSmartRun->Start();
  smarttimer->start();
  ShowSmartProgress();
  statusBar()->showMessage(tr("Smart fill running… (Esc stops)"));
  Repaint();
}

void TNelvoMain::ShowSmartProgress() {
  if (FSmartRun) {
    lSmartFill->setText(QString("Smart fill: %1 of %2 slots filled, %3 s")
                            .arg(FSmartRun->SlotsFilled())
                            .arg(FSmartRun->SlotCount())
                            .arg(FSmartRun->ElapsedMs() / 1000.0, 0, 'f', 1));
  }
}

void TNelvoMain::SmartFillFinished() {
  smarttimer->stop();
  const std::unique_ptr<TSmartFillRun> run = std::move(FSmartRun);
  const TSmartResult result = run->Result();
  const QString seconds = QString::number(run->ElapsedMs() / 1000.0, 'f', 1);
  switch (result.Outcome) {
    case TSmartOutcome::Filled:
      ApplySmartResult(*FPuzzle, run->Job(), result);
      lSmartFill->setText(QString("Smart fill: filled in %1 s").arg(seconds) +
                          TSmartFillOptionsPanel::ScoreText(FillScore(run->Job(), result)));
      break;
    case TSmartOutcome::NoSolution: {
      const std::vector<TSmartSlotRef> blocked = BlockedSlots(run->Job(), result);
      pField->SetTint(CellsOf(*FPuzzle, blocked));
      lSmartFill->setText(QString("Smart fill: no fill exists; %1 clue entries tinted (%2 s)")
                              .arg(blocked.size())
                              .arg(seconds));
      break;
    }
    case TSmartOutcome::Stopped:
      FBeforeSmartFill.RestoreTo(*FPuzzle);
      lSmartFill->setText(QString("Smart fill: stopped after %1 s").arg(seconds));
      break;
  }
  // One step from the grid before the question, its clearing included; none after a Stop.
  FHistory->RecordSince(tr("Smart Fill"), std::move(FSmartFillUndo));
  statusBar()->showMessage(lSmartFill->text());  // the last fill's outcome, whichever fill
  SetFilling(false);
  if (FCloseRequested) {
    FCloseRequested = false;
    close();
    return;
  }
  Repaint();
}
