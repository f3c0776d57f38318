// The word-list editor: a modal window over the puzzle's word list in which the user browses
// the descriptions, sees the solutions of one description, adds solutions (and with them new
// descriptions) and deletes solutions. Every change takes effect in the list at once; the main
// window saves the list when the editor is left with "Ok".
//
// The two list boxes find lines ignoring letter case and keep their lines in case-insensitive
// order, so the description list keeps a parallel array of case-folded keys and finds a line
// by binary search: the editor stays quick on lists of a hundred thousand words.
//
// A filter field narrows the description list to the lines holding its text.
//
// Deleting a solution takes its words out of the puzzle's list and frees them, so no candidate
// list of that list may be in use while the editor is open (the main window releases the
// picker's list before it opens the editor).
#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QListView;
class QListWidget;
class QSortFilterProxyModel;
class QStringListModel;
class QPushButton;
class TCrossWordList;

class TEditCWL : public QDialog {
  Q_OBJECT

 public:
  explicit TEditCWL(QWidget* parent = nullptr);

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
  QPushButton* bOk = nullptr;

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

  TCrossWordList* FCWList = nullptr;
  QStringListModel* FDescLines = nullptr;
  QSortFilterProxyModel* FDescShown = nullptr;  // the lines eDescList shows, through the filter
  QStringList FDescKeys;        // the case-folded eDescList lines, in their (ordinal) order
  bool FSelectingDesc = false;  // the program, not the user, moves the description selection
};
