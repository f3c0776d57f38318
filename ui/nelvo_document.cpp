/*
 * Owns the puzzle and a TGridHistory built on it; the history's ModifiedChanged is passed on as
 * StateChanged and its restored callback as GridRestored. The file setters keep names and emit
 * StateChanged. The puzzle file name is tied to a fingerprint of the puzzle taken when it was set,
 * so PuzzleFile drops the name once the puzzle differs.
 */
#include "nelvo_document.h"

#include "nelvo_progress.h"
#include "nelvo_puzzle.h"

TNelvoDocument::TNelvoDocument(const TPuzzleSetup& setup, QObject* parent)
    : QObject(parent), FPuzzle(std::make_unique<TPuzzle>(setup)) {
  FHistory = new TGridHistory(*FPuzzle, [this] { emit GridRestored(); }, this);
  connect(FHistory, &TGridHistory::ModifiedChanged, this, &TNelvoDocument::StateChanged);
}

TNelvoDocument::~TNelvoDocument() {
  // The stack signals as it goes, which must not reach a document being taken apart.
  delete FHistory;
}

void TNelvoDocument::SetMode(TMode mode) {
  // Setting the current mode again emits nothing.
  if (mode == FMode) {
    return;
  }
  FMode = mode;
  emit ModeChanged();
}

void TNelvoDocument::SetBusy(bool busy) {
  FBusy = busy;
  emit StateChanged();
}

QString TNelvoDocument::PuzzleFile() const {
  // The fingerprint is taken again on every call and compared with the one stored by
  // SetPuzzleFile.
  return PuzzleFingerprint(*FPuzzle) == FPuzzleFingerprint ? FPuzzleFile : QString();
}

void TNelvoDocument::SetPuzzleFile(const QString& name) {
  FPuzzleFile = name;
  FPuzzleFingerprint = name.isEmpty() ? std::u16string() : PuzzleFingerprint(*FPuzzle);
}

void TNelvoDocument::Replaced(const QString& name, bool isLayout) {
  FHistory->Forget();
  FProgressModified = false;
  FName = name;
  FLayoutFile = isLayout ? name : QString();
  emit StateChanged();
}

void TNelvoDocument::Renewed() {
  FName.clear();
  FLayoutFile.clear();
  // Renewed keeps the undo history and the progress flag; only the file names are cleared.
  SetPuzzleFile({});
  emit StateChanged();
}

void TNelvoDocument::SavedAsLayout(const QString& name) {
  FLayoutFile = name;
  FName = name;
  FHistory->MarkSaved();
  emit StateChanged();
}

void TNelvoDocument::SetProgressModified(bool modified) {
  if (modified == FProgressModified) {
    return;
  }
  FProgressModified = modified;
  emit StateChanged();
}
