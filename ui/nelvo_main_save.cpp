// Not losing work: the one Save command of the menu and tool bar, the question before a command
// would throw changes away, and what the window does when a file has replaced the grid.
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>

#include "field_widget.h"
#include "grid_history.h"
#include "nelvo_dialogs.h"
#include "nelvo_main.h"
#include "nelvo_puzzle.h"
#include "nelvo_qt_text.h"
#include "solve_panel.h"
#include "vek_confirm.h"

bool TNelvoMain::SaveCommand() {
  // While solving the grid holds the solver's letters: they go to the progress file, never
  // into a layout.
  if (FDoc->Mode() == TNelvoDocument::md_solve) {
    return SaveSolvingProgress();
  }
  if (FDoc->LayoutFile().isEmpty()) {
    return SaveLayoutAs();
  }
  return SaveLayoutTo(FDoc->LayoutFile());
}

bool TNelvoMain::SaveLayoutTo(const QString& name) {
  if (!RunAndReport([&] { Puzzle().SaveToFile(QtToU16(name)); })) {
    return false;
  }
  FDoc->SavedAsLayout(name);
  RememberFile(name, false);
  return true;
}

bool TNelvoMain::MayDiscardChanges() {
  if (!FDoc->Modified()) {
    return true;
  }
  const QString name = QFileInfo(FDoc->Name()).fileName();
  const QString text =
      name.isEmpty() ? tr("The puzzle has changed.\r\n\r\nSave the changes?")
                     : tr("\"%1\" has changed.\r\n\r\nSave the changes?").arg(name);
  switch (FDialogs.Confirm(this, text, tr("Save changes"), cb_yes + cb_no + cb_cancel)) {
    case mr_yes:
      return SaveCommand();
    case mr_no:
      return true;
    default:  // Cancel, or the box closed
      return false;
  }
}

void TNelvoMain::GridReplaced(const QString& name, bool isLayout) {
  ReleasePicker();
  FDoc->Replaced(name, isLayout);
  ForgetFillOutcome();
  ShowSizeFields();
}

void TNelvoMain::ForgetFillOutcome() {
  if (FDoc->Busy()) {
    return;  // the running fill's own line
  }
  statusBar()->clearMessage();
  lSmartFill->clear();
  pField->SetTint({});
}
