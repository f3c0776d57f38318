// The window's commands: every one a QAction, made here, placed in the menus and on the tool
// bar, and shown as the buttons of the control column (TNelvoMain::CreateControls gives each
// button its action). The three modes are an exclusive group. UpdateActions is the one place
// that decides which commands are enabled.
//
// A new command is one action (Command below, or in the file of its feature), one handler, and
// one line in UpdateActions' table.
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>

#include "field_view.h"
#include "grid_history.h"
#include "main_menu.h"
#include "nelvo_dialogs.h"
#include "nelvo_fill_run.h"
#include "nelvo_main.h"
#include "nelvo_puzzle.h"
#include "nelvo_solving.h"
#include "solution_word_command.h"
#include "solve_panel.h"
#include "vek_confirm.h"

QAction* TNelvoMain::Command(int place, const char* name, const QString& text,
                             const QKeySequence& keys, const std::function<void()>& run) {
  return FMenu->Add(static_cast<TMainMenu::TPlace>(place), name, text, keys, run);
}

void TNelvoMain::CreateActions() {
  FMenu = new TMainMenu(*this);
  TMainMenu& m = *FMenu;
  using M = TMainMenu;

  // The icon text is the caption of the command's button.
  QAction* open = Command(M::mp_file_open, "aLoadLayout", tr("&Open Layout…"),
                          QKeySequence::Open, [this] { LoadLayoutCommand(); });
  open->setIconText(tr("Load Layout"));
  Command(M::mp_file_open, "aLoadPuzzle", tr("Open &Puzzle…"), tr("Ctrl+Shift+O"),
          [this] { LoadPuzzleCommand(); })
      ->setIconText(tr("Load puzzle"));
  AddRecentMenu();
  QAction* save =
      Command(M::mp_file_save, "aSave", tr("&Save"), QKeySequence::Save, [this] { SaveCommand(); });
  Command(M::mp_file_save, "aSaveLayoutAs", tr("Save Layout &As…"), QKeySequence::SaveAs,
          [this] { SaveLayoutAs(); })
      ->setIconText(tr("Save Layout"));
  Command(M::mp_file_save, "aSavePuzzle", tr("Save P&uzzle…"), tr("Ctrl+Shift+P"),
          [this] { SavePuzzleCommand(); })
      ->setIconText(tr("Save puzzle"));
  Command(M::mp_file_export, "aExport", tr("&Export…"), tr("Ctrl+E"), [this] { ExportCommand(); });
  Command(M::mp_file_list, "aLoadCWL", tr("Open &Word List…"), tr("Ctrl+L"),
          [this] { LoadCWLCommand(); })
      ->setIconText(tr("Load CWL"));
  Command(M::mp_file_list, "aEditCWL", tr("E&dit Word List…"), tr("Ctrl+Shift+L"),
          [this] { EditCWLCommand(); })
      ->setIconText(tr("Edit CWL"));
  Command(M::mp_file_list, "aLoadScores", tr("Load S&cores…"), {}, [this] { LoadScoresCommand(); });
  QAction* print = Command(M::mp_file_print, "aPrint", tr("Prin&t…"), QKeySequence::Print,
                           [this] { PrintCommand(); });
  print->setIconText(tr("Print puzzle"));
  Command(M::mp_file_quit, "aQuit", tr("&Quit"), QKeySequence::Quit, [this] { close(); })
      ->setMenuRole(QAction::QuitRole);

  m.Add(M::mp_edit_undo, History().UndoAction());
  m.Add(M::mp_edit_undo, History().RedoAction());
  Command(M::mp_edit_clear, "aClearPuzzle", tr("Clear &Puzzle"), {},
          [this] { ClearPuzzleCommand(); })
      ->setIconText(tr("Clear puzzle"));
  Command(M::mp_edit_clear, "aClearUsed", tr("Clear U&sed"), {}, [this] { ClearUsedCommand(); })
      ->setIconText(tr("Clear used"));

  AddModeActions();
  QAction* fill =
      Command(M::mp_puzzle_fill, "aFill", tr("&Fill"), tr("F5"), [this] { FillCommand(false); });
  Command(M::mp_puzzle_fill, "aSmartFill", tr("S&mart Fill"), tr("Shift+F5"),
          [this] { FillCommand(true); })
      ->setIconText(tr("Smart fill"));
  Command(M::mp_puzzle_fill, "aGenerate", tr("&Generate…"), tr("Ctrl+G"),
          [this] { GenerateCommand(); })
      ->setIconText(tr("Generate"));
  QAction* stopOnFail = Command(M::mp_puzzle_fill, "aStopOnFail", tr("Stop &on Fail"), {}, [] {});
  stopOnFail->setIconText(tr("Stop on fail"));
  stopOnFail->setCheckable(true);
  connect(stopOnFail, &QAction::toggled, this, [this](bool stop) {
    Puzzle().SetStopOnFail(stop);
    if (FFillRun != nullptr) {
      FFillRun->SetStopOnFail(stop);
    }
  });
  // Stop serves every long job; Escape answers it while one runs.
  QAction* stop = Command(M::mp_puzzle_stop, "aStop", tr("S&top"), QKeySequence(Qt::Key_Escape),
                          [this] { StopFill(); });
  Command(M::mp_puzzle_play, "aCheck", tr("&Check"), tr("Ctrl+K"), [this] { CheckCommand(); });
  AddSolveCommands();
  AddZoomCommands();
  AddSolutionWordCommand(*this);
  AddLanguageCommands();

  QAction* toolBar = m.ToolBar()->toggleViewAction();
  toolBar->setObjectName("aToolBar");
  toolBar->setText(tr("&Tool Bar"));
  m.Add(M::mp_view_panels, toolBar);

  Command(M::mp_help, "aAbout", tr("&About Nelvo"), {}, [this] {
    QMessageBox box(QMessageBox::Information, tr("About Nelvo"),
                    tr("Nelvo makes and solves arrow-word crosswords."), QMessageBox::Ok, this);
    FDialogs.ExecModal(box);
  })->setMenuRole(QAction::AboutRole);

  for (QAction* action :
       {open, save, print, History().UndoAction(), History().RedoAction(), fill, stop}) {
    m.AddToToolBar(action);
  }
  statusBar()->showMessage(tr("Ready"));
}

void TNelvoMain::AddModeActions() {
  using D = TNelvoDocument;
  FModes = new QActionGroup(this);
  FModes->setExclusive(true);
  const struct {
    const char* Name;
    QString Text;
    QString Caption;
    const char* Keys;
    D::TMode Mode;
  } modes[] = {
      {"aDesignMode", tr("&Design"), tr("Design"), "Ctrl+1", D::md_design},
      {"aHandFillMode", tr("&Hand Fill"), tr("Hand fill"), "Ctrl+2", D::md_hand_fill},
      {"aSolveMode", tr("&Solve"), tr("Solve"), "Ctrl+3", D::md_solve},
  };
  for (const auto& mode : modes) {
    QAction* action = Command(TMainMenu::mp_puzzle_mode, mode.Name, mode.Text,
                              QKeySequence(mode.Keys), [this, m = mode.Mode] { ChooseMode(m); });
    action->setIconText(mode.Caption);
    action->setCheckable(true);
    action->setData(static_cast<int>(mode.Mode));
    FModes->addAction(action);
  }
  ShowMode();
}

void TNelvoMain::ShowMode() {
  for (QAction* action : FModes->actions()) {
    action->setChecked(action->data().toInt() == FDoc->Mode());
  }
}

void TNelvoMain::UpdateActions() {
  using D = TNelvoDocument;
  const bool idle = !FDoc->Busy();
  const bool solving = FDoc->Mode() == D::md_solve;
  const bool designing = FDoc->Mode() == D::md_design;
  // What may change the grid's answers or shape, or the words they come from: never while
  // solving, nor while a job works on a copy of the grid that it will write back.
  const bool mayChange = idle && !solving;
  const std::pair<const char*, bool> rules[] = {
      {"aLoadLayout", idle},
      {"aLoadPuzzle", idle},
      {"aSave", idle},
      {"aSaveLayoutAs", mayChange},
      {"aSavePuzzle", mayChange},
      {"aSaveProgress", idle && solving},
      {"aExport", idle},
      {"aLoadCWL", mayChange},
      {"aEditCWL", mayChange},
      {"aLoadScores", mayChange},
      {"aPrint", idle},
      {"aQuit", true},
      {"aClearPuzzle", mayChange},
      {"aClearUsed", mayChange},
      {"aDesignMode", idle},
      {"aHandFillMode", idle},
      {"aSolveMode", idle},
      {"aFill", mayChange && designing},
      {"aSmartFill", mayChange && designing},
      {"aGenerate", mayChange && designing},
      {"aSolutionCell", mayChange},
      {"aStopOnFail", !solving},
      {"aStop", !idle},
      {"aCheck", idle && solving},
      {"aNextAnswer", idle && solving},
      {"aPrevAnswer", idle && solving},
      {"aRevealLetter", idle && solving},
      {"aRevealAnswer", idle && solving},
      {"aRevealPuzzle", idle && solving},
      {"aZoomIn", pFieldView->CanZoomIn()},
      {"aZoomOut", pFieldView->CanZoomOut()},
      {"aZoomReset", pFieldView->ZoomStep() != 0},
  };
  for (const auto& [name, enabled] : rules) {
    FMenu->Action(name)->setEnabled(enabled);
  }
  mRecent->menuAction()->setEnabled(idle);
  eFieldWidth->setEnabled(mayChange);
  eFieldHeight->setEnabled(mayChange);
  ePrintSheet->setEnabled(idle);
  // Undo is for designing; a puzzle being solved is not taken back step by step.
  History().SetLocked(!idle || solving);
}

// ---- the modes ----

void TNelvoMain::ChooseMode(TNelvoDocument::TMode mode) {
  using D = TNelvoDocument;
  const D::TMode from = FDoc->Mode();
  if (mode == from) {
    return;
  }
  if (mode == D::md_solve) {
    StartPlay();
  } else if (from != D::md_solve || LeaveSolving()) {
    FDoc->SetMode(mode);
  }
  ShowMode();  // a refused change leaves the mode as it was
}

void TNelvoMain::StartPlay() {
  if (!Puzzle().Filled()) {
    // Nothing to solve yet: the user may open a puzzle, which is solved when it is ready. A
    // load that fails ends the command with its own error.
    if (!LoadPuzzleCommand() || FDoc->Mode() == TNelvoDocument::md_solve) {
      return;
    }
    if (!Puzzle().Filled()) {
      FDialogs.ShowError(this, tr("Puzzle is not ready"), tr("Error"));
      return;
    }
  }
  StartSolving();
}

bool TNelvoMain::LeaveSolving() {
  if (FDoc->ProgressModified()) {
    const int answer = FDialogs.Confirm(
        this, tr("Your solving progress has changed.\r\n\r\nSave the progress?"),
        tr("Save progress"), cb_yes + cb_no + cb_cancel);
    if (answer == mr_yes) {
      if (!SaveSolvingProgress()) {
        return false;
      }
    } else if (answer != mr_no) {
      return false;
    }
  }
  StopSolving();
  // The solver's letters never become answers of the layout: the design comes back as it was
  // before solving, answers and all, and nothing about it has changed.
  FDoc->RestoreGridBeforeSolving();
  ClearCheckMarks(Puzzle());  // Check's colours belong to solving
  FDoc->SetProgressModified(false);
  ShowSizeFields();
  Repaint();
  return true;
}
