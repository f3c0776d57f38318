// The dialog of Puzzle > Generate…: the size of the arrow-word to generate and its seed, with a
// button that draws a new seed (the same seed gives the same grid again, so a user who liked a
// grid can make it again, and one who did not asks for another), and whether the cells already
// placed (clue cells and letters: a picture, theme words) stay as they are, and the solution word
// of a prize puzzle, if any, that marked cells of the new grid spell.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TGenerateDialog : public QDialog {
  Q_OBJECT

 public:
  struct TChoice {
    int Width = 13;
    int Height = 10;
    uint64_t Seed = 1;
    bool KeepPlaced = false;
    QString SolutionWord;  // empty: none
  };

  explicit TGenerateDialog(const TChoice& start, QWidget* parent = nullptr);

  TChoice Choice() const;

  // Named as their object names.
  QSpinBox* eWidth = nullptr;
  QSpinBox* eHeight = nullptr;
  QSpinBox* eSeed = nullptr;
  QPushButton* bNewSeed = nullptr;
  QCheckBox* eKeep = nullptr;  // "Keep the cells already placed"
  QLineEdit* eSolutionWord = nullptr;
  QPushButton* bOk = nullptr;
};
