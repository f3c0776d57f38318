// Not losing work: whether the grid changed since it was last saved, the one Save command of
// the menu and tool bar, the question before a command would throw changes away, and the window
// title that names the file and marks it modified.
#include <QCloseEvent>
#include <QFileInfo>

#include "grid_history.h"
#include "nelvo_dialogs.h"
#include "nelvo_main.h"
#include "nelvo_puzzle.h"
#include "nelvo_qt_text.h"
#include "solve_panel.h"
#include "vek_confirm.h"

bool TNelvoMain::Modified() const {
  return FHistory->Modified() || FProgressModified;
}

void TNelvoMain::MarkProgressChanged() {
  if (SaveProgressHook && !FProgressModified) {
    FProgressModified = true;
    UpdateTitle();
  }
  ShowIfSolved();  // the last right letter, typed or revealed, ends the game
}

void TNelvoMain::UpdateTitle() {
  const QString name = QFileInfo(FDocumentName).fileName();
  setWindowTitle(name.isEmpty() ? QString("Nelvo[*]") : QString("%1[*] - Nelvo").arg(name));
  setWindowModified(Modified());
}

void TNelvoMain::SetDocumentName(const QString& name) {
  FDocumentName = name;
  UpdateTitle();
}

bool TNelvoMain::SaveCommand() {
  if (State() == kPlayState && SaveProgressHook) {
    if (!SaveProgressHook()) {
      return false;
    }
    FProgressModified = false;
    UpdateTitle();
    return true;
  }
  if (FLayoutFileName.isEmpty()) {
    return SaveLayoutAs();
  }
  return SaveLayoutTo(FLayoutFileName);
}

bool TNelvoMain::SaveLayoutTo(const QString& name) {
  if (!RunAndReport([&] { FPuzzle->SaveToFile(QtToU16(name)); })) {
    return false;
  }
  FLayoutFileName = name;
  FHistory->MarkSaved();
  SetDocumentName(name);
  RememberFile(name, false);
  return true;
}

bool TNelvoMain::MayDiscardChanges() {
  if (!Modified()) {
    return true;
  }
  const QString name = QFileInfo(FDocumentName).fileName();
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
  FHistory->Forget();
  ForgetFillOutcome();
  FProgressModified = false;
  FLayoutFileName = isLayout ? name : QString();
  SetDocumentName(name);
}
