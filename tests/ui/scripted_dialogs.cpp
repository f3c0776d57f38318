/*
 * Each dialog override first appends a TCall to Calls, then answers from its script. File dialogs
 * take the next queued name. Confirm runs OnConfirm and then takes the next queued answer. Printer
 * setup and modal dialogs call their function if one is set. An empty queue or unset function
 * gives the cancelling answer. CallsOf and Errors filter the record afterwards.
 */
#include "scripted_dialogs.h"

#include <QDialog>

QString TScriptedDialogs::NextFileName(TKind kind, const TFileDialogRequest& request) {
  // The call is recorded before the queue is read, so a cancelled file dialog is still counted;
  // the filter and default extension fill the Text and Title slots.
  Calls.push_back({kind, request.Filter, request.DefaultExt, 0, request});
  if (FileNames.empty()) {
    return {};
  }
  QString name = FileNames.front();
  FileNames.pop_front();
  return name;
}

QString TScriptedDialogs::OpenFileName(QWidget*, const TFileDialogRequest& request) {
  return NextFileName(dk_open, request);
}

QString TScriptedDialogs::SaveFileName(QWidget*, const TFileDialogRequest& request) {
  return NextFileName(dk_save, request);
}

void TScriptedDialogs::ShowError(QWidget*, const QString& text, const QString& title) {
  Calls.push_back({dk_error, text, title, 0, {}});
}

void TScriptedDialogs::ShowInfo(QWidget*, const QString& text, const QString& title) {
  Calls.push_back({dk_info, text, title, 0, {}});
}

int TScriptedDialogs::Confirm(QWidget*, const QString& text, const QString& title, int flags) {
  Calls.push_back({dk_confirm, text, title, flags, {}});
  if (OnConfirm) {
    // OnConfirm sees the call already in Calls, and runs before the queued answer is taken.
    OnConfirm(Calls.back());
  }
  if (ConfirmAnswers.empty()) {
    return 0;
  }
  const int answer = ConfirmAnswers.front();
  ConfirmAnswers.pop_front();
  return answer;
}

bool TScriptedDialogs::SetupPrinter(QWidget*, QPrinter& printer) {
  Calls.push_back({dk_print, {}, {}, 0, {}});
  // With no PrinterSetup the printer is left as it was and false means nothing is printed.
  return PrinterSetup ? PrinterSetup(printer) : false;
}

int TScriptedDialogs::ExecModal(QDialog& dialog) {
  Calls.push_back({dk_modal, dialog.windowTitle(), {}, 0, {}});
  // The dialog is never shown; the script works it and its return value is the result, Rejected
  // when no script is set.
  return ModalScript ? ModalScript(dialog) : QDialog::Rejected;
}

std::vector<TScriptedDialogs::TCall> TScriptedDialogs::CallsOf(TKind kind) const {
  std::vector<TCall> result;
  for (const TCall& call : Calls) {
    if (call.Kind == kind) {
      result.push_back(call);
    }
  }
  return result;
}

std::vector<QString> TScriptedDialogs::Errors() const {
  std::vector<QString> result;
  for (const TCall& call : CallsOf(dk_error)) {
    result.push_back(call.Text);
  }
  return result;
}
