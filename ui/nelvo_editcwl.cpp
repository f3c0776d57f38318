#include "nelvo_editcwl.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "nelvo_crosswordlist.h"
#include "nelvo_letters.h"
#include "nelvo_qt_text.h"
#include "vek_utils.h"

namespace {

// Lines are equal, and ordered, by their case-folded text.
QString LineKey(const QString& line) {
  return line.toCaseFolded();
}

QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);  // Enter in the fields must not press a button
  return b;
}

}  // namespace

TEditCWL::TEditCWL(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("EditCWL"));
  eDesc = new QLineEdit(this);
  eDesc->setObjectName(QStringLiteral("eDesc"));
  eSol = new QListWidget(this);
  eSol->setObjectName(QStringLiteral("eSol"));
  eSolution = new QLineEdit(this);
  eSolution->setObjectName(QStringLiteral("eSolution"));
  eDescList = new QListView(this);
  eDescList->setObjectName(QStringLiteral("eDescList"));
  eDescList->setUniformItemSizes(true);
  eDescList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FDescLines = new QStringListModel(this);
  FDescShown = new QSortFilterProxyModel(this);
  FDescShown->setSourceModel(FDescLines);
  FDescShown->setFilterCaseSensitivity(Qt::CaseInsensitive);
  eDescList->setModel(FDescShown);
  eDescFilter = new QLineEdit(this);
  eDescFilter->setObjectName(QStringLiteral("eDescFilter"));
  eDescFilter->setPlaceholderText(QStringLiteral("Filter descriptions"));
  eDescFilter->setClearButtonEnabled(true);
  bAddSol = MakeButton(QStringLiteral("bAddSol"), QStringLiteral("+"), this);
  bAddSol->setToolTip(QStringLiteral("Add the solution (Enter)"));
  bDeleteSol = MakeButton(QStringLiteral("bDeleteSol"), QStringLiteral("Delete"), this);
  bDeleteSol->setToolTip(QStringLiteral("Delete the selected solution of this description (Del)"));
  bOk = MakeButton(QStringLiteral("bOk"), QStringLiteral("Ok"), this);

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Description"), this), 0, 0, 1, 2);
  grid->addWidget(eDesc, 1, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Solutions"), this), 2, 0, 1, 2);
  grid->addWidget(eSol, 3, 0);
  grid->addWidget(bDeleteSol, 3, 1, Qt::AlignTop);
  grid->addWidget(new QLabel(QStringLiteral("Edit solution"), this), 4, 0, 1, 2);
  grid->addWidget(eSolution, 5, 0);
  grid->addWidget(bAddSol, 5, 1);
  grid->addWidget(bOk, 6, 0, 1, 2, Qt::AlignLeft);
  grid->addWidget(eDescFilter, 0, 2);
  grid->addWidget(eDescList, 1, 2, 6, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 2);
  setTabOrder(eDesc, eSol);
  setTabOrder(eSol, eSolution);
  setTabOrder(eSolution, eDescFilter);
  setTabOrder(eDescFilter, eDescList);
  setTabOrder(eDescList, bAddSol);
  setTabOrder(bAddSol, bDeleteSol);
  setTabOrder(bDeleteSol, bOk);
  resize(640, 420);

  connect(eDesc, &QLineEdit::textChanged, this, &TEditCWL::eDescChange);
  connect(eDescList, &QListView::clicked, this, &TEditCWL::eDescListClick);
  connect(eDescList->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!FSelectingDesc) {
      eDescListClick();
    }
  });
  connect(bAddSol, &QPushButton::clicked, this, &TEditCWL::bAddSolClick);
  connect(bDeleteSol, &QPushButton::clicked, this, [this] { eSolKeyDown(Qt::Key_Delete); });
  connect(eDescFilter, &QLineEdit::textChanged, FDescShown,
          &QSortFilterProxyModel::setFilterFixedString);
  connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
  eSol->installEventFilter(this);
  eSolution->installEventFilter(this);
}

void TEditCWL::SetCWList(TCrossWordList* v) {
  FCWList = v;
  FDescKeys.clear();
  QStringList shown;
  if (v) {
    // Distinct descriptions first (most repeat), then one line per case-folded key; the
    // stable sort keeps the first spelling in list order in front of the others.
    std::unordered_set<std::u16string_view> seen;
    seen.reserve(v->Count());
    std::vector<std::pair<QString, QString>> lines;  // key, shown text
    for (int i = 0; i < v->Count(); ++i) {
      const std::u16string& d = v->GetCrossWord(i)->Description;
      if (seen.insert(d).second) {
        QString text = U16ToQt(d);
        lines.emplace_back(LineKey(text), std::move(text));
      }
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    FDescKeys.reserve(static_cast<qsizetype>(lines.size()));
    shown.reserve(static_cast<qsizetype>(lines.size()));
    for (auto& [key, text] : lines) {
      if (!FDescKeys.isEmpty() && FDescKeys.last() == key) {
        continue;
      }
      FDescKeys << std::move(key);
      shown << std::move(text);
    }
  }
  FDescLines->setStringList(shown);
}

int TEditCWL::FindDescLine(const QString& text) const {
  const QString key = LineKey(text);
  const auto it = std::lower_bound(FDescKeys.begin(), FDescKeys.end(), key);
  return it != FDescKeys.end() && *it == key ? static_cast<int>(it - FDescKeys.begin()) : -1;
}

void TEditCWL::AddDescLine(const QString& text) {
  const QString key = LineKey(text);
  const auto it = std::lower_bound(FDescKeys.begin(), FDescKeys.end(), key);
  if (it != FDescKeys.end() && *it == key) {
    return;
  }
  const int row = static_cast<int>(it - FDescKeys.begin());
  FDescKeys.insert(row, key);
  FDescLines->insertRows(row, 1);
  FDescLines->setData(FDescLines->index(row), text);
}

void TEditCWL::SelectDescLine(int row) {
  FSelectingDesc = true;
  if (row < 0) {
    eDescList->setCurrentIndex(QModelIndex());
    eDescList->clearSelection();
  } else {
    const QModelIndex shown = FDescShown->mapFromSource(FDescLines->index(row));
    eDescList->setCurrentIndex(shown);
    if (!shown.isValid()) {
      eDescList->clearSelection();  // the filter hides the line
    }
    eDescList->scrollTo(shown, QAbstractItemView::PositionAtCenter);
  }
  FSelectingDesc = false;
}

int TEditCWL::FindSolLine(const QString& text) const {
  const QString key = LineKey(text);
  for (int i = 0; i < eSol->count(); ++i) {
    if (LineKey(eSol->item(i)->text()) == key) {
      return i;
    }
  }
  return -1;
}

void TEditCWL::SortSolLines() {
  QStringList lines;
  for (int i = 0; i < eSol->count(); ++i) {
    lines << eSol->item(i)->text();
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const QString& a, const QString& b) { return LineKey(a) < LineKey(b); });
  eSol->clear();
  eSol->addItems(lines);
}

void TEditCWL::eDescListClick() {
  const QModelIndexList selected = eDescList->selectionModel()->selectedIndexes();
  if (!selected.isEmpty()) {
    eDesc->setText(selected.first().data().toString());
  }
}

void TEditCWL::eDescChange() {
  eSol->clear();
  const QString text = eDesc->text();
  if (text.isEmpty() || !FCWList) {
    return;
  }
  // Every description of the list has a line, so without a line (ignoring case) no word has
  // exactly this description: most keys typed skip the walk over the whole list.
  const int row = FindDescLine(text);
  if (row >= 0) {
    for (const std::u16string& s : FCWList->FindDescription(QtToU16(text))) {
      eSol->addItem(U16ToQt(s));
    }
  }
  SelectDescLine(row);
}

void TEditCWL::bAddSolClick() {
  const QString s = U16ToQt(UpperCaseAscii(QtToU16(eSolution->text())));
  if (!s.isEmpty() && FindSolLine(s) < 0) {
    eSol->addItem(s);
    SortSolLines();
    eSolution->clear();
    eSolution->setFocus();
  }
  StoreSolutions();
}

void TEditCWL::StoreSolutions() {
  if (!FCWList) {
    return;
  }
  const QString d = eDesc->text();
  AddDescLine(d);
  const std::u16string desc = QtToU16(d);
  for (int i = 0; i < eSol->count(); ++i) {
    auto cw = std::make_unique<TCrossWord>();
    cw->Description = desc;
    cw->Solution = QtToU16(eSol->item(i)->text());
    cw->NumCells = LetterCount(cw->Solution);
    if (!FCWList->InList(cw.get())) {
      FCWList->Add(cw.release());
    }
  }
  // Sorted also when nothing was added: use counts may have changed since the last sort, and
  // the list is saved in this order.
  FCWList->SortCrossWords();
}

void TEditCWL::eSolKeyDown(int key) {
  if (key != Qt::Key_Delete) {
    return;
  }
  const QList<QListWidgetItem*> selected = eSol->selectedItems();
  if (selected.isEmpty()) {
    return;
  }
  DeleteSolution(eSol->row(selected.first()));
}

// The words of the shown description with this solution go (the line stands for every
// spelling of it that differs in ASCII case only); other descriptions keep theirs. They are
// freed here, as nothing else refers to them while the editor is open.
void TEditCWL::DeleteSolution(int row) {
  const std::u16string solution = UpperCaseAscii(QtToU16(eSol->item(row)->text()));
  const std::u16string description = QtToU16(eDesc->text());
  if (FCWList) {
    for (int i = FCWList->Count() - 1; i >= 0; --i) {
      TCrossWord* cw = FCWList->GetCrossWord(i);
      if (cw->Description == description && UpperCaseAscii(cw->Solution) == solution) {
        FCWList->Delete(i);
        delete cw;
      }
    }
  }
  delete eSol->takeItem(row);
  // No line is selected afterwards, so a second Delete does not take the next solution.
  eSol->setCurrentRow(-1);
  eSol->clearSelection();
}

bool TEditCWL::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == eSolution && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      bAddSolClick();
      return true;
    }
    if (watched == eSol) {
      eSolKeyDown(key);
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TEditCWL::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (QScreen* s = screen()) {
    move(s->availableGeometry().center() - rect().center());
  }
}
