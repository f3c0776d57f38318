// The dialogs of the tests: every question is answered from a script set up beforehand, and
// every dialog asked for is recorded, so a test checks what the user would have seen.
#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "nelvo_dialogs.h"

class TScriptedDialogs : public TNelvoDialogs {
 public:
  enum TKind { dk_open, dk_save, dk_error, dk_info, dk_confirm, dk_print, dk_modal };

  // One dialog as it was asked for.
  struct TCall {
    TKind Kind;
    QString Text;   // message or question; the filter of a file dialog
    QString Title;  // title; the default extension of a file dialog
    int Flags = 0;  // the confirmation box's flags
    TFileDialogRequest File;
  };

  // Answers, taken in order. An empty queue answers as a user who cancels: no file name, the
  // answer 0 (box closed), no printer, a rejected dialog.
  std::deque<QString> FileNames;
  std::deque<int> ConfirmAnswers;
  // The print dialog's answer: called with the printer to set it up; returns whether to print.
  std::function<bool(QPrinter&)> PrinterSetup;
  // Works a modal dialog as the user would (it is not shown); returns its result.
  std::function<int(QDialog&)> ModalScript;
  // Called while the confirmation box is "open", before its answer is returned.
  std::function<void(const TCall&)> OnConfirm;

  std::vector<TCall> Calls;

  QString OpenFileName(QWidget* owner, const TFileDialogRequest& request) override;
  QString SaveFileName(QWidget* owner, const TFileDialogRequest& request) override;
  void ShowError(QWidget* owner, const QString& text, const QString& title) override;
  void ShowInfo(QWidget* owner, const QString& text, const QString& title) override;
  int Confirm(QWidget* owner, const QString& text, const QString& title, int flags) override;
  bool SetupPrinter(QWidget* owner, QPrinter& printer) override;
  int ExecModal(QDialog& dialog) override;

  // The calls of one kind, in order.
  std::vector<TCall> CallsOf(TKind kind) const;
  // The texts of the error messages shown, in order.
  std::vector<QString> Errors() const;

 private:
  QString NextFileName(TKind kind, const TFileDialogRequest& request);
};
