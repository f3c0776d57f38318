// Puzzle > Generate…: a whole arrow-word, layout and answers together, of the size and seed the
// user asks for, around the cells already placed when the user keeps them. It runs as every long job does (StartJob): on a worker, on a copy of the grid
// and the word list, with its progress in the status bar and Stop; a generated grid replaces
// the grid as one undo step (a stopped run the best grid it found), a run stopped before any
// grid leaves the grid as it was.
#include <QStatusBar>
#include <algorithm>

#include "field_widget.h"
#include "generate_dialog.h"
#include "grid_history.h"
#include "job_runner.h"
#include "model_message_text.h"
#include "nelvo_generate_run.h"
#include "nelvo_main.h"
#include "nelvo_puzzle.h"
#include "smart_fill_options.h"

namespace {

QString Seconds(qint64 ms) { return QString::number(ms / 1000.0, 'f', 1); }

// "Generated 13 x 10 (seed 5) in 1.2 s; score 63.4 (lowest 41); 25 of 130 clue cells; 91.2 %
// checked twice; quality: answers 40, …": what the command-line generate says, on one line. A
// run stopped after it found a grid says "Stopped" and the same of the best grid it found.
QString GeneratedText(const TGenerateOptions& options, const TGenerateResult& result, qint64 ms) {
  const TArrowWordFigures& f = result.Figures;
  const double twice = f.LetterCells > 0 ? 100.0 * f.CheckedTwice / f.LetterCells : 0;
  const bool stopped = result.Outcome != TGenerateOutcome::Generated;
  const QString text =
      stopped ? QObject::tr("Stopped generating %1 x %2 (seed %3) after %4 s, the best grid found "
                            "kept; score %5 (lowest %6); %7 of %8 clue cells; %9 % checked twice")
              : QObject::tr("Generated %1 x %2 (seed %3) in %4 s; score %5 (lowest %6); %7 of %8 "
                            "clue cells; %9 % checked twice");
  return text
             .arg(options.Width)
             .arg(options.Height)
             .arg(options.Seed)
             .arg(Seconds(ms))
             .arg(f.MeanScore, 0, 'f', 1)
             .arg(f.MinScore)
             .arg(f.ClueCells)
             .arg(f.Cells)
             .arg(twice, 0, 'f', 1) +
         QObject::tr("; quality: ") + QString::fromStdString(QualityText(result.Quality));
}

int GenerateSide(int side) { return std::clamp(side, kMinGenerateSide, kMaxGenerateSide); }

}  // namespace

void TNelvoMain::GenerateCommand() {
  if (Filling() || FDoc->Mode() != TNelvoDocument::md_design) {
    return;
  }
  if (!FGenerateAsked) {
    FGenerateChoice.Width = GenerateSide(Puzzle().FieldWidth());
    FGenerateChoice.Height = GenerateSide(Puzzle().FieldHeight());
  }
  TGenerateDialog dialog(FGenerateChoice, this);
  if (FDialogs.ExecModal(dialog) != QDialog::Accepted) {
    return;
  }
  FGenerateChoice = dialog.Choice();
  FGenerateAsked = true;

  TGenerateOptions options;
  options.Width = FGenerateChoice.Width;
  options.Height = FGenerateChoice.Height;
  options.Seed = FGenerateChoice.Seed;
  options.MinScore = pSmartOptions->FillOptions().MinScore;
  options.SolutionWord = FGenerateChoice.SolutionWord.toStdU16String();
  if (FGenerateChoice.KeepPlaced) {
    options.Kept = PlacedCells(Puzzle());
  }
  // Asked of the run's copy: its words are all free, as the new grid finds them.
  auto run = std::make_unique<TGenerateRun>(Puzzle(), options);
  const std::string why = run->WhyNothing();
  if (!why.empty()) {
    FDialogs.ShowError(this, ModelMessageText(QString::fromStdString(why)), "Nelvo");
    return;
  }
  // A generated grid replaces the grid as New does: unsaved work is asked about first.
  if (!MayDiscardChanges()) {
    return;
  }
  FGenerateRun = run.get();
  FBeforeFill = TGridSnapshot::Take(Puzzle());
  ForgetFillOutcome();
  StartJob(std::move(run), [this] { ShowGenerateProgress(); }, [this] { GenerateFinished(); });
  ShowGenerateProgress();
}

void TNelvoMain::ShowGenerateProgress() {
  const int layouts = FGenerateRun->LayoutsTried();
  statusBar()->showMessage(tr("Generating… %1 %2 tried, %3 s (Esc stops)")
                               .arg(layouts)
                               .arg(layouts == 1 ? tr("layout") : tr("layouts"))
                               .arg(Seconds(FJob->ElapsedMs())));
}

void TNelvoMain::GenerateFinished() {
  const TGenerateRun& run = *FGenerateRun;
  FGenerateRun = nullptr;
  if (run.Failed()) {
    statusBar()->clearMessage();
    FDialogs.ShowError(this, ModelMessageText(QString::fromStdString(run.Error())), "Nelvo");
    return;
  }
  const qint64 ms = FJob->ElapsedMs();
  if (!run.Result().HasGrid) {
    statusBar()->showMessage(
        tr("Generate stopped after %1 s; the grid is as it was").arg(Seconds(ms)));
    return;
  }
  run.ApplyTo(Puzzle());
  History().RecordSince(tr("Generate"), std::move(FBeforeFill));
  // A new grid of no file: Save asks for a name, never writes over the file that was open.
  FDoc->Renewed();
  ShowSizeFields();
  FormResize();
  statusBar()->showMessage(GeneratedText(run.Options(), run.Result(), ms));
}
