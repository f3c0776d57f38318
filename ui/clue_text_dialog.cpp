/*
 * Builds a form with one line edit per entry of a clue cell, each labelled with the entry's
 * direction arrow and answer and prefilled with its current description. Clues() reads the edits
 * back in the same index order, so text i belongs to entry i.
 */
#include "clue_text_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

#include "nelvo_cell.h"
#include "nelvo_missing_clues.h"
#include "nelvo_qt_text.h"

namespace {

// dt_right, dt_down and dt_rightdown each get their own arrow; every other direction falls to the
// default arrow.
QString ArrowOf(TDirectionType direction) {
  switch (direction) {
    case dt_right:
      return QStringLiteral("→");
    case dt_down:
      return QStringLiteral("↓");
    case dt_rightdown:
      return QStringLiteral("↱");
    default:
      return QStringLiteral("↳");
  }
}

}  // namespace

TClueTextDialog::TClueTextDialog(const TCell& cell, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Write Clue"));
  auto* form = new QFormLayout(this);
  QLineEdit* focus = nullptr;
  for (int i = 0; i < cell.CrossWords->Count(); ++i) {
    const TCrossWord& entry = *cell.Crossword(i);
    // An entry with an empty solution gets a placeholder after its arrow instead of a blank label.
    const QString answer = entry.Solution.empty() ? tr("(no answer yet)") : U16ToQt(entry.Solution);
    auto* edit = new QLineEdit(U16ToQt(entry.Description), this);
    // The object names eClue0, eClue1, … follow the entry index.
    edit->setObjectName(QStringLiteral("eClue%1").arg(i));
    edit->setMinimumWidth(320);
    form->addRow(ArrowOf(entry.Direction) + " " + answer, edit);
    eClues.push_back(edit);
    // Only the first entry for which MissesClue holds takes the focus. With none, the first edit
    // gets it, which relies on the cell having at least one entry.
    if (focus == nullptr && MissesClue(entry)) {
      focus = edit;
    }
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  form->addRow(buttons);
  (focus != nullptr ? focus : eClues.front())->setFocus();
}

std::vector<std::u16string> TClueTextDialog::Clues() const {
  std::vector<std::u16string> clues;
  for (const QLineEdit* edit : eClues) {
    // Whitespace is trimmed, and an empty edit still yields an element, so the indexes keep
    // matching the entries.
    clues.push_back(QtToU16(edit->text().trimmed()));
  }
  return clues;
}
