// The buttons of the main window: the edit and play states, the file commands, the word-list
// editor, clearing and checking.
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QPushButton>
#include <QToolButton>
#include <exception>
#include <string>
#include <vector>

#include "grid_history.h"
#include "cwl_load_report.h"
#include "design_checks.h"
#include "nelvo_dialogs.h"
#include "nelvo_editcwl.h"
#include "nelvo_ipuz.h"
#include "nelvo_main.h"
#include "nelvo_puzzle.h"
#include "nelvo_qt_text.h"
#include "nelvo_solving.h"
#include "nelvo_wordlist.h"
#include "solve_panel.h"
#include "word_list_location.h"

namespace {

const QString kLayoutFilter = "Puzzle layouts|*.plo|All files|*.*";
// The open dialogs also offer ipuz files, which go through the importer.
const QString kLoadLayoutFilter = "Puzzle layouts|*.plo|ipuz puzzles|*.ipuz|All files|*.*";
const QString kLoadPuzzleFilter = "Puzzles|*.pzl|ipuz puzzles|*.ipuz|All files|*.*";

}  // namespace

bool TNelvoMain::RunAndReport(const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const std::exception& e) {
    FDialogs.ShowError(this, QString::fromUtf8(e.what()), "Nelvo");
    return false;
  }
}

void TNelvoMain::ReleasePicker() {
  FWordList->SetCwl(nullptr);
  FWordList->hide();
}

QString TNelvoMain::AskOpenFile(const QString& filter, const QString& defaultExt) {
  FOpenDialog.Filter = filter;
  if (!defaultExt.isEmpty()) {
    FOpenDialog.DefaultExt = defaultExt;
  }
  FOpenDialog.FileMustExist = true;
  const QString name = FDialogs.OpenFileName(this, FOpenDialog);
  if (!name.isEmpty()) {
    FOpenDialog.FileName = name;
    KeepFolderOf(name);
  }
  return name;
}

QString TNelvoMain::AskSaveFile(const QString& filter, const QString& defaultExt) {
  FSaveDialog.Filter = filter;
  FSaveDialog.DefaultExt = defaultExt;
  FSaveDialog.PromptOverwrite = true;
  const QString name = FDialogs.SaveFileName(this, FSaveDialog);
  if (!name.isEmpty()) {
    FSaveDialog.FileName = name;
    KeepFolderOf(name);
  }
  return name;
}

// ---- the edit and play states ----

void TNelvoMain::bEditClick() {
  if (!MayDiscardChanges()) {
    if (!pPlay->isHidden() && pEdit->isHidden()) {
      bPlay->setChecked(true);  // still playing
    }
    return;
  }
  StopSolving();
  pEdit->show();
  pPlay->hide();
  ShowSizeFields();
  FHistory->Record(tr("Clear Fill"), [&] { FPuzzle->ClearField(); });
  ClearCheckMarks(*FPuzzle);  // Check's colours belong to the play state
  FProgressModified = false;
  UpdateTitle();
  Repaint();
}

void TNelvoMain::bPlayClick() {
  // A load that fails ends the command with its own error.
  if (!FPuzzle->Filled() && !bLoadPuzzleClick()) {
    return;
  }
  if (FPuzzle->Filled()) {
    FPuzzle->ClearContent();
    pEdit->hide();
    pPlay->show();
    StartSolving();
  } else {
    FDialogs.ShowError(this, "Puzzle is not ready", "Error");
  }
}

void TNelvoMain::eStopOnFailClick() {
  FPuzzle->SetStopOnFail(eStopOnFail->isChecked());
}

// ---- files ----

void TNelvoMain::bSaveLayoutClick() {
  SaveLayoutAs();
}

bool TNelvoMain::SaveLayoutAs() {
  const QString name = AskSaveFile(kLayoutFilter, "plo");
  if (name.isEmpty()) {
    return false;
  }
  return SaveLayoutTo(name);
}

void TNelvoMain::bLoadLayoutClick() {
  if (!MayDiscardChanges()) {
    return;
  }
  const QString name = AskOpenFile(kLoadLayoutFilter);
  if (name.isEmpty()) {
    return;
  }
  LoadLayout(name);
}

bool TNelvoMain::LoadLayout(const QString& name) {
  const bool isIpuz = IsIpuzFileName(QtToU16(name));
  const bool opened = RunAndReport([&] {
    if (isIpuz) {
      // The importer has derived the entries and placed the clues on them.
      LoadIpuzFile(*FPuzzle, QtToU16(name));
    } else {
      FPuzzle->LoadLayoutFromFile(QtToU16(name));
    }
    ShowSizeFields();
  });
  if (opened) {
    // Save writes a layout, so an ipuz file is never its target.
    GridReplaced(name, !isIpuz);
    SetPuzzleFile({});
    RememberFile(name, false);
  }
  FormResize();
  return opened;
}

void TNelvoMain::bSavePuzzleClick() {
  if (!FDesignChecks->MayGoOn(this, FDialogs, "Save the puzzle", "Save puzzle")) {
    return;
  }
  const QString name = AskPuzzleFileName();
  if (name.isEmpty()) {
    return;
  }
  if (RunAndReport([&] { FPuzzle->SavePuzzleToFile(QtToU16(name)); })) {
    SetPuzzleFile(name);
    RememberFile(name, true);
  }
  Repaint();
}

bool TNelvoMain::bLoadPuzzleClick() {
  if (!MayDiscardChanges()) {
    return true;
  }
  const QString name = AskOpenFile(kLoadPuzzleFilter, "pzl");
  if (name.isEmpty()) {
    return true;
  }
  return LoadPuzzle(name);
}

bool TNelvoMain::LoadPuzzle(const QString& name) {
  const bool loaded = RunAndReport([&] {
    if (IsIpuzFileName(QtToU16(name))) {
      // Up for play: the letters are the solver's to find, as in a puzzle file.
      LoadIpuzFile(*FPuzzle, QtToU16(name));
      FPuzzle->ClearContent();
    } else {
      FPuzzle->LoadFromFile(QtToU16(name));
    }
  });
  if (loaded) {
    GridReplaced(name, false);
    SetPuzzleFile(name);
    RememberFile(name, true);
    if (!pSolve->isHidden()) {
      StartSolving();  // another puzzle while playing
    }
  }
  FormResize();
  return loaded;
}

void TNelvoMain::bLoadCWLClick() {
  FOpenDialog.FileName = FCWLFileName;
  const QString name = AskOpenFile("Crossword Lists|*.cwl|All files|*.*");
  if (name.isEmpty()) {
    return;
  }
  // The picker's candidates are words of the list about to be replaced.
  ReleasePicker();
  // The model's messages (a missing file, each faulty line) are shown together, in one box.
  std::vector<std::u16string> messages;
  const TMessageEvent shown = FPuzzle->OnMessage;
  FPuzzle->OnMessage = [&messages](const std::u16string& text, const std::u16string&) {
    messages.push_back(text);
  };
  bool replaced = false;
  RunAndReport([&] { replaced = FPuzzle->ReplaceCrossWordList(QtToU16(name)); });
  FPuzzle->OnMessage = shown;
  if (replaced) {
    FCWLFileName = name;
    // The steps refer to words of the list just replaced.
    FHistory->Forget();
    UpdateTitle();
  }
  if (const QString report = CwlLoadReport(name, messages, replaced); !report.isEmpty()) {
    FDialogs.ShowError(this, report, "Load CWL");
  }
  ShowHistogram();
}

// ---- the word list ----

void TNelvoMain::bEditCWLClick() {
  // The editor may take words out of the list that the picker's candidates refer to.
  ReleasePicker();
  TEditCWL editor(this);
  editor.SetCWList(FPuzzle->CWList());
  if (FDialogs.ExecModal(editor) == QDialog::Accepted) {
    SaveWordList();
  }
  // The editor may have taken out words that the steps refer to.
  FHistory->Forget();
  UpdateTitle();
  // Refreshed on purpose: after an edit, a stale count per length would be a wrong display.
  ShowHistogram();
}

void TNelvoMain::SaveWordList() {
  const QString file = WordListFileToWrite(FCWLFileName, FExePath);
  if (RunAndReport([&] {
        QDir().mkpath(QFileInfo(file).absolutePath());
        FPuzzle->SaveCrossWordList(QtToU16(file));
      })) {
    FCWLFileName = file;
  }
}

void TNelvoMain::bClearClick() {
  FHistory->Record(tr("Clear Used"), [&] { FPuzzle->CWList()->ClearUsedCount(); });
}

void TNelvoMain::bClearPuzzleClick() {
  if (!MayDiscardChanges()) {
    return;
  }
  FHistory->Record(tr("Clear Puzzle"), [&] {
    FPuzzle->ClearField();
    FPuzzle->CWList()->ClearUsedCount();
  });
  Repaint();
}

void TNelvoMain::bCheckClick() {
  FPuzzle->Check();
  Repaint();
  ShowIfSolved();
}
