// What the user works on: the one puzzle of the run, the files it came from or goes to (layout,
// puzzle, the solving progress beside the puzzle, the word list), the mode it is worked in, its
// undo history and whether anything changed since the last save. The main window shows a
// document and keeps none of this itself; the document signals every change it must show.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <string>

#include "grid_history.h"

class TPuzzle;
struct TPuzzleSetup;

class TNelvoDocument : public QObject {
  Q_OBJECT

 public:
  // Designing the shape, filling entries by hand from the word picker, or solving.
  enum TMode { md_design, md_hand_fill, md_solve };

  TNelvoDocument(const TPuzzleSetup& setup, QObject* parent = nullptr);
  ~TNelvoDocument() override;

  TPuzzle& Puzzle() const { return *FPuzzle; }
  // The grid's undo history; its clean state is the last save.
  TGridHistory& History() const { return *FHistory; }

  TMode Mode() const { return FMode; }
  void SetMode(TMode mode);
  // A fill (or another long job) works on a copy of the grid and will write its outcome back:
  // nothing may change the grid or the word list meanwhile.
  bool Busy() const { return FBusy; }
  void SetBusy(bool busy);

  // ---- files ----
  // The file the grid came from or was saved to, shown in the title; empty for a new grid.
  const QString& Name() const { return FName; }
  // The layout file Save writes without asking; empty: Save asks.
  const QString& LayoutFile() const { return FLayoutFile; }
  // The puzzle file the grid was loaded from or saved to; empty when there is none, or when
  // the grid's puzzle (shape and clues) has changed since.
  QString PuzzleFile() const;
  void SetPuzzleFile(const QString& name);
  const QString& WordListFile() const { return FWordListFile; }
  void SetWordListFile(const QString& name) { FWordListFile = name; }

  // A file replaced the grid: no undo leads back, nothing is modified. Save writes `name` again
  // only when it is a layout.
  void Replaced(const QString& name, bool isLayout);
  // The grid was made anew (a new size): it belongs to no file.
  void Renewed();
  // The grid was saved as the layout file `name`.
  void SavedAsLayout(const QString& name);

  // ---- solving ----
  // The grid as it was before solving began (the answers the solver's letters replace), and
  // putting it back when solving ends: the history knows that grid, never the solver's letters.
  void KeepGridBeforeSolving() { FBeforeSolving = TGridSnapshot::Take(*FPuzzle); }
  void RestoreGridBeforeSolving() const {
    if (!FBeforeSolving.Document.empty()) {
      FBeforeSolving.Restore(*FPuzzle);
    }
  }

  // ---- changes ----
  // Whether the grid or the solving progress changed since it was last saved.
  bool Modified() const { return FHistory->Modified() || FProgressModified; }
  bool ProgressModified() const { return FProgressModified; }
  void SetProgressModified(bool modified);

 signals:
  void ModeChanged();
  // The name, the modified mark or the busy state changed.
  void StateChanged();
  // An undo or redo has put a grid back.
  void GridRestored();

 private:
  std::unique_ptr<TPuzzle> FPuzzle;
  TGridHistory* FHistory = nullptr;
  TMode FMode = md_design;
  bool FBusy = false;
  bool FProgressModified = false;
  QString FName;
  QString FLayoutFile;
  QString FWordListFile;
  QString FPuzzleFile;
  std::u16string FPuzzleFingerprint;  // the grid's puzzle when FPuzzleFile was set
  TGridSnapshot FBeforeSolving;
};
