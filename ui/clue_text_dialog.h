// The clue texts of one clue cell, typed straight into the grid: one line per entry of the
// cell, labelled with the entry's arrow and answer, the clue missing so far first in focus.
// Answers placed from a word list without clues get their clues this way.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QLineEdit;
class TCell;

class TClueTextDialog : public QDialog {
  Q_OBJECT

 public:
  // `cell` must hold at least one entry.
  explicit TClueTextDialog(const TCell& cell, QWidget* parent = nullptr);

  // The texts as typed, one per entry of the cell, in the cell's order.
  std::vector<std::u16string> Clues() const;

  std::vector<QLineEdit*> eClues;
};
