/*
 * Builds the Generate form from a starting TChoice and reads the settings back as a new TChoice
 * through Choice(). The width and height boxes share the generator's side limits. The seed box
 * spans 0 to the int maximum, and the New seed button fills it from Qt's global random generator.
 * Further rows cover keeping placed cells and an optional solution word. The widgets are public,
 * and each object name matches its member name.
 */
#include "generate_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "nelvo_generator.h"

namespace {

// Sets the object name and returns the same pointer, so a widget is created and named in one
// expression.
template <class T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

QSpinBox* SideBox(QWidget* parent, const char* name, int value) {
  auto* box = Named(new QSpinBox(parent), name);
  // A start value outside the range is clamped by QSpinBox.
  box->setRange(kMinGenerateSide, kMaxGenerateSide);
  box->setValue(value);
  return box;
}

// A QSpinBox holds an int, so the 64-bit seed can be shown only up to this value.
constexpr int kMaxSeed = std::numeric_limits<int>::max();

}  // namespace

TGenerateDialog::TGenerateDialog(const TChoice& start, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Generate"));
  auto* form = new QFormLayout;
  eWidth = SideBox(this, "eWidth", start.Width);
  eHeight = SideBox(this, "eHeight", start.Height);
  form->addRow(tr("Width"), eWidth);
  form->addRow(tr("Height"), eHeight);

  eSeed = Named(new QSpinBox(this), "eSeed");
  eSeed->setRange(0, kMaxSeed);
  // A start seed above the int maximum is capped; 2^32, for example, shows as 2147483647, and
  // Choice() then returns the capped value.
  eSeed->setValue(static_cast<int>(std::min<uint64_t>(start.Seed, kMaxSeed)));
  bNewSeed = Named(new QPushButton(tr("&New seed"), this), "bNewSeed");
  // Not an auto-default button, so Enter still triggers the dialog's Generate button instead of
  // drawing a seed.
  bNewSeed->setAutoDefault(false);
  connect(bNewSeed, &QPushButton::clicked, this, [this] {
    // bounded(1, kMaxSeed) draws from 1 up to kMaxSeed - 1, so a drawn seed is never 0.
    eSeed->setValue(static_cast<int>(QRandomGenerator::global()->bounded(1, kMaxSeed)));
  });
  auto* seedRow = new QHBoxLayout;
  seedRow->addWidget(eSeed, 1);
  seedRow->addWidget(bNewSeed);
  form->addRow(tr("Seed"), seedRow);
  eKeep = Named(new QCheckBox(tr("Keep the cells already placed"), this), "eKeep");
  eKeep->setChecked(start.KeepPlaced);
  form->addRow(QString(), eKeep);
  eSolutionWord = Named(new QLineEdit(start.SolutionWord, this), "eSolutionWord");
  eSolutionWord->setPlaceholderText(QStringLiteral("none"));
  eSolutionWord->setToolTip(
      QStringLiteral("Letters that marked cells of the new grid spell in order (a prize puzzle)"));
  form->addRow(QStringLiteral("&Solution word"), eSolutionWord);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  bOk = Named(buttons->button(QDialogButtonBox::Ok), "bOk");
  bOk->setText(tr("Generate"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(buttons);
}

TGenerateDialog::TChoice TGenerateDialog::Choice() const {
  TChoice choice;
  choice.Width = eWidth->value();
  choice.Height = eHeight->value();
  // The box never goes below 0, so the cast keeps the value unchanged.
  choice.Seed = static_cast<uint64_t>(eSeed->value());
  choice.KeepPlaced = eKeep->isChecked();
  // Trimmed, so a text of only spaces means no solution word.
  choice.SolutionWord = eSolutionWord->text().trimmed();
  return choice;
}
