/*
 * Keeps undo and redo for the puzzle on a QUndoStack. A grid step holds two TGridSnapshots, each
 * the puzzle as JSON text plus the word list's nonzero use counts, and puts one back whole; a
 * word-list step holds two TWordListStates. Every step is pushed after its change has already been
 * made, so its first redo does nothing. Typing steps of one run merge into a single step, and
 * JoinLast widens the newest step. Modified skips word-list steps, and the Undo and Redo actions
 * stay disabled while the history is locked.
 */
#include "grid_history.h"

#include <QAction>
#include <QKeySequence>
#include <QUndoCommand>
#include <algorithm>
#include <deque>
#include <map>
#include <memory>

#include "nelvo_crosswordlist.h"
#include "nelvo_puzzle.h"
#include "vek_json.h"

// ---- snapshot ----

TGridSnapshot TGridSnapshot::Take(const TPuzzle& puzzle) {
  TGridSnapshot s;
  const std::unique_ptr<TJsonValue> document(puzzle.AsJson());
  s.Document = document->BuildText(u"");
  const TCrossWordList& list = *puzzle.CWList();
  for (int i = 0; i < list.Count(); ++i) {
    const TCrossWord* word = list.GetCrossWord(i);
    // Only nonzero counts are stored, with the description and solution, so Restore matches them
    // by text rather than by position.
    if (word->usedcount != 0) {
      s.UsedCounts.push_back({word->Description, word->Solution, word->usedcount});
    }
  }
  return s;
}

void TGridSnapshot::Restore(TPuzzle& puzzle) const {
  TJsonValue document;
  int p = 1;
  document.ParseText(Document, p);
  puzzle.SetAsJson(&document);
  TCrossWordList& list = *puzzle.CWList();
  // Every count is zeroed first, so words missing from the snapshot end at 0.
  list.ClearUsedCount();
  // Words of the same texts take the counts in list order.
  std::map<std::pair<std::u16string, std::u16string>, std::deque<int>> counts;
  // Equal texts queue their counts in snapshot order. For example, stored counts 2 then 1 for two
  // equal words give the first such word in the list 2 and the next one 1.
  for (const TUse& use : UsedCounts) {
    counts[{use.Description, use.Solution}].push_back(use.Count);
  }
  // Stops once every stored count is handed out; counts for texts no longer in the list stay
  // unused.
  for (int i = 0; i < list.Count() && !counts.empty(); ++i) {
    TCrossWord* word = list.GetCrossWord(i);
    const auto found = counts.find({word->Description, word->Solution});
    if (found == counts.end()) {
      continue;
    }
    word->usedcount = found->second.front();
    found->second.pop_front();
    if (found->second.empty()) {
      counts.erase(found);
    }
  }
}

// ---- one step ----

namespace {

class TGridStep : public QUndoCommand {
 public:
  // A step of typing run `typingRun` (-1: not typing) joins the step before it of the same run.
  TGridStep(const QString& text, TPuzzle& puzzle, TGridSnapshot before, TGridSnapshot after,
            const std::function<void()>& restored, int typingRun = -1)
      : QUndoCommand(text),
        FPuzzle(puzzle),
        FBefore(std::move(before)),
        FAfter(std::move(after)),
        FRestored(restored),
        FTypingRun(typingRun) {}

  void SetAfter(TGridSnapshot after) { FAfter = std::move(after); }

  // Qt merges only commands with equal non-negative ids, so typing steps share kTypingId and every
  // other step returns -1 and never merges.
  int id() const override { return FTypingRun < 0 ? -1 : kTypingId; }
  bool mergeWith(const QUndoCommand* other) override {
    // Qt calls this only for a command of the same id, and only TGridStep returns kTypingId. A
    // different run refuses the merge; a merge keeps this step's before state and takes the newer
    // after state.
    const auto* next = static_cast<const TGridStep*>(other);
    if (next->FTypingRun != FTypingRun) {
      return false;
    }
    FAfter = next->FAfter;
    return true;
  }

  void undo() override { Put(FBefore); }
  // QUndoStack::push calls redo at once; that first call only sets FDone, and each later redo puts
  // FAfter back.
  void redo() override {
    if (FDone) {
      Put(FAfter);
    }
    FDone = true;  // the change itself was made by the command before it was pushed
  }

 private:
  // Restores the puzzle, then runs the callback given at construction.
  void Put(const TGridSnapshot& state) {
    state.Restore(FPuzzle);
    FRestored();
  }

  TPuzzle& FPuzzle;
  TGridSnapshot FBefore;
  TGridSnapshot FAfter;
  static constexpr int kTypingId = 1;

  std::function<void()> FRestored;
  int FTypingRun;
  bool FDone = false;
};

// An edit of the word list: the list before and after, put back whole.
class TWordListStep : public QUndoCommand {
 public:
  TWordListStep(const QString& text, TPuzzle& puzzle, TWordListState before, TWordListState after,
                std::function<void()> put)
      : QUndoCommand(text),
        FPuzzle(puzzle),
        FBefore(std::move(before)),
        FAfter(std::move(after)),
        FPut(std::move(put)) {}

  void undo() override { Put(FBefore); }
  void redo() override {
    if (FDone) {
      Put(FAfter);
    }
    FDone = true;  // the editor made the change before the step was pushed
  }

 private:
  void Put(const TWordListState& state) {
    if (isObsolete()) {
      return;  // about a list that is gone; the stack drops the step
    }
    state.Restore(*FPuzzle.CWList());
    FPut();
  }

  TPuzzle& FPuzzle;
  TWordListState FBefore;
  TWordListState FAfter;
  std::function<void()> FPut;
  bool FDone = false;
};

}  // namespace

// ---- the history ----

TGridHistory::TGridHistory(TPuzzle& puzzle, std::function<void()> restored, QObject* parent)
    : QObject(parent), FPuzzle(puzzle), FRestored(std::move(restored)) {
  FUndo = new QAction(tr("&Undo"), this);
  FUndo->setObjectName("aUndo");
  FUndo->setShortcuts(QKeySequence::Undo);
  FRedo = new QAction(tr("&Redo"), this);
  FRedo->setObjectName("aRedo");
  // Ctrl+Shift+Z everywhere, besides the platform's own keys.
  QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
  const QKeySequence ctrlShiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
  // Added only when absent, so the list holds no duplicate and Ctrl+Shift+Z comes first.
  if (!redoKeys.contains(ctrlShiftZ)) {
    redoKeys.prepend(ctrlShiftZ);
  }
  FRedo->setShortcuts(redoKeys);
  // While locked, both actions do nothing even if triggered. Undo calls EndTyping before stepping
  // back.
  connect(FUndo, &QAction::triggered, this, [this] {
    if (!FLocked) {
      EndTyping();
      FStack.undo();
    }
  });
  connect(FRedo, &QAction::triggered, this, [this] {
    if (!FLocked) {
      FStack.redo();
    }
  });
  // indexChanged fires on push, undo and redo, keeping the enabled states and the texts naming the
  // next step current.
  connect(&FStack, &QUndoStack::indexChanged, this, &TGridHistory::UpdateActions);
  // Modified may change with any step, not only when the stack becomes clean or leaves it.
  connect(&FStack, &QUndoStack::cleanChanged, this, &TGridHistory::ModifiedChanged);
  connect(&FStack, &QUndoStack::indexChanged, this, &TGridHistory::ModifiedChanged);
  UpdateActions();
}

void TGridHistory::Record(const QString& text, const std::function<void()>& change) {
  TGridSnapshot before = TGridSnapshot::Take(FPuzzle);
  change();
  RecordSince(text, std::move(before));
}

void TGridHistory::RecordSince(const QString& text, TGridSnapshot before) {
  TGridSnapshot after = TGridSnapshot::Take(FPuzzle);
  // A change that leaves the JSON text and the counts equal records no step.
  if (after == before) {
    return;
  }
  EndTyping();
  FStack.push(new TGridStep(text, FPuzzle, std::move(before), std::move(after), FRestored));
}

void TGridHistory::RecordWordList(const QString& text, TWordListState before,
                                  TWordListState after, std::function<void()> put) {
  if (after == before) {
    return;
  }
  EndTyping();
  FStack.push(new TWordListStep(text, FPuzzle, std::move(before), std::move(after), std::move(put)));
}

void TGridHistory::ForgetWordListEdits() {
  for (int i = 0; i < FStack.count(); ++i) {
    // QUndoStack::command returns a const pointer, and setObsolete is not const.
    auto* step = const_cast<QUndoCommand*>(FStack.command(i));
    if (dynamic_cast<TWordListStep*>(step) != nullptr) {
      step->setObsolete(true);
    }
  }
}

void TGridHistory::RecordTyping(const QString& text, const std::function<void()>& change) {
  TGridSnapshot before = TGridSnapshot::Take(FPuzzle);
  change();
  TGridSnapshot after = TGridSnapshot::Take(FPuzzle);
  if (after == before) {
    return;
  }
  // A step undone since the run's last letter leaves no step to join.
  if (FStack.index() != FStack.count()) {
    EndTyping();
  }
  // The step carries FTypingRun, so it merges into the newest step only when that step belongs to
  // the same run.
  FStack.push(
      new TGridStep(text, FPuzzle, std::move(before), std::move(after), FRestored, FTypingRun));
}

void TGridHistory::JoinLast(const std::function<void()>& change) {
  const int last = FStack.index() - 1;
  // Needs a newest step with nothing undone above it; otherwise the change becomes a step of its
  // own with an empty text.
  if (last < 0 || last != FStack.count() - 1) {
    Record(QString(), change);
    return;
  }
  change();
  // The top step is taken as a grid step; replacing its after snapshot means one undo reverts both
  // changes.
  auto* step = static_cast<TGridStep*>(const_cast<QUndoCommand*>(FStack.command(last)));
  step->SetAfter(TGridSnapshot::Take(FPuzzle));
}

void TGridHistory::Forget() {
  EndTyping();
  FStack.clear();  // a cleared stack is clean
  UpdateActions();
}

// The stack's clean flag is not enough alone, because word-list steps do not count toward
// Modified.
bool TGridHistory::Modified() const {
  if (FStack.isClean()) {
    return false;
  }
  const int clean = FStack.cleanIndex();
  if (clean < 0) {
    return true;  // the saved state left the stack
  }
  // Scans the steps between the clean index and the current one, in either direction. For example,
  // clean 2 and index 4 check steps 2 and 3, and any grid step among them means modified.
  for (int i = std::min(clean, FStack.index()); i < std::max(clean, FStack.index()); ++i) {
    if (dynamic_cast<const TWordListStep*>(FStack.command(i)) == nullptr) {
      return true;
    }
  }
  return false;
}

void TGridHistory::SetLocked(bool locked) {
  FLocked = locked;
  UpdateActions();
}

void TGridHistory::UpdateActions() {
  // Locking only disables the actions; the texts still name the next step.
  FUndo->setEnabled(!FLocked && FStack.canUndo());
  FRedo->setEnabled(!FLocked && FStack.canRedo());
  FUndo->setText(FStack.canUndo() ? tr("&Undo %1").arg(FStack.undoText()) : tr("&Undo"));
  FRedo->setText(FStack.canRedo() ? tr("&Redo %1").arg(FStack.redoText()) : tr("&Redo"));
}
