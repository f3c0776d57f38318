// The word-list editor: a modal window over the puzzle's word list in which the user browses
// the descriptions, sees the solutions of one description, adds solutions (and with them new
// descriptions), deletes solutions and sets the score of the selected solution. Every change
// takes effect in the list at once; "Ok" keeps them (the main window then saves the list),
// "Cancel" (and Escape, and closing the window) puts the list back as it was when the editor
// opened: the same words, in the same order, with the same scores. When there are changes to
// throw away, it asks "Discard changes?" first; No keeps the editor open.
//
// The two list boxes find lines ignoring letter case and keep their lines in case-insensitive
// order, so the description list keeps a parallel array of case-folded keys and finds a line
// by binary search: the editor stays quick on lists of a hundred thousand words.
//
// A filter field narrows the description list to the lines holding its text, and a score range
// to the descriptions with a solution scored within it.
//
// Deleting a solution takes its words out of the puzzle's list; they are freed when the editor
// is left with Ok. No candidate list of the list may be in use while the editor is open (the
// main window releases the picker's list before it opens the editor).
#pragma once

#include <QDialog>
#include <QHash>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "nelvo_word_scores.h"

class QLineEdit;
class QListView;
class QListWidget;
class QSortFilterProxyModel;
class QStringListModel;
class QPushButton;
class QSpinBox;
class TCrossWord;
class TCrossWordList;
class TDescFilterModel;
class TNelvoDialogs;

class TEditCWL : public QDialog {
  Q_OBJECT

 public:
  // The question before changes are thrown away goes through `dialogs`.
  explicit TEditCWL(TNelvoDialogs& dialogs, QWidget* parent = nullptr);
  ~TEditCWL() override;

  // The list edited; not owned. Setting it fills the description list.
  TCrossWordList* CWList() const { return FCWList; }
  void SetCWList(TCrossWordList* v);

  QLineEdit* eDesc = nullptr;
  QListWidget* eSol = nullptr;
  QLineEdit* eSolution = nullptr;
  QListView* eDescList = nullptr;  // a plain view of FDescLines: quick on long lists
  QPushButton* bAddSol = nullptr;
  QPushButton* bDeleteSol = nullptr;  // does what the Delete key does in eSol
  QLineEdit* eDescFilter = nullptr;
  QSpinBox* eScore = nullptr;  // the selected solution's score; off while none is selected
  QSpinBox* eScoreFrom = nullptr;  // the score range of the description filter
  QSpinBox* eScoreTo = nullptr;
  QPushButton* bOk = nullptr;
  QPushButton* bCancel = nullptr;

  // Whether the list differs from the list the editor opened on.
  bool Edited() const;
  // Ok keeps the changes, anything else puts the list back as it was (once the user agrees).
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void eDescChange();
  void eDescListClick();
  void bAddSolClick();
  void eSolKeyDown(int key);
  void StoreSolutions();
  void DeleteSolution(int row);

  // The row of the description line equal to `text` ignoring case, or -1.
  int FindDescLine(const QString& text) const;
  // Adds `text` at its sorted place unless an equal line (ignoring case) is there.
  void AddDescLine(const QString& text);
  // The row of the solution line equal to `text` ignoring case, or -1.
  int FindSolLine(const QString& text) const;
  void SortSolLines();
  void SelectDescLine(int row);
  void eSolCurrentChange();
  void eScoreChange(int score);
  // Whether the description line `row` passes the filter field and the score range.
  bool DescLineShown(int row) const;
  void RestoreList();

  TNelvoDialogs& FDialogs;
  TCrossWordList* FCWList = nullptr;
  // The list as the editor found it: its words in order, and its scores. Words deleted since
  // stay alive in FRemoved until Ok, so Cancel can put them back.
  std::vector<TCrossWord*> FWordsAtOpen;
  TWordScores FScoresAtOpen;
  std::vector<std::unique_ptr<TCrossWord>> FRemoved;
  // The solutions of each description line, by its case-folded key, for the score filter.
  QHash<QString, std::vector<std::u16string>> FSolutionsOf;
  bool FShowingScore = false;  // the program, not the user, sets eScore
  QStringListModel* FDescLines = nullptr;
  TDescFilterModel* FDescShown = nullptr;  // the lines eDescList shows, through the filters
  QStringList FDescKeys;        // the case-folded eDescList lines, in their (ordinal) order
  bool FSelectingDesc = false;  // the program, not the user, moves the description selection
};
