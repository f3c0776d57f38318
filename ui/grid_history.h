// Undo and redo of the grid. Each step keeps the whole grid document (the layout file's JSON
// text) and the word list's use counts before and after the change: restoring a state is loading
// it, which is simple and cannot drift from what the commands did. A word list loaded or edited
// meanwhile leaves the steps as they are: a use count goes back to the word of the same clue
// and answer, when the list still has one.
//
// A command records itself by running its change through Record; a change that leaves the grid
// as it was leaves no step. The stack's clean state is the last save, so it also tells whether
// the grid changed since.
#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "word_list_state.h"

class QAction;
class TCrossWord;
class TPuzzle;

// One state of the grid, as an undo step keeps it and as a fill starts from.
struct TGridSnapshot {
  struct TUse {
    std::u16string Description;
    std::u16string Solution;
    int Count = 0;
    bool operator==(const TUse& other) const = default;
  };
  std::u16string Document;
  // The words in use, by their texts (the word list may be replaced or edited while the step
  // is kept), in list order; the list's other words are unused.
  std::vector<TUse> UsedCounts;

  static TGridSnapshot Take(const TPuzzle& puzzle);
  void Restore(TPuzzle& puzzle) const;
  bool operator==(const TGridSnapshot& other) const = default;
};

class TGridHistory : public QObject {
  Q_OBJECT

 public:
  // `restored` runs after an undo or redo has put a state back (lay out, repaint).
  TGridHistory(TPuzzle& puzzle, std::function<void()> restored, QObject* parent);

  // Runs `change` and keeps it as one step named `text` when it changed the grid.
  void Record(const QString& text, const std::function<void()>& change);
  // As Record, but a change right after another typed change of the same run joins its step:
  // letters typed in a row are one step. Anything else recorded, an undo, or EndTyping ends
  // the run.
  void RecordTyping(const QString& text, const std::function<void()>& change);
  void EndTyping() { ++FTypingRun; }
  // Keeps the change from `before` to the grid as it is now as one step named `text`, when
  // there is one: a command that changes the grid over time (a fill on a worker) records
  // itself when it ends.
  void RecordSince(const QString& text, TGridSnapshot before);
  // Keeps an edit of the whole word list, from `before` to `after` (the list as it is now), as
  // one step named `text`; `put` runs after an undo or redo has put either back (the list's
  // file and its figures follow it).
  void RecordWordList(const QString& text, TWordListState before, TWordListState after,
                      std::function<void()> put);
  // Another word list replaced the list: the steps of edits of the old one are passed over
  // (the grid's steps stay).
  void ForgetWordListEdits();
  // Runs `change` as part of the last step (a command that the program finishes in two
  // calls); as Record when there is no last step to join.
  void JoinLast(const std::function<void()>& change);
  // The grid was replaced by a file, or the word list by another: no step leads back.
  void Forget();
  // The grid as it is now is saved.
  void MarkSaved() { FStack.setClean(); }
  // Whether the grid differs from the last save: a step of the word list (saved with the
  // list) does not count.
  bool Modified() const;

  // Undo and Redo are refused while `locked` (playing, or a fill running).
  void SetLocked(bool locked);
  QAction* UndoAction() const { return FUndo; }
  QAction* RedoAction() const { return FRedo; }
  QUndoStack& Stack() { return FStack; }

 signals:
  void ModifiedChanged();

 private:
  void UpdateActions();

  TPuzzle& FPuzzle;
  std::function<void()> FRestored;
  QUndoStack FStack;
  bool FLocked = false;
  int FTypingRun = 0;
  QAction* FUndo = nullptr;
  QAction* FRedo = nullptr;
};
