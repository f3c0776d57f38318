// Beside Smart fill: the lowest score an answer may have ("Min score"), and "Another fill", which
// runs the smart fill again with the next seed of the session, so each press gives a different
// fill (seeds 1, 2, 3, ... in turn: the same fills in the same order on every machine). A plain
// Smart fill takes no seed and gives the one fill of the list's order.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "nelvo_smart_fill.h"

class QPushButton;
class QSpinBox;

class TSmartFillOptionsPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TSmartFillOptionsPanel(QWidget* parent = nullptr);

  // The options of the fill about to be prepared.
  TSmartFillOptions FillOptions() const;
  // The seed of the run about to start: the next one after "Another fill", none otherwise.
  std::optional<uint64_t> TakeSeed();
  // "; score 63.4 (lowest 41)" for the outcome line of a filled grid.
  static QString ScoreText(const TSmartFillScore& score);

  QSpinBox* MinScore() const { return FMinScore; }
  QPushButton* AnotherFillButton() const { return FAnother; }

 signals:
  // Run the smart fill again (TakeSeed then gives the next seed).
  void AnotherFill();

 private:
  QSpinBox* FMinScore;
  QPushButton* FAnother;
  uint64_t FLastSeed = 0;
  bool FSeedPending = false;
};
