// Everything a window asks the user through a separate modal window: file dialogs, message
// boxes, the confirmation box, the print dialog and any other modal dialog. The windows reach
// them only through this interface, so the program shows the real ones (TQtDialogs) and the
// tests answer them from a script without a person.
#pragma once

#include <QString>

class QDialog;
class QPrinter;
class QWidget;

// One open or save dialog: a filter of description and pattern pairs separated by vertical
// bars ("Puzzles|*.pzl|All files|*.*"), whose first pair is selected, and its options.
struct TFileDialogRequest {
  QString Filter;
  QString DefaultExt;  // without the dot; empty: none
  QString FileName;    // the name the dialog starts at
  bool FileMustExist = false;
  bool PromptOverwrite = false;
  QString StartFolder = {};  // shown when FileName is empty; empty: the platform's choice
};

class TNelvoDialogs {
 public:
  virtual ~TNelvoDialogs() = default;

  // The chosen file name, or an empty string when the dialog was cancelled.
  virtual QString OpenFileName(QWidget* owner, const TFileDialogRequest& request) = 0;
  virtual QString SaveFileName(QWidget* owner, const TFileDialogRequest& request) = 0;
  // A modal message box with the error icon.
  virtual void ShowError(QWidget* owner, const QString& text, const QString& title) = 0;
  // A modal message box with the information icon.
  virtual void ShowInfo(QWidget* owner, const QString& text, const QString& title) = 0;
  // The confirmation box (ShowConfirm): the answer code of the button pressed, 0 when the box
  // was closed otherwise. `flags` are the cb_ bits.
  virtual int Confirm(QWidget* owner, const QString& text, const QString& title, int flags) = 0;
  // The print dialog on `printer`; false when the user cancels.
  virtual bool SetupPrinter(QWidget* owner, QPrinter& printer) = 0;
  // Shows `dialog` modally and returns its result (QDialog::Accepted is 1, the OK result).
  virtual int ExecModal(QDialog& dialog) = 0;
};
