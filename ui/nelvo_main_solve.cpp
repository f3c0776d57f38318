// Solving by keyboard in the play state: Tab and Shift+Tab between answers, the clue list beside
// the grid, revealing, the "Solved" notice, the clock, and the progress file that lets the
// player stop and resume a puzzle.
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QAction>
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

// QT_TRANSLATE_NOOP only marks the filter for translation under the TNelvoMain context; it is
// translated where it is used, with tr(kPuzzleFilter).
const char* const kPuzzleFilter = QT_TRANSLATE_NOOP("TNelvoMain", "Puzzles|*.pzl|All Files|*.*");

// The puzzle file offered for a layout file: the same name with ".pzl".
QString PuzzleNameFor(const QString& layoutFile) {
  // An empty layout name gives an empty suggestion, so the save dialog then offers no name.
  if (layoutFile.isEmpty()) {
    return {};
  }
  const QFileInfo info(layoutFile);
  // completeBaseName drops only the last suffix, so "/a/grid.v2.plo" becomes "/a/grid.v2.pzl".
  return info.path() + "/" + info.completeBaseName() + ".pzl";
}

// Counts the cells that hold any text; rows {"A","","B"} and {"C"} give 3.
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

QWidget* TNelvoMain::CreateSolvePanel() {
  pSolve = new TSolvePanel(Puzzle(), this);
  pSolve->hide();
  // The panel's buttons are the commands' (AddSolveCommands), enabled as they are.
  for (auto [button, name] : {std::pair{pSolve->bRevealLetter, "aRevealLetter"},
                              std::pair{pSolve->bRevealAnswer, "aRevealAnswer"},
                              std::pair{pSolve->bRevealPuzzle, "aRevealPuzzle"},
                              std::pair{pSolve->bSaveProgress, "aSaveProgress"}}) {
    // These are the actions AddSolveCommands registers under the same names, so it has to have run
    // before the panel is made.
    QAction* action = FMenu->Action(name);
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::changed, button,
            [button, action] { button->setEnabled(action->isEnabled()); });
  }
  // Focus goes back to the grid after a clue is chosen, so the next keys type into the selected
  // answer's cells.
  connect(pSolve, &TSolvePanel::ClueChosen, this, [this](TAnswerRef answer) {
    SelectAnswer(Puzzle(), answer);
    Repaint();
    pField->setFocus();
  });
  return pSolve;
}

void TNelvoMain::AddSolveCommands() {
  TMainMenu& m = *FMenu;
  using M = TMainMenu;
  m.Add(M::mp_file_save, "aSaveProgress", tr("Save Solving Pro&gress"), tr("Ctrl+Alt+S"),
        [this] { SaveSolvingProgress(); });
  // Tab itself stays a key of the grid: as a shortcut it would also fire in the edit fields.
  m.Add(M::mp_puzzle_play, "aNextAnswer", tr("&Next Answer (Tab)"), {},
        [this] { SolveKeyDown(Qt::Key_Tab); });
  m.Add(M::mp_puzzle_play, "aPrevAnswer", tr("P&revious Answer (Shift+Tab)"), {},
        [this] { SolveKeyDown(Qt::Key_Backtab); });
  m.Add(M::mp_puzzle_play, "aRevealLetter", tr("Reveal &Letter"), tr("Ctrl+R"),
        [this] { RevealAndRepaint(RevealLetter); });
  m.Add(M::mp_puzzle_play, "aRevealAnswer", tr("Reveal &Answer"), tr("Ctrl+Shift+R"),
        [this] { RevealAndRepaint(RevealAnswer); });
  m.Add(M::mp_puzzle_play, "aRevealPuzzle", tr("Reveal &Puzzle"), tr("Ctrl+Alt+R"),
        [this] { RevealAndRepaint(RevealPuzzle); });
}

void TNelvoMain::StartSolving(const TLetterGrid& saved) {
  ForgetFillOutcome();
  ReleasePicker();
  // The solver starts from an empty grid; the answers come back when solving ends.
  FDoc->KeepGridBeforeSolving();
  // The grid is cleared only after KeepGridBeforeSolving has taken it; in the other order the
  // answers would be lost.
  Puzzle().ClearContent();
  // Letters that came with the file are laid over the empty grid, before any saved progress is
  // offered.
  if (HasLetters(saved)) {
    ApplyProgress(Puzzle(), ProgressFromLetters(Puzzle(), saved));
  }
  FDoc->SetMode(TNelvoDocument::md_solve);
  FDoc->SetProgressModified(false);
  pSolve->show();
  pSolve->ShowSolved(false);
  pSolve->ShowClues();
  // Stays 0 unless the player resumes; the clock then goes on from the saved time.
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
  const QString puzzleFile = FDoc->PuzzleFile();
  if (puzzleFile.isEmpty()) {
    return;
  }
  const std::u16string file = ProgressFileFor(QtToU16(puzzleFile));
  if (!QFileInfo(U16ToQt(file)).isFile()) {
    return;
  }
  TSolvingProgress progress;
  // ProgressFits is asked only after a good load; a file that fails to load is reported, and one
  // for another grid is passed over silently, without asking.
  if (!RunAndReport([&] { progress = LoadProgressFromFile(file); }) ||
      !ProgressFits(Puzzle(), progress)) {
    return;
  }
  const QString question = tr("You have solved part of this puzzle before (%1 letters, %2)."
                              "\r\n\r\nResume where you left off?")
                               .arg(FilledLetters(progress))
                               .arg(TSolveClock::Text(progress.Seconds));
  // On No the saved progress is left as it is and the clock starts at 0.
  if (FDialogs.Confirm(this, question, tr("Resume"), cb_yes + cb_no) == mr_yes) {
    ApplyProgress(Puzzle(), progress);
    seconds = progress.Seconds;
  }
}

// Returns true only when it has moved the selection: Tab to the next answer, Backtab to the
// previous one.
bool TNelvoMain::SolveKeyDown(int qtKey) {
  if (Filling() || State() != kPlayState || pSolve->isHidden()) {
    return false;
  }
  if (qtKey != Qt::Key_Tab && qtKey != Qt::Key_Backtab) {
    return false;
  }
  SelectAnswer(Puzzle(), AdjacentAnswer(Puzzle(), qtKey == Qt::Key_Tab));
  Repaint();
  return true;
}

// The reveal counts as the player's progress, so it can also finish the puzzle through
// ShowIfSolved.
void TNelvoMain::RevealAndRepaint(void (*reveal)(TPuzzle&)) {
  if (Filling() || pSolve->isHidden()) {
    return;
  }
  reveal(Puzzle());
  MarkProgressChanged();
  Repaint();
}

void TNelvoMain::ShowIfSolved() {
  // A visible lSolved means the notice has been shown already, so it comes once per solve;
  // StartSolving hides it again.
  if (pSolve->isHidden() || !pSolve->lSolved->isHidden() || !IsSolved(Puzzle())) {
    return;
  }
  // The clock stops first, so the notice shows the final time.
  pSolve->Clock()->Stop();
  pSolve->ShowSolved(true);
  FDialogs.ShowInfo(this, SolvedNotice(pSolve->Clock()->Seconds(), RevealedLetters(Puzzle())),
                    tr("Solved"));
}

QString TNelvoMain::AskPuzzleFileName() {
  const QString layout = FDoc->LayoutFile();
  // Without a layout file the last name in the save dialog is used; "x.plo" is offered as "x.pzl".
  FSaveDialog.FileName = PuzzleNameFor(layout.isEmpty() ? FSaveDialog.FileName : layout);
  const QString name = AskSaveFile(tr(kPuzzleFilter), "pzl");
  if (name.isEmpty()) {
    return {};
  }
  // The check ignores case, so "GRID.PLO" is refused as well.
  if (QFileInfo(name).suffix().compare("plo", Qt::CaseInsensitive) == 0) {
    FDialogs.ShowError(this,
                       tr("%1 is a layout file (.plo): a puzzle is never saved over a "
                          "layout.\r\n\r\nChoose a name ending in .pzl.")
                           .arg(QFileInfo(name).fileName()),
                       tr("Save puzzle"));
    return {};
  }
  return name;
}

bool TNelvoMain::SaveSolvingProgress() {
  if (FDoc->PuzzleFile().isEmpty()) {
    // Played straight after a fill: the puzzle gets its file first, the letters typed stay.
    const QString name = AskPuzzleFileName();
    if (name.isEmpty()) {
      return false;
    }
    // The typed letters are taken before the puzzle is written and put back afterwards, also when
    // writing failed, so the grid holds them again either way.
    const TSolvingProgress typed = CaptureProgress(Puzzle(), 0);
    const bool saved = RunAndReport([&] { Puzzle().SavePuzzleToFile(QtToU16(name)); });
    ApplyProgress(Puzzle(), typed);
    if (!saved) {
      return false;
    }
    FDoc->SetPuzzleFile(name);
  }
  // Written next to the puzzle file under ProgressFileFor, the same name OfferResume reads back.
  const TSolvingProgress progress = CaptureProgress(Puzzle(), pSolve->Clock()->Seconds());
  if (!RunAndReport([&] {
        SaveProgressToFile(progress, ProgressFileFor(QtToU16(FDoc->PuzzleFile())));
      })) {
    return false;
  }
  // Cleared only after a successful write.
  FDoc->SetProgressModified(false);
  return true;
}

void TNelvoMain::MarkProgressChanged() {
  // Only in solve mode are the letters the player's progress; in edit mode this only checks for a
  // solve, which returns at once while the panel is hidden.
  if (FDoc->Mode() == TNelvoDocument::md_solve) {
    FDoc->SetProgressModified(true);
  }
  ShowIfSolved();  // the last right letter, typed or revealed, ends the game
}
