/*
 * Implements the dialog interface with Qt's own dialogs. Open and save share one routine that
 * turns the request's filter, extension, overwrite flag and start name or folder into a
 * QFileDialog setup. Errors, notes, confirmations, printer setup and modal runs each pass straight
 * to a single call.
 */
#include "nelvo_qt_dialogs.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

#include "vek_confirm.h"

namespace {

// "Puzzles|*.pzl|All files|*.*" in Qt's form "Puzzles (*.pzl);;All files (*)". On this
// platform "*.*" would miss names without a dot, so it becomes "*".
QString QtFilter(const QString& filter) {
  // Parts alternate name and patterns, so "Puzzles|*.pzl|All files|*.*" gives "Puzzles
  // (*.pzl);;All files (*)"; a last name with no patterns after it is dropped.
  const QStringList parts = filter.split('|');
  QStringList pairs;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    // The program separates several patterns with ';' and Qt with spaces, so "*.pzl;*.txt" becomes
    // "*.pzl *.txt".
    patterns.replace(';', ' ');
    if (patterns == "*.*") {
      patterns = "*";
    }
    pairs << QString("%1 (%2)").arg(parts[i], patterns);
  }
  return pairs.join(";;");
}

QString RunFileDialog(QWidget* owner, const TFileDialogRequest& request, bool save) {
  QFileDialog dialog(owner);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Only an open request with FileMustExist limits the choice to existing files; a save dialog
  // takes any name.
  dialog.setFileMode(save || !request.FileMustExist ? QFileDialog::AnyFile
                                                    : QFileDialog::ExistingFile);
  dialog.setNameFilter(QtFilter(request.Filter));
  dialog.setDefaultSuffix(request.DefaultExt);
  if (!request.PromptOverwrite) {
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  }
  // A file name wins over StartFolder: an absolute one also sets the folder, while a relative one
  // only preselects the name.
  if (!request.FileName.isEmpty()) {
    const QFileInfo info(request.FileName);
    if (info.isAbsolute()) {
      dialog.setDirectory(info.absolutePath());
    }
    dialog.selectFile(info.fileName());
  } else if (!request.StartFolder.isEmpty()) {
    dialog.setDirectory(request.StartFolder);
  }
  // Cancelling, or accepting with nothing chosen, gives an empty string.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return {};
  }
  return dialog.selectedFiles().constFirst();
}

}  // namespace

QString TQtDialogs::OpenFileName(QWidget* owner, const TFileDialogRequest& request) {
  return RunFileDialog(owner, request, false);
}

QString TQtDialogs::SaveFileName(QWidget* owner, const TFileDialogRequest& request) {
  return RunFileDialog(owner, request, true);
}

void TQtDialogs::ShowError(QWidget* owner, const QString& text, const QString& title) {
  QMessageBox::critical(owner, title, text);
}

void TQtDialogs::ShowInfo(QWidget* owner, const QString& text, const QString& title) {
  QMessageBox::information(owner, title, text);
}

int TQtDialogs::Confirm(QWidget* owner, const QString& text, const QString& title, int flags) {
  return ShowConfirm(owner, text, title, flags);
}

bool TQtDialogs::SetupPrinter(QWidget* owner, QPrinter& printer) {
  QPrintDialog dialog(&printer, owner);
  return dialog.exec() == QDialog::Accepted;
}

int TQtDialogs::ExecModal(QDialog& dialog) {
  return dialog.exec();
}
