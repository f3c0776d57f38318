// The entry dialog: the user types the description and the answer of a new word. The picker
// opens it for a word of the slot's length; OK is only possible while the typed answer has
// exactly that many letters, so a word made here always fits the slot it was made for.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class TCrossWord;

class TEditCrossWord : public QDialog {
  Q_OBJECT

 public:
  explicit TEditCrossWord(QWidget* parent = nullptr);

  // The word shown and edited; not owned. Setting it fills the controls.
  TCrossWord* Cw() const { return FCw; }
  void SetCw(TCrossWord* cw);
  // Whether the user may change the number of cells.
  bool DoNumCells() const { return FDoNumCells; }
  void SetDoNumCells(bool value);
  int NumCells() const;
  void SetNumCells(int value);

  QLineEdit* eDescription = nullptr;
  QLineEdit* eSolution = nullptr;
  QSpinBox* eNumCells = nullptr;  // the number field with its up-down arrows
  QPushButton* bOk = nullptr;

  // Closing with the OK result stores the controls into Cw; any other result stores nothing.
  void done(int result) override;

 private:
  void ShowCw();
  void StoreCw();
  void eSolutionChange();
  void ApplyOkRule();

  TCrossWord* FCw = nullptr;
  bool FDoNumCells = false;
};
