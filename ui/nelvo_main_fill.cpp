// Both fills, and the path every long job takes: the "Clear puzzle?" question, then the fill on
// a worker thread on a copy of the grid and the word list (TFillRun), while the window stays
// responsive, shows the progress and takes Stop; at the end the outcome goes into the grid as
// one undo step.
//
// While a job runs the document is busy: UpdateActions holds back every command that could
// change the grid or the word list, so the grid the outcome goes into is the grid the copy was
// taken from. The exact fill's failure question ("Stop on fail") is asked here, on the window's
// thread, while the worker waits for the answer.
#include <QAction>
#include <QLabel>
#include <QStatusBar>

#include "field_widget.h"
#include "grid_history.h"
#include "job_runner.h"
#include "main_menu.h"
#include "model_message_text.h"
#include "nelvo_dialogs.h"
#include "nelvo_answer_variety.h"
#include "nelvo_fill_quality.h"
#include "nelvo_fill_run.h"
#include "nelvo_main.h"
#include "nelvo_puzzle.h"
#include "smart_fill_options.h"
#include "vek_confirm.h"

namespace {

// "m:ss, N failures": how long a fill has run and how often it failed.
QString FillCounts(qint64 ms, long long failures) {
  const qint64 seconds = ms / 1000;
  const QString time = QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
  return failures == 1 ? QObject::tr("%1, 1 failure").arg(time)
                       : QObject::tr("%1, %2 failures").arg(time).arg(failures);
}

QString Seconds(qint64 ms) {
  return QString::number(ms / 1000.0, 'f', 1);
}

// "; quality: answers 80, mean length …" and, when words of earlier fills are still in use, that
// they are: why a second fill differs from the first.
QString QualityAndUsesText(const TPuzzle& puzzle) {
  TAnswerVariety variety(*puzzle.CWList());
  QString text =
      QString("; quality: %1").arg(QString::fromStdString(QualityText(MeasureFill(puzzle, variety))));
  const int earlier = EarlierUses(puzzle);
  if (earlier > 0) {
    text += QString("; %1 %2 in use from earlier fills \u2014 Clear used")
                .arg(earlier)
                .arg(earlier == 1 ? "answer" : "answers");
  }
  return text;
}

}  // namespace

// ---- the path of every long job ----

void TNelvoMain::StartJob(std::unique_ptr<TBackgroundJob> job,
                          const std::function<void()>& progress,
                          const std::function<void()>& finished) {
  ReleasePicker();
  // Keep the focus off the controls about to be disabled, so it does not wander into a size
  // field (leaving that later would check a size nobody entered).
  pField->setFocus();
  FJobProgress = progress;
  FJobFinished = finished;
  FJob = std::make_unique<TJobRunner>(std::move(job), this);
  connect(FJob.get(), &TJobRunner::Progress, this, [this] { FJobProgress(); });
  connect(FJob.get(), &TJobRunner::Finished, this, [this] {
    // A job stopped because the window closes leaves the grid as it was: a half-made grid
    // is never offered for saving.
    if (!FCloseRequested) {
      FJobFinished();
    }
    EndJob();
  });
  FDoc->SetBusy(true);
  FJob->Start();
}

void TNelvoMain::EndJob() {
  // The runner is inside its own signal: it goes when the event loop next runs.
  FJob.release()->deleteLater();
  FFillRun = nullptr;
  FDoc->SetBusy(false);
  if (FCloseRequested) {
    FCloseRequested = false;
    close();
  }
}

void TNelvoMain::StopFill() {
  if (FJob) {
    FJob->Stop();
  }
}

// ---- the fills ----

void TNelvoMain::FillCommand(bool smart) {
  if (Filling() || FDoc->Mode() != TNelvoDocument::md_design) {
    return;
  }
  const int answer =
      FDialogs.Confirm(nullptr, tr("Clear puzzle?"), tr("Confirm"), cb_yes + cb_no + cb_cancel);
  if (answer == mr_cancel) {
    return;
  }
  const bool doclear = answer != mr_no;
  std::unique_ptr<TFillRun> run;
  if (MakeFillRun) {
    run = MakeFillRun(Puzzle(), smart, doclear);
  } else {
    TFillOptions options;
    options.Method = smart ? TFillMethod::Smart : TFillMethod::Exact;
    options.DoClear = doclear;
    options.StopOnFail = Puzzle().StopOnFail();
    options.ProgressInterval = FillProgressInterval;
    if (smart) {
      options.SmartProblem = pSmartOptions->FillOptions();
      options.Smart.Seed = pSmartOptions->TakeSeed();
    }
    run = std::make_unique<TFillRun>(Puzzle(), options);
  }
  run->AskContinue = [this] { return FJob->Ask([this] { return AskAfterFailure(); }); };
  FFillRun = run.get();
  FSmartFill = smart;
  FBeforeFill = TGridSnapshot::Take(Puzzle());
  pField->SetTint({});
  lSmartFill->clear();
  StartJob(std::move(run), [this] { ShowFillProgress(); }, [this] { FillFinished(); });
  ShowFillProgress();
}

void TNelvoMain::ShowFillProgress() {
  const TFillStatus status = FFillRun->Status();
  if (FSmartFill) {
    lSmartFill->setText(tr("Smart fill: %1 of %2 slots filled, %3 s")
                            .arg(status.SlotsFilled)
                            .arg(status.SlotCount)
                            .arg(Seconds(FJob->ElapsedMs())));
    statusBar()->showMessage(tr("Smart fill running… (Esc stops)"));
  } else {
    statusBar()->showMessage(
        tr("Filling… %1 (Esc stops)").arg(FillCounts(FJob->ElapsedMs(), status.Failures)));
  }
}

// On this thread, while the worker waits with the failed attempt in place.
bool TNelvoMain::AskAfterFailure() {
  if (FFillRun == nullptr) {
    return false;
  }
  // The user sees the attempt that failed while the question is open.
  const TGridSnapshot shown = TGridSnapshot::Take(Puzzle());
  TGridSnapshot::Take(FFillRun->Grid()).Restore(Puzzle());
  Repaint();
  const int answer =
      FDialogs.Confirm(this, tr("Falure\r\n\r\nContinue?"), tr("Failure"), cb_yes + cb_no);
  shown.Restore(Puzzle());
  Repaint();
  if (answer != mr_yes) {
    return false;
  }
  FMenu->Action("aStopOnFail")->setChecked(false);
  return true;
}

void TNelvoMain::FillFinished() {
  TFillRun& run = *FFillRun;
  if (run.Outcome() == TFillOutcome::Failed) {
    statusBar()->clearMessage();
    FDialogs.ShowError(this, ModelMessageText(QString::fromStdString(run.Error())), "Nelvo");
    return;
  }
  // A smart fill that finds no fill has nothing to give: the grid it would have cleared stays
  // (a fill done before, "Another fill" or not, is not lost); the tint shows where it failed.
  if (!(FSmartFill && run.Outcome() == TFillOutcome::NoSolution)) {
    run.ApplyTo(Puzzle());
  }
  // One step from the grid before the question, its clearing included; none when nothing
  // changed (a stopped smart fill).
  History().RecordSince(FSmartFill ? tr("Smart Fill") : tr("Fill"), std::move(FBeforeFill));
  ReportFillEnd();
  ShowSizeFields();
  Repaint();
}

void TNelvoMain::ReportFillEnd() {
  const TFillRun& run = *FFillRun;
  const qint64 ms = FJob->ElapsedMs();
  if (!FSmartFill) {
    const QString counts = FillCounts(ms, run.Failures());
    if (run.Outcome() == TFillOutcome::Filled) {
      statusBar()->showMessage(tr("Filled (%1)").arg(counts));
    } else if (run.Outcome() == TFillOutcome::Stopped) {
      // Stopped by the user (Stop, or No to the failure prompt): the words did not run out.
      statusBar()->showMessage(tr("Fill stopped (%1)").arg(counts));
    } else {
      statusBar()->showMessage(tr("No solution found (%1)").arg(counts));
      FDialogs.ShowError(this, tr("No solution found"), tr("Error"));
    }
    return;
  }
  switch (run.Outcome()) {
    case TFillOutcome::Filled:
      lSmartFill->setText(tr("Smart fill: filled in %1 s").arg(Seconds(ms)) +
                          TSmartFillOptionsPanel::ScoreText(run.Score()) +
                          QualityAndUsesText(Puzzle()));
      break;
    case TFillOutcome::NoSolution: {
      const size_t blocked = run.Blocked().size();
      pField->SetTint(CellsOf(Puzzle(), run.Blocked()));
      lSmartFill->setText((blocked == 1
                               ? tr("Smart fill: no fill exists; 1 clue entry tinted (%2 s)")
                               : tr("Smart fill: no fill exists; %1 clue entries tinted (%2 s)"))
                              .arg(blocked)
                              .arg(Seconds(ms)));
      break;
    }
    default:
      lSmartFill->setText(tr("Smart fill: stopped after %1 s").arg(Seconds(ms)));
      break;
  }
  statusBar()->showMessage(lSmartFill->text());  // the last fill's outcome, whichever fill
}
