#include "grid_history.h"

#include <QAction>
#include <QKeySequence>
#include <QUndoCommand>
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
  list.ClearUsedCount();
  // Words of the same texts take the counts in list order.
  std::map<std::pair<std::u16string, std::u16string>, std::deque<int>> counts;
  for (const TUse& use : UsedCounts) {
    counts[{use.Description, use.Solution}].push_back(use.Count);
  }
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

  int id() const override { return FTypingRun < 0 ? -1 : kTypingId; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const TGridStep*>(other);
    if (next->FTypingRun != FTypingRun) {
      return false;
    }
    FAfter = next->FAfter;
    return true;
  }

  void undo() override { Put(FBefore); }
  void redo() override {
    if (FDone) {
      Put(FAfter);
    }
    FDone = true;  // the change itself was made by the command before it was pushed
  }

 private:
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
  if (!redoKeys.contains(ctrlShiftZ)) {
    redoKeys.prepend(ctrlShiftZ);
  }
  FRedo->setShortcuts(redoKeys);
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
  connect(&FStack, &QUndoStack::indexChanged, this, &TGridHistory::UpdateActions);
  connect(&FStack, &QUndoStack::cleanChanged, this, &TGridHistory::ModifiedChanged);
  UpdateActions();
}

void TGridHistory::Record(const QString& text, const std::function<void()>& change) {
  TGridSnapshot before = TGridSnapshot::Take(FPuzzle);
  change();
  RecordSince(text, std::move(before));
}

void TGridHistory::RecordSince(const QString& text, TGridSnapshot before) {
  TGridSnapshot after = TGridSnapshot::Take(FPuzzle);
  if (after == before) {
    return;
  }
  EndTyping();
  FStack.push(new TGridStep(text, FPuzzle, std::move(before), std::move(after), FRestored));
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
  FStack.push(
      new TGridStep(text, FPuzzle, std::move(before), std::move(after), FRestored, FTypingRun));
}

void TGridHistory::JoinLast(const std::function<void()>& change) {
  const int last = FStack.index() - 1;
  if (last < 0 || last != FStack.count() - 1) {
    Record(QString(), change);
    return;
  }
  change();
  auto* step = static_cast<TGridStep*>(const_cast<QUndoCommand*>(FStack.command(last)));
  step->SetAfter(TGridSnapshot::Take(FPuzzle));
}

void TGridHistory::Forget() {
  EndTyping();
  FStack.clear();  // a cleared stack is clean
  UpdateActions();
}

void TGridHistory::SetLocked(bool locked) {
  FLocked = locked;
  UpdateActions();
}

void TGridHistory::UpdateActions() {
  FUndo->setEnabled(!FLocked && FStack.canUndo());
  FRedo->setEnabled(!FLocked && FStack.canRedo());
  FUndo->setText(FStack.canUndo() ? tr("&Undo %1").arg(FStack.undoText()) : tr("&Undo"));
  FRedo->setText(FStack.canRedo() ? tr("&Redo %1").arg(FStack.redoText()) : tr("&Redo"));
}
