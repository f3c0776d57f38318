// The main window's menus and tool bar: the buttons' commands with the usual shortcuts. The
// buttons stay; a menu command does exactly what its button does.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "grid_history.h"
#include "main_menu.h"
#include "nelvo_dialogs.h"
#include "nelvo_main.h"

namespace {

// A menu command that clicks `button`, so the button's own checks and handler run.
QAction* AddClick(TMainMenu& menu, TMainMenu::TPlace place, const QString& name,
                  const QString& text, const QKeySequence& keys, QAbstractButton* button) {
  return menu.Add(place, name, text, keys, [button] { button->click(); });
}

// A checkable command that is the twin of `box`: each follows the other.
QAction* AddTwin(TMainMenu& menu, TMainMenu::TPlace place, const QString& name,
                 const QString& text, QAbstractButton* box) {
  QAction* action = AddClick(menu, place, name, text, {}, box);
  action->setCheckable(true);
  action->setChecked(box->isChecked());
  // The click has toggled the box; the action shows the box's tick, not its own toggle.
  QObject::connect(action, &QAction::triggered, box,
                   [action, box] { action->setChecked(box->isChecked()); });
  QObject::connect(box, &QAbstractButton::toggled, action, &QAction::setChecked);
  return action;
}

}  // namespace

void TNelvoMain::CreateMenus() {
  FMenu = new TMainMenu(*this);
  TMainMenu& m = *FMenu;
  using M = TMainMenu;

  QAction* open = AddClick(m, M::mp_file_open, "aLoadLayout", tr("&Open Layout…"),
                           QKeySequence::Open, bLoadLayout);
  AddClick(m, M::mp_file_open, "aLoadPuzzle", tr("Open &Puzzle…"), tr("Ctrl+Shift+O"),
           bLoadPuzzle);
  QAction* save = m.Add(M::mp_file_save, "aSave", tr("&Save"), QKeySequence::Save,
                        [this] { SaveCommand(); });
  AddClick(m, M::mp_file_save, "aSaveLayoutAs", tr("Save Layout &As…"), QKeySequence::SaveAs,
           bSaveLayout);
  AddClick(m, M::mp_file_save, "aSavePuzzle", tr("Save P&uzzle…"), {}, bSavePuzzle);
  m.Add(M::mp_file_export, "aExport", tr("&Export…"), tr("Ctrl+E"), [this] { ExportClick(); });
  AddClick(m, M::mp_file_list, "aLoadCWL", tr("Open &Word List…"), {}, bLoadCWL);
  AddClick(m, M::mp_file_list, "aEditCWL", tr("&Edit Word List…"), {}, bEditCWL);
  m.Add(M::mp_file_list, "aLoadScores", tr("Load S&cores…"), {}, [this] { LoadScoresClick(); });
  QAction* print =
      AddClick(m, M::mp_file_print, "aPrint", tr("&Print…"), QKeySequence::Print, bPrint);
  QAction* quit = m.Add(M::mp_file_quit, "aQuit", tr("&Quit"), QKeySequence::Quit,
                        [this] { close(); });
  quit->setMenuRole(QAction::QuitRole);
  m.KeepDuringFill(quit);

  m.Add(M::mp_edit_undo, FHistory->UndoAction());
  m.Add(M::mp_edit_undo, FHistory->RedoAction());
  // Undo is for designing; a puzzle being solved is not taken back step by step.
  connect(bPlay, &QToolButton::toggled, FHistory,
          [this](bool playing) { FHistory->SetLocked(playing || FFilling); });
  AddClick(m, M::mp_edit_clear, "aClearPuzzle", tr("Clear &Puzzle"), {}, bClearPuzzle);
  AddClick(m, M::mp_edit_clear, "aClearUsed", tr("Clear &Used"), {}, bClear);

  AddTwin(m, M::mp_puzzle_mode, "aEditMode", tr("&Edit"), bEdit);
  AddTwin(m, M::mp_puzzle_mode, "aPlayMode", tr("&Play"), bPlay);
  AddTwin(m, M::mp_puzzle_mode, "aManual", tr("&Manual"), eManual);
  QAction* fill = AddClick(m, M::mp_puzzle_fill, "aFill", tr("&Fill"), tr("F5"), bFill);
  AddClick(m, M::mp_puzzle_fill, "aSmartFill", tr("S&mart Fill"), tr("Shift+F5"), bSmartFill);
  // Stop serves Fill and Smart fill; it is enabled while either runs.
  QAction* stop = AddClick(m, M::mp_puzzle_stop, "aStop", tr("S&top"),
                           QKeySequence(Qt::Key_Escape), bStop);
  stop->setEnabled(false);
  m.KeepDuringFill(stop);
  m.KeepDuringFill(AddTwin(m, M::mp_puzzle_fill, "aStopOnFail", tr("Stop on &Fail"), eStopOnFail));
  AddClick(m, M::mp_puzzle_play, "aCheck", tr("&Check"), tr("Ctrl+K"), bCheck);

  QAction* toolBar = m.ToolBar()->toggleViewAction();
  toolBar->setObjectName("aToolBar");
  toolBar->setText(tr("&Tool Bar"));
  m.Add(M::mp_view_panels, toolBar);
  m.KeepDuringFill(toolBar);

  QAction* about = m.Add(M::mp_help, "aAbout", tr("&About Nelvo"), {}, [this] {
    QMessageBox box(QMessageBox::Information, tr("About Nelvo"),
                    tr("Nelvo makes and solves arrow-word crosswords."), QMessageBox::Ok, this);
    FDialogs.ExecModal(box);
  });
  about->setMenuRole(QAction::AboutRole);

  for (QAction* action :
       {open, save, print, FHistory->UndoAction(), FHistory->RedoAction(), fill, stop}) {
    m.AddToToolBar(action);
  }
  statusBar()->showMessage(tr("Ready"));
}
