// The real dialogs of the program: Qt's file and print dialogs, message boxes and the
// program's own confirmation box.
#pragma once

#include "nelvo_dialogs.h"

class TQtDialogs : public TNelvoDialogs {
 public:
  QString OpenFileName(QWidget* owner, const TFileDialogRequest& request) override;
  QString SaveFileName(QWidget* owner, const TFileDialogRequest& request) override;
  void ShowError(QWidget* owner, const QString& text, const QString& title) override;
  void ShowInfo(QWidget* owner, const QString& text, const QString& title) override;
  int Confirm(QWidget* owner, const QString& text, const QString& title, int flags) override;
  bool SetupPrinter(QWidget* owner, QPrinter& printer) override;
  int ExecModal(QDialog& dialog) override;
};
