// The file commands, the word list and its editor, clearing and checking.
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <exception>
#include <string>
#include <vector>

#include "cwl_load_report.h"
#include "design_checks.h"
#include "grid_history.h"
#include "model_message_text.h"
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
#include "word_list_state.h"

namespace {

const char* const kLayoutFilter =
    QT_TRANSLATE_NOOP("TNelvoMain", "Puzzle layouts|*.plo|All files|*.*");
// The open dialogs also offer ipuz files, which go through the importer.
const char* const kLoadLayoutFilter =
    QT_TRANSLATE_NOOP("TNelvoMain", "Puzzle layouts|*.plo|ipuz puzzles|*.ipuz|All files|*.*");
const char* const kLoadPuzzleFilter =
    QT_TRANSLATE_NOOP("TNelvoMain", "Puzzles|*.pzl|ipuz puzzles|*.ipuz|All files|*.*");

}  // namespace

bool TNelvoMain::RunAndReport(const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const std::exception& e) {
    FDialogs.ShowError(this, ModelMessageText(QString::fromUtf8(e.what())), "Nelvo");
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

// ---- files ----

bool TNelvoMain::SaveLayoutAs() {
  const QString name = AskSaveFile(tr(kLayoutFilter), "plo");
  if (name.isEmpty()) {
    return false;
  }
  return SaveLayoutTo(name);
}

void TNelvoMain::LoadLayoutCommand() {
  if (!MayDiscardChanges()) {
    return;
  }
  const QString name = AskOpenFile(tr(kLoadLayoutFilter));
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
      LoadIpuzFile(Puzzle(), QtToU16(name));
    } else {
      Puzzle().LoadLayoutFromFile(QtToU16(name));
    }
  });
  if (opened) {
    // A layout is designed: whatever was being solved ends here.
    StopSolving();
    FDoc->SetMode(TNelvoDocument::md_design);
    // Save writes a layout, so an ipuz file is never its target.
    GridReplaced(name, !isIpuz);
    FDoc->SetPuzzleFile({});
    RememberFile(name, false);
  }
  ShowSizeFields();
  FormResize();
  if (opened) {
    WordListFollowsLanguage();
  }
  return opened;
}

void TNelvoMain::SavePuzzleCommand() {
  if (!FDesignChecks->MayGoOn(this, FDialogs, tr("Save the puzzle"), tr("Save puzzle"))) {
    return;
  }
  const QString name = AskPuzzleFileName();
  if (name.isEmpty()) {
    return;
  }
  if (RunAndReport([&] { Puzzle().SavePuzzleToFile(QtToU16(name)); })) {
    FDoc->SetPuzzleFile(name);
    RememberFile(name, true);
  }
  Repaint();
}

bool TNelvoMain::LoadPuzzleCommand() {
  if (!MayDiscardChanges()) {
    return true;
  }
  const QString name = AskOpenFile(tr(kLoadPuzzleFilter), "pzl");
  return name.isEmpty() || LoadPuzzle(name);
}

bool TNelvoMain::LoadPuzzle(const QString& name) {
  TLetterGrid saved;  // an ipuz file's progress
  const bool loaded = RunAndReport([&] {
    if (IsIpuzFileName(QtToU16(name))) {
      // Up for play: the letters are the solver's to find, as in a puzzle file.
      saved = LoadIpuzFile(Puzzle(), QtToU16(name)).Saved;
      Puzzle().ClearContent();
    } else {
      Puzzle().LoadFromFile(QtToU16(name));
    }
  });
  if (loaded) {
    StopSolving();
    GridReplaced(name, false);
    FDoc->SetPuzzleFile(name);
    RememberFile(name, true);
    // A puzzle is there to be solved, from the start: the clue list and the clock are its own.
    // One that still lacks clues is designed further.
    if (Puzzle().Filled()) {
      StartSolving(saved);
    } else {
      FDoc->SetMode(TNelvoDocument::md_design);
      WordListFollowsLanguage();
    }
  }
  FormResize();
  return loaded;
}

void TNelvoMain::LoadCWLCommand() {
  FOpenDialog.FileName = FDoc->WordListFile();
  const QString name = AskOpenFile(tr("Crossword Lists|*.cwl|All files|*.*"));
  if (!name.isEmpty()) {
    OpenWordList(name);
  }
}

void TNelvoMain::OpenWordList(const QString& name) {
  // The picker's candidates are words of the list about to be replaced.
  ReleasePicker();
  // The model's messages (a missing file, each faulty line) are shown together, in one box.
  std::vector<std::u16string> messages;
  const TMessageEvent shown = Puzzle().OnMessage;
  Puzzle().OnMessage = [&messages](const std::u16string& text, const std::u16string&) {
    messages.push_back(text);
  };
  bool replaced = false;
  // The grid's history and modified mark stay: a word list is not the grid. (The steps keep
  // their use counts by word, and a word that left the list is passed over when one returns.)
  RunAndReport([&] { replaced = Puzzle().ReplaceCrossWordList(QtToU16(name)); });
  Puzzle().OnMessage = shown;
  if (replaced) {
    FDoc->SetWordListFile(name);
    // Undoing an edit of the old list must not write it over the new one.
    History().ForgetWordListEdits();
  }
  if (const QString report = CwlLoadReport(name, messages, replaced); !report.isEmpty()) {
    FDialogs.ShowError(this, report, tr("Load CWL"));
  }
  ShowHistogram();
}

// ---- the word list ----

void TNelvoMain::EditCWLCommand() {
  // The editor may take words out of the list that the picker's candidates refer to.
  ReleasePicker();
  TWordListState before = TWordListState::Take(*Puzzle().CWList());
  TEditCWL editor(FDialogs, this);
  editor.SetCWList(Puzzle().CWList());
  if (FDialogs.ExecModal(editor) == QDialog::Accepted) {
    SaveWordList();
    // The whole edit is one step; undoing it puts the list and its file back.
    History().RecordWordList(tr("Edit Word List"), std::move(before),
                             TWordListState::Take(*Puzzle().CWList()), [this] {
                               ReleasePicker();
                               SaveWordList();
                               ShowHistogram();
                             });
  }
  // Refreshed on purpose: after an edit, a stale count per length would be a wrong display.
  ShowHistogram();
}

void TNelvoMain::SaveWordList() {
  const QString file = WordListFileToWrite(FDoc->WordListFile(), FExePath);
  if (RunAndReport([&] {
        QDir().mkpath(QFileInfo(file).absolutePath());
        Puzzle().SaveCrossWordList(QtToU16(file));
      })) {
    FDoc->SetWordListFile(file);
  }
}

void TNelvoMain::ClearUsedCommand() {
  History().Record(tr("Clear Used"), [&] { Puzzle().CWList()->ClearUsedCount(); });
}

void TNelvoMain::ClearPuzzleCommand() {
  if (!MayDiscardChanges()) {
    return;
  }
  History().Record(tr("Clear Puzzle"), [&] {
    Puzzle().ClearField();
    Puzzle().CWList()->ClearUsedCount();
  });
  Repaint();
}

void TNelvoMain::CheckCommand() {
  Puzzle().Check();
  Repaint();
  const QString word = SolutionWordVerdict(CheckSolutionWord(Puzzle()));
  if (!word.isEmpty()) {
    statusBar()->showMessage(word);
  }
  ShowIfSolved();
}
