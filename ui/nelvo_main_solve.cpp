// Solving by keyboard in the play state: Tab and Shift+Tab between answers, the clue list beside
// the grid, revealing, the "Solved" notice, the clock, and the progress file that lets the
// player stop and resume a puzzle.
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "field_widget.h"
#include "main_menu.h"
#include "nelvo_dialogs.h"
#include "nelvo_main.h"
#include "nelvo_progress.h"
#include "nelvo_puzzle.h"
#include "nelvo_qt_text.h"
#include "solve_panel.h"
#include "vek_confirm.h"

namespace {

const QString kPuzzleFilter = "Puzzles|*.pzl|All Files|*.*";

// The puzzle file offered for a layout file: the same name with ".pzl".
QString PuzzleNameFor(const QString& layoutFile) {
  if (layoutFile.isEmpty()) {
    return {};
  }
  const QFileInfo info(layoutFile);
  return info.path() + "/" + info.completeBaseName() + ".pzl";
}

int FilledLetters(const TSolvingProgress& progress) {
  int n = 0;
  for (const auto& row : progress.Letters) {
    for (const std::u16string& letter : row) {
      n += letter.empty() ? 0 : 1;
    }
  }
  return n;
}

}  // namespace

QString TNelvoMain::PuzzleFile() const {
  return PuzzleFingerprint(*FPuzzle) == FPuzzleFingerprint ? FPuzzleFileName : QString();
}

void TNelvoMain::SetPuzzleFile(const QString& name) {
  FPuzzleFileName = name;
  FPuzzleFingerprint = name.isEmpty() ? std::u16string() : PuzzleFingerprint(*FPuzzle);
}

QWidget* TNelvoMain::CreateSolvePanel() {
  pSolve = new TSolvePanel(*FPuzzle, this);
  pSolve->hide();
  connect(pSolve->bRevealLetter, &QPushButton::clicked, this,
          [this] { RevealAndRepaint(RevealLetter); });
  connect(pSolve->bRevealAnswer, &QPushButton::clicked, this,
          [this] { RevealAndRepaint(RevealAnswer); });
  connect(pSolve->bRevealPuzzle, &QPushButton::clicked, this,
          [this] { RevealAndRepaint(RevealPuzzle); });
  connect(pSolve->bSaveProgress, &QPushButton::clicked, this, &TNelvoMain::SaveSolvingProgress);
  // Save, and the question before the grid is thrown away, keep the solver's letters.
  SaveProgressHook = [this] { return SaveSolvingProgress(); };
  connect(pSolve, &TSolvePanel::ClueChosen, this, [this](TAnswerRef answer) {
    SelectAnswer(*FPuzzle, answer);
    Repaint();
    pField->setFocus();
  });
  return pSolve;
}

void TNelvoMain::AddSolveCommands() {
  TMainMenu& m = *FMenu;
  using M = TMainMenu;
  m.Add(M::mp_file_save, "aSaveProgress", tr("Save Solving P&rogress"), {},
        [this] { SaveSolvingProgress(); });
  // Tab itself stays a key of the grid: as a shortcut it would also fire in the edit fields.
  m.Add(M::mp_puzzle_play, "aNextAnswer", tr("&Next Answer (Tab)"), {},
        [this] { SolveKeyDown(Qt::Key_Tab); });
  m.Add(M::mp_puzzle_play, "aPrevAnswer", tr("P&revious Answer (Shift+Tab)"), {},
        [this] { SolveKeyDown(Qt::Key_Backtab); });
  m.Add(M::mp_puzzle_play, "aRevealLetter", tr("Reveal &Letter"), {},
        [this] { RevealAndRepaint(RevealLetter); });
  m.Add(M::mp_puzzle_play, "aRevealAnswer", tr("Reveal &Answer"), {},
        [this] { RevealAndRepaint(RevealAnswer); });
  m.Add(M::mp_puzzle_play, "aRevealPuzzle", tr("Reveal &Puzzle"), {},
        [this] { RevealAndRepaint(RevealPuzzle); });
}

void TNelvoMain::StartSolving() {
  ForgetFillOutcome();
  pSolve->show();
  pSolve->ShowSolved(false);
  pSolve->ShowClues();
  long long seconds = 0;
  OfferResume(seconds);
  pSolve->Clock()->Restart(seconds);
  Repaint();
}

void TNelvoMain::StopSolving() {
  pSolve->Clock()->Stop();
  pSolve->hide();
}

void TNelvoMain::OfferResume(long long& seconds) {
  if (PuzzleFile().isEmpty()) {
    return;
  }
  const std::u16string file = ProgressFileFor(QtToU16(PuzzleFile()));
  if (!QFileInfo(U16ToQt(file)).isFile()) {
    return;
  }
  TSolvingProgress progress;
  if (!RunAndReport([&] { progress = LoadProgressFromFile(file); }) ||
      !ProgressFits(*FPuzzle, progress)) {
    return;
  }
  const QString question = QString(
                               "You have solved part of this puzzle before (%1 letters, %2)."
                               "\r\n\r\nResume where you left off?")
                               .arg(FilledLetters(progress))
                               .arg(TSolveClock::Text(progress.Seconds));
  if (FDialogs.Confirm(this, question, "Resume", cb_yes + cb_no) == mr_yes) {
    ApplyProgress(*FPuzzle, progress);
    seconds = progress.Seconds;
  }
}

bool TNelvoMain::SolveKeyDown(int qtKey) {
  if (FFilling || State() != kPlayState || pSolve->isHidden()) {
    return false;
  }
  if (qtKey != Qt::Key_Tab && qtKey != Qt::Key_Backtab) {
    return false;
  }
  SelectAnswer(*FPuzzle, AdjacentAnswer(*FPuzzle, qtKey == Qt::Key_Tab));
  Repaint();
  return true;
}

void TNelvoMain::RevealAndRepaint(void (*reveal)(TPuzzle&)) {
  if (FFilling || pSolve->isHidden()) {
    return;
  }
  reveal(*FPuzzle);
  MarkProgressChanged();
  Repaint();
}

void TNelvoMain::ShowIfSolved() {
  if (pSolve->isHidden() || !pSolve->lSolved->isHidden() || !IsSolved(*FPuzzle)) {
    return;
  }
  pSolve->Clock()->Stop();
  pSolve->ShowSolved(true);
  FDialogs.ShowInfo(this, SolvedNotice(pSolve->Clock()->Seconds(), RevealedLetters(*FPuzzle)),
                    "Solved");
}

QString TNelvoMain::AskPuzzleFileName() {
  FSaveDialog.FileName =
      PuzzleNameFor(FLayoutFileName.isEmpty() ? FSaveDialog.FileName : FLayoutFileName);
  const QString name = AskSaveFile(kPuzzleFilter, "pzl");
  if (name.isEmpty()) {
    return {};
  }
  if (QFileInfo(name).suffix().compare("plo", Qt::CaseInsensitive) == 0) {
    FDialogs.ShowError(this,
                       QString("%1 is a layout file (.plo): a puzzle is never saved over a "
                               "layout.\r\n\r\nChoose a name ending in .pzl.")
                           .arg(QFileInfo(name).fileName()),
                       "Save puzzle");
    return {};
  }
  return name;
}

bool TNelvoMain::SaveSolvingProgress() {
  if (PuzzleFile().isEmpty()) {
    // Played straight after a fill: the puzzle gets its file first, the letters typed stay.
    const QString name = AskPuzzleFileName();
    if (name.isEmpty()) {
      return false;
    }
    const TSolvingProgress typed = CaptureProgress(*FPuzzle, 0);
    const bool saved = RunAndReport([&] { FPuzzle->SavePuzzleToFile(QtToU16(name)); });
    ApplyProgress(*FPuzzle, typed);
    if (!saved) {
      return false;
    }
    SetPuzzleFile(name);
  }
  const TSolvingProgress progress = CaptureProgress(*FPuzzle, pSolve->Clock()->Seconds());
  return RunAndReport(
      [&] { SaveProgressToFile(progress, ProgressFileFor(QtToU16(PuzzleFile()))); });
}
