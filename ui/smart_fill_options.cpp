/*
 * Builds the Min score box and the Another fill button in one row; FillOptions reads the box, and
 * TakeSeed hands out a seed only while a press of the button is being handled.
 */
#include "smart_fill_options.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

TSmartFillOptionsPanel::TSmartFillOptionsPanel(QWidget* parent) : QWidget(parent) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  auto* label = new QLabel(tr("Min score"), this);
  FMinScore = new QSpinBox(this);
  FMinScore->setObjectName("eMinScore");
  FMinScore->setRange(0, 100);
  FMinScore->setToolTip(tr("The smart fill leaves out answers scoring below this"));
  label->setBuddy(FMinScore);
  FAnother = new QPushButton(tr("Another fill"), this);
  FAnother->setObjectName("bAnotherFill");
  FAnother->setToolTip(tr("Smart fill again, for a different fill"));
  row->addWidget(label);
  row->addWidget(FMinScore);
  row->addWidget(FAnother);
  connect(FAnother, &QPushButton::clicked, this, [this] {
    // The flag is set only for the emit: a directly connected handler that starts the fill calls
    // TakeSeed within it, and an untaken seed is dropped afterwards.
    FSeedPending = true;
    emit AnotherFill();
    FSeedPending = false;  // the fill did not start (refused or cancelled): no seed used
  });
}

TSmartFillOptions TSmartFillOptionsPanel::FillOptions() const {
  TSmartFillOptions options;
  options.MinScore = FMinScore->value();
  return options;
}

std::optional<uint64_t> TSmartFillOptionsPanel::TakeSeed() {
  if (!FSeedPending) {
    return std::nullopt;
  }
  FSeedPending = false;
  // Pre-increment makes the first seed 1; the flag is cleared first, so a second call in one press
  // gets none.
  return ++FLastSeed;
}

QString TSmartFillOptionsPanel::ScoreText(const TSmartFillScore& score) {
  return tr("; score %1 (lowest %2)").arg(score.Mean, 0, 'f', 1).arg(score.Min);
}
