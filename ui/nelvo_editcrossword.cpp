/*
 * A dialog with fields for a word's description, answer and number of cells. ShowCw copies the
 * word into the fields, the answer lower-cased, or empties and disables them while no word is set;
 * closing with Accepted writes them back, the answer upper-cased and NumCells from the number
 * field. Every edit of the answer re-runs the OK rule, which enables OK only while the answer's
 * letter count equals the number field's value.
 */
#include "nelvo_editcrossword.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "nelvo_crossword.h"
#include "nelvo_letters.h"
#include "nelvo_qt_text.h"
#include "vek_utils.h"

namespace {
// The longest answer a grid can hold.
constexpr int kMaxNumCells = 1000;
}  // namespace

TEditCrossWord::TEditCrossWord(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Edit Crossword"));
  eDescription = new QLineEdit(this);
  eDescription->setObjectName(QStringLiteral("eDescription"));
  eSolution = new QLineEdit(this);
  eSolution->setObjectName(QStringLiteral("eSolution"));
  eNumCells = new QSpinBox(this);
  eNumCells->setObjectName(QStringLiteral("eNumCells"));
  // Zero is also what ShowCw shows while no word is set.
  eNumCells->setRange(0, kMaxNumCells);
  bOk = new QPushButton(tr("Ok"), this);
  bOk->setObjectName(QStringLiteral("bOk"));
  bOk->setDefault(true);

  auto* form = new QFormLayout;
  form->addRow(tr("Description"), eDescription);
  form->addRow(tr("Solution"), eSolution);
  form->addRow(tr("Numcells"), eNumCells);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(bOk, 0, Qt::AlignRight);
  eDescription->setMinimumWidth(260);

  connect(eSolution, &QLineEdit::textChanged, this, &TEditCrossWord::eSolutionChange);
  connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
  // The number field starts disabled, and ShowCw, with FCw still null, leaves every field empty
  // and disabled.
  SetDoNumCells(false);
  ShowCw();
}

void TEditCrossWord::SetCw(TCrossWord* cw) {
  FCw = cw;
  ShowCw();
}

void TEditCrossWord::SetDoNumCells(bool value) {
  FDoNumCells = value;
  // Unlike ShowCw, this does not look at whether a word is set.
  eNumCells->setEnabled(value);
}

int TEditCrossWord::NumCells() const {
  return eNumCells->value();
}

void TEditCrossWord::SetNumCells(int value) {
  eNumCells->setValue(value);
}

void TEditCrossWord::ShowCw() {
  const bool shown = FCw != nullptr;
  eDescription->setText(shown ? U16ToQt(FCw->Description) : QString());
  // The answer is lower-cased only for showing; StoreCw upper-cases it again, so the stored answer
  // is always ASCII upper case.
  eSolution->setText(shown ? U16ToQt(LowerCaseAscii(FCw->Solution)) : QString());
  eNumCells->setValue(shown ? FCw->NumCells : 0);
  eDescription->setEnabled(shown);
  eSolution->setEnabled(shown);
  // The number field is editable only when a word is shown and the caller allowed it.
  eNumCells->setEnabled(shown && FDoNumCells);
  ApplyOkRule();
}

void TEditCrossWord::StoreCw() {
  if (!FCw) {
    return;
  }
  FCw->Description = QtToU16(eDescription->text());
  // An answer typed as "vijf" is stored as "VIJF"; letters outside ASCII keep their case.
  FCw->Solution = UpperCaseAscii(QtToU16(eSolution->text()));
  FCw->NumCells = eNumCells->value();
}

void TEditCrossWord::eSolutionChange() {
  ApplyOkRule();
}

// Counted on the answer as it will be stored, upper-cased: "vijf" has three letters, as "VIJF".
void TEditCrossWord::ApplyOkRule() {
  bOk->setEnabled(LetterCount(UpperCaseAscii(QtToU16(eSolution->text()))) == eNumCells->value());
}

void TEditCrossWord::done(int result) {
  if (result == QDialog::Accepted) {
    // Only the Accepted result writes the fields into the word, after OK has checked the letter
    // count.
    StoreCw();
  }
  QDialog::done(result);
}
