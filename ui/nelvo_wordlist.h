// The word picker of the manual state: a tool window beside the slot it serves that lists the
// answers of the words fitting that slot, one line per answer, best score first, each with its
// score and clues, and a field that filters them. A double-click or Enter places the chosen
// word; Insert makes a new word in the entry dialog; Escape closes the picker. The main window
// makes one picker, hidden, and shows it again and again.
//
// The picker holds a candidate list only while it is shown. That list is a view of the puzzle's
// word list, so the main window releases it (SetCwl(nullptr)) before that list changes.
#pragma once

#include <QPoint>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "nelvo_types.h"
#include "nelvo_word_scores.h"

class QLineEdit;
class QListWidget;
class TCrossWord;
class TCrossWordList;
class TNelvoDialogs;

// The order of answers of one score: ordinal comparison (16-bit units, case-sensitive).
int CompareSolutions(const TCrossWord* a, const TCrossWord* b);
// Whether `answer` matches the filter `pattern`, ignoring case: with '?' (one letter, IJ being
// one) or '*' (any letters, none included) the pattern is the whole answer; without them the
// answer need only hold the text.
bool MatchesPickerFilter(const QString& pattern, const QString& answer);

// The handler takes the new word over.
using TAddCrossWordEvent = std::function<void(QObject* Sender, std::unique_ptr<TCrossWord> cw)>;
using TNotifyEvent = std::function<void(QObject* Sender)>;

class TWordList : public QWidget {
  Q_OBJECT

 public:
  // The entry dialog is shown through `dialogs`.
  TWordList(TNelvoDialogs& dialogs, QWidget* parent = nullptr);
  ~TWordList() override;

  // The candidate list shown; the picker owns the list object (never its words) and releases it
  // when it gets another one, is hidden or is destroyed. Setting it takes the scores of its
  // answers from `scores` (those of the list it was made from) and fills the list box.
  TCrossWordList* Cwl() const { return FCwl.get(); }
  void SetCwl(std::unique_ptr<TCrossWordList> v, const TWordScores& scores = {});
  TPoint Cp() const { return FCp; }
  void SetCp(TPoint cp) { FCp = cp; }
  int Ix() const { return FIx; }
  void SetIx(int ix) { FIx = ix; }
  int NumCells() const { return FNumCells; }
  void SetNumCells(int n) { FNumCells = n; }
  // The word of the selected line (its answer's first clue); null when no line is selected.
  TCrossWord* Cw() const;
  // Shows the picker next to `answer` (the slot's cells, in screen coordinates) without
  // covering it: to its right, else left, below or above, as the screen allows.
  void ShowBeside(const QRect& answer);

  // Raised with a word made in the entry dialog. The handler takes the word over into the
  // puzzle's word list: the candidate list does not own it.
  TAddCrossWordEvent OnAddCrossWord;
  // Raised when the user picks a line (double-click) and after a new word was made.
  TNotifyEvent OnSelectCrossWord;

  QLineEdit* eFilter = nullptr;  // shows only the answers matching it (MatchesPickerFilter)
  QListWidget* eWordList = nullptr;  // a line's data (Qt::UserRole) is its word's index

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormDblClick();
  void FormKeyDown(int key);
  bool NewCrossWord();
  void eFilterChange();
  // Fills the list box from FCwl: one line per answer, best score first.
  void ListAnswers();
  // Moves the current line by `step` visible lines (arrow keys in the filter field).
  void MoveCurrentLine(int step);

  TNelvoDialogs& FDialogs;
  std::unique_ptr<TCrossWordList> FCwl;  // a view: the words stay in the puzzle's list
  TPoint FCp{-1, -1};
  int FIx = 0;
  int FNumCells = 0;
  // New words nobody took over (no OnAddCrossWord handler); freed with the picker.
  std::vector<std::unique_ptr<TCrossWord>> FUnclaimed;
};
