/*
 * An editor of a TCrossWordList it does not own. SetCWList keeps the list's word pointers and
 * scores as they were, and builds a sorted column of distinct descriptions, one line per
 * case-folded key, plus an index from each key to its solutions for the score filter. Typing or
 * picking a description lists its solutions; adding stores every listed solution as a word of that
 * description and re-sorts the list, while deleting moves the matching words into FRemoved. OK
 * keeps the edits and frees the removed words; any other close, confirmed when something changed,
 * puts the words and scores back as they were.
 */
#include "nelvo_editcwl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStringListModel>
#include <functional>
#include <algorithm>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "nelvo_crosswordlist.h"
#include "nelvo_dialogs.h"
#include "nelvo_letters.h"
#include "nelvo_qt_text.h"
#include "vek_confirm.h"
#include "vek_utils.h"

namespace {

// Lines are equal, and ordered, by their case-folded text.
QString LineKey(const QString& line) {
  // Keys are compared with QString's operator<, so the column is in code-unit order of the folded
  // text, not in a locale's order.
  return line.toCaseFolded();
}

QPushButton* MakeButton(const QString& name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);  // Enter in the fields must not press a button
  return b;
}

QSpinBox* MakeScoreBox(const QString& name, int value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(name);
  // A filter spanning both ends of this range counts as no score filter (DescLineShown).
  box->setRange(TWordScores::kMinScore, TWordScores::kMaxScore);
  box->setValue(value);
  return box;
}

}  // namespace

// The description lines that pass the editor's filters.
class TDescFilterModel : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;
  std::function<bool(int)> Shown;
  // Re-runs filterAcceptsRow on every line; called whenever the text filter or a score bound
  // changes.
  void Refilter() { invalidateRowsFilter(); }

 protected:
  // `row` is a row of FDescLines, the source model; the list is flat, so the parent is not needed.
  bool filterAcceptsRow(int row, const QModelIndex&) const override { return Shown(row); }
};

TEditCWL::TEditCWL(TNelvoDialogs& dialogs, QWidget* parent) : QDialog(parent), FDialogs(dialogs) {
  setWindowTitle(tr("EditCWL"));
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
  FDescShown = new TDescFilterModel(this);
  // Shown is set before the proxy gets its source, so no filter call finds it empty.
  FDescShown->Shown = [this](int row) { return DescLineShown(row); };
  FDescShown->setSourceModel(FDescLines);
  eDescList->setModel(FDescShown);
  eDescFilter = new QLineEdit(this);
  eDescFilter->setObjectName(QStringLiteral("eDescFilter"));
  eDescFilter->setPlaceholderText(tr("Filter descriptions"));
  eDescFilter->setClearButtonEnabled(true);
  bAddSol = MakeButton(QStringLiteral("bAddSol"), QStringLiteral("+"), this);
  bAddSol->setToolTip(tr("Add the solution (Enter)"));
  bDeleteSol = MakeButton(QStringLiteral("bDeleteSol"), tr("Delete"), this);
  bDeleteSol->setToolTip(tr("Delete the selected solution of this description (Del)"));
  bOk = MakeButton(QStringLiteral("bOk"), tr("Ok"), this);
  bCancel = MakeButton(QStringLiteral("bCancel"), tr("Cancel"), this);
  bCancel->setToolTip(tr("Put the word list back as it was (Esc)"));
  eScore = MakeScoreBox(QStringLiteral("eScore"), TWordScores::kDefaultScore, this);
  eScore->setToolTip(tr("Score of the selected solution: 0 weak, 100 best"));
  eScore->setEnabled(false);
  eScoreFrom = MakeScoreBox(QStringLiteral("eScoreFrom"), TWordScores::kMinScore, this);
  eScoreTo = MakeScoreBox(QStringLiteral("eScoreTo"), TWordScores::kMaxScore, this);
  eScoreFrom->setToolTip(tr("Show descriptions with a solution scored from"));
  eScoreTo->setToolTip(QStringLiteral("to"));
  auto* scoreRow = new QHBoxLayout;
  scoreRow->addWidget(new QLabel(tr("Scores"), this));
  scoreRow->addWidget(eScoreFrom);
  scoreRow->addWidget(new QLabel(QStringLiteral("to"), this));
  scoreRow->addWidget(eScoreTo);
  scoreRow->addStretch();
  auto* solutionRow = new QHBoxLayout;
  solutionRow->addWidget(eSolution, 1);
  solutionRow->addWidget(new QLabel(tr("Score"), this));
  solutionRow->addWidget(eScore);
  auto* buttonRow = new QHBoxLayout;
  buttonRow->addWidget(bOk);
  buttonRow->addWidget(bCancel);
  buttonRow->addStretch();

  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(tr("Description"), this), 0, 0, 1, 2);
  grid->addWidget(eDesc, 1, 0, 1, 2);
  grid->addWidget(new QLabel(tr("Solutions"), this), 2, 0, 1, 2);
  grid->addWidget(eSol, 3, 0);
  grid->addWidget(bDeleteSol, 3, 1, Qt::AlignTop);
  grid->addWidget(new QLabel(tr("Edit solution"), this), 4, 0, 1, 2);
  grid->addLayout(solutionRow, 5, 0);
  grid->addWidget(bAddSol, 5, 1);
  grid->addLayout(buttonRow, 6, 0, 1, 2);
  grid->addWidget(eDescFilter, 0, 2);
  grid->addLayout(scoreRow, 1, 2);
  grid->addWidget(eDescList, 2, 2, 5, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 2);
  setTabOrder(eDesc, eSol);
  setTabOrder(eSol, eScore);
  setTabOrder(eScore, eSolution);
  setTabOrder(eSolution, eDescFilter);
  setTabOrder(eDescFilter, eScoreFrom);
  setTabOrder(eScoreFrom, eScoreTo);
  setTabOrder(eScoreTo, eDescList);
  setTabOrder(eDescList, bAddSol);
  setTabOrder(bAddSol, bDeleteSol);
  setTabOrder(bDeleteSol, bOk);
  setTabOrder(bOk, bCancel);
  resize(640, 420);

  connect(eDesc, &QLineEdit::textChanged, this, &TEditCWL::eDescChange);
  connect(eDescList, &QListView::clicked, this, &TEditCWL::eDescListClick);
  // A keyboard move in the column fills in the description; FSelectingDesc holds this back while
  // SelectDescLine moves the line in answer to typing, so the typed text is not replaced by the
  // line's spelling, which may differ in case.
  connect(eDescList->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
    if (!FSelectingDesc) {
      eDescListClick();
    }
  });
  connect(bAddSol, &QPushButton::clicked, this, &TEditCWL::bAddSolClick);
  // The Delete button takes the same path as the Del key in the solution column.
  connect(bDeleteSol, &QPushButton::clicked, this, [this] { eSolKeyDown(Qt::Key_Delete); });
  connect(eDescFilter, &QLineEdit::textChanged, this, [this] { FDescShown->Refilter(); });
  connect(eScoreFrom, &QSpinBox::valueChanged, this, [this] { FDescShown->Refilter(); });
  connect(eScoreTo, &QSpinBox::valueChanged, this, [this] { FDescShown->Refilter(); });
  connect(eSol, &QListWidget::currentRowChanged, this, &TEditCWL::eSolCurrentChange);
  connect(eScore, &QSpinBox::valueChanged, this, &TEditCWL::eScoreChange);
  connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(bCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Through eventFilter, Enter in the answer field adds the answer and keys in the solution column
  // reach eSolKeyDown.
  eSol->installEventFilter(this);
  eSolution->installEventFilter(this);
}

TEditCWL::~TEditCWL() = default;

void TEditCWL::SetCWList(TCrossWordList* v) {
  FCWList = v;
  // Every piece of editor state is cleared first, so a null list leaves an empty column and
  // nothing to restore.
  FDescKeys.clear();
  FSolutionsOf.clear();
  FWordsAtOpen.clear();
  FRemoved.clear();
  QStringList shown;
  if (v) {
    // These are pointers to the list's own words; RestoreList and Edited compare against them.
    FScoresAtOpen = v->Scores();
    FWordsAtOpen.reserve(v->Count());
    for (int i = 0; i < v->Count(); ++i) {
      FWordsAtOpen.push_back(v->GetCrossWord(i));
    }
    // Distinct descriptions first (most repeat), then one line per case-folded key; the
    // stable sort keeps the first spelling in list order in front of the others.
    std::unordered_set<std::u16string_view> seen;
    // The set holds views into the words' own Description strings, which stay in place while the
    // list is walked.
    seen.reserve(v->Count());
    std::vector<std::pair<QString, QString>> lines;  // key, shown text
    QString key;
    // An empty description keeps the initial empty key, the same one LineKey gives it.
    std::u16string_view last;
    for (int i = 0; i < v->Count(); ++i) {
      const TCrossWord* cw = v->GetCrossWord(i);
      const std::u16string& d = cw->Description;
      if (seen.insert(d).second) {
        QString text = U16ToQt(d);
        lines.emplace_back(LineKey(text), std::move(text));
      }
      // The key is folded again only when the description changes, so a run of words with one
      // description folds once; spellings that differ in case share one solutions entry.
      if (d != last) {
        last = d;
        key = LineKey(U16ToQt(d));
      }
      FSolutionsOf[key].push_back(cw->Solution);
    }
    // Descriptions "Zoo", "bird", "Bird" in list order give keys zoo, bird, bird; the sort yields
    // bird ("bird"), bird ("Bird"), zoo ("Zoo"), and the loop below drops the second line, showing
    // "bird" and "Zoo".
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    FDescKeys.reserve(static_cast<qsizetype>(lines.size()));
    shown.reserve(static_cast<qsizetype>(lines.size()));
    for (auto& [key, text] : lines) {
      // The lines are sorted, so equal keys are adjacent and only the last kept key needs
      // checking.
      if (!FDescKeys.isEmpty() && FDescKeys.last() == key) {
        continue;
      }
      FDescKeys << std::move(key);
      shown << std::move(text);
    }
  }
  // Row i of FDescLines now shows the line whose key is FDescKeys[i]; AddDescLine keeps this
  // pairing.
  FDescLines->setStringList(shown);
}

int TEditCWL::FindDescLine(const QString& text) const {
  const QString key = LineKey(text);
  // FDescKeys stays sorted, so a binary search finds the line; the result is a source row or -1.
  const auto it = std::lower_bound(FDescKeys.begin(), FDescKeys.end(), key);
  return it != FDescKeys.end() && *it == key ? static_cast<int>(it - FDescKeys.begin()) : -1;
}

void TEditCWL::AddDescLine(const QString& text) {
  const QString key = LineKey(text);
  const auto it = std::lower_bound(FDescKeys.begin(), FDescKeys.end(), key);
  // A description already present in any spelling keeps its one line: one differing only in case
  // adds none.
  if (it != FDescKeys.end() && *it == key) {
    return;
  }
  const int row = static_cast<int>(it - FDescKeys.begin());
  FDescKeys.insert(row, key);
  // Key and line go in at the same row, so FDescKeys stays aligned with the rows of FDescLines.
  FDescLines->insertRows(row, 1);
  FDescLines->setData(FDescLines->index(row), text);
}

void TEditCWL::SelectDescLine(int row) {
  FSelectingDesc = true;
  if (row < 0) {
    eDescList->setCurrentIndex(QModelIndex());
    eDescList->clearSelection();
  } else {
    // mapFromSource gives an invalid index when the filter hides the line, which clears the
    // current line.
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
    // A linear walk over the column, which holds the solutions of one description only.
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
  // The sort is stable, so solutions with equal folded keys keep their order.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const QString& a, const QString& b) { return LineKey(a) < LineKey(b); });
  eSol->clear();
  eSol->addItems(lines);
}

void TEditCWL::eDescListClick() {
  const QModelIndexList selected = eDescList->selectionModel()->selectedIndexes();
  // Nothing happens when no line is selected, as when the current line goes away.
  if (!selected.isEmpty()) {
    eDesc->setText(selected.first().data().toString());
  }
}

void TEditCWL::eDescChange() {
  // The column is emptied on every keystroke and filled again only when the typed text has a line.
  eSol->clear();
  const QString text = eDesc->text();
  if (text.isEmpty() || !FCWList) {
    return;
  }
  // Every description of the list has a line, so without a line (ignoring case) no word has
  // exactly this description: most keys typed skip the walk over the whole list.
  const int row = FindDescLine(text);
  if (row >= 0) {
    // The line matched ignoring case; the solutions come from the list's lookup of the typed text
    // as it stands.
    for (const std::u16string& s : FCWList->FindDescription(QtToU16(text))) {
      eSol->addItem(U16ToQt(s));
    }
  }
  // With row -1 the column loses its selection, so no stale line stays highlighted.
  SelectDescLine(row);
}

void TEditCWL::bAddSolClick() {
  // Upper-cased in ASCII, and FindSolLine compares folded keys, so typing "kat" while "KAT" is
  // listed adds nothing.
  const QString s = U16ToQt(UpperCaseAscii(QtToU16(eSolution->text())));
  if (!s.isEmpty() && FindSolLine(s) < 0) {
    eSol->addItem(s);
    SortSolLines();
    eSolution->clear();
    eSolution->setFocus();
  }
  // Stores even when nothing was added, so Enter on an empty answer field still stores the listed
  // solutions under the typed description.
  StoreSolutions();
}

void TEditCWL::StoreSolutions() {
  if (!FCWList) {
    return;
  }
  const QString d = eDesc->text();
  // A new description gets its line at the sorted place; a known one, in any spelling, keeps its
  // line.
  AddDescLine(d);
  const std::u16string desc = QtToU16(d);
  for (int i = 0; i < eSol->count(); ++i) {
    auto cw = std::make_unique<TCrossWord>();
    cw->Description = desc;
    cw->Solution = QtToU16(eSol->item(i)->text());
    // The same letter count that the entry dialog checks against a slot's length.
    cw->NumCells = LetterCount(cw->Solution);
    // Only a word the list does not hold yet is added and indexed for the score filter; the list
    // takes it through release, otherwise the unique_ptr frees it.
    if (!FCWList->InList(cw.get())) {
      FSolutionsOf[LineKey(d)].push_back(cw->Solution);
      FCWList->Add(cw.release());
    }
  }
  // Sorted also when nothing was added: use counts may have changed since the last sort, and
  // the list is saved in this order.
  FCWList->SortCrossWords();
}

void TEditCWL::eSolKeyDown(int key) {
  // Other keys from the event filter are ignored here and still reach the column.
  if (key != Qt::Key_Delete) {
    return;
  }
  const QList<QListWidgetItem*> selected = eSol->selectedItems();
  if (selected.isEmpty()) {
    return;
  }
  // Only the first selected line goes; a QListWidget selects one item at a time by default.
  DeleteSolution(eSol->row(selected.first()));
}

// The words of the shown description with this solution go (the line stands for every
// spelling of it that differs in ASCII case only); other descriptions keep theirs. They are
// kept until the editor is left, for Cancel.
void TEditCWL::DeleteSolution(int row) {
  const std::u16string solution = UpperCaseAscii(QtToU16(eSol->item(row)->text()));
  const std::u16string description = QtToU16(eDesc->text());
  if (FCWList) {
    // Walking backwards, Delete(i) shifts only words already visited: with matches at 2 and 5,
    // taking 5 first leaves 2 in place.
    for (int i = FCWList->Count() - 1; i >= 0; --i) {
      TCrossWord* cw = FCWList->GetCrossWord(i);
      // The description must match exactly, the solution in ASCII upper case, so words "Kat" and
      // "KAT" of this description both go.
      if (cw->Description == description && UpperCaseAscii(cw->Solution) == solution) {
        FCWList->Delete(i);
        // FRemoved owns the taken-out word until the editor closes, for RestoreList.
        FRemoved.emplace_back(cw);
      }
    }
    // The score filter's index forgets these solutions too, under the folded key shared by every
    // spelling of the description.
    std::vector<std::u16string>& solutions = FSolutionsOf[LineKey(eDesc->text())];
    std::erase_if(solutions, [&solution](const std::u16string& s) {
      return UpperCaseAscii(s) == solution;
    });
  }
  // takeItem only removes the item, so it is deleted here.
  delete eSol->takeItem(row);
  // No line is selected afterwards, so a second Delete does not take the next solution.
  eSol->setCurrentRow(-1);
  eSol->clearSelection();
}

void TEditCWL::eSolCurrentChange() {
  QListWidgetItem* item = eSol->currentItem();
  eScore->setEnabled(item != nullptr && FCWList != nullptr);
  if (!eScore->isEnabled()) {
    return;
  }
  // FShowingScore keeps the setValue below from writing the shown score back through eScoreChange.
  FShowingScore = true;
  // Scores are kept by answer text, so every description with this answer shows and shares the
  // same score.
  eScore->setValue(FCWList->Scores().Of(QtToU16(item->text())));
  FShowingScore = false;
}

void TEditCWL::eScoreChange(int score) {
  QListWidgetItem* item = eSol->currentItem();
  if (FShowingScore || item == nullptr || FCWList == nullptr) {
    return;
  }
  // Written on every step of the number field, without waiting for OK.
  FCWList->Scores().Set(QtToU16(item->text()), score);
}

bool TEditCWL::DescLineShown(int row) const {
  const QString line = FDescLines->index(row).data().toString();
  // An empty filter text is contained in every line, so it hides nothing.
  if (!line.contains(eDescFilter->text(), Qt::CaseInsensitive)) {
    return false;
  }
  const int from = eScoreFrom->value();
  const int to = eScoreTo->value();
  // The full range needs no score lookup, so lines without indexed solutions still show.
  if (from <= TWordScores::kMinScore && to >= TWordScores::kMaxScore) {
    return true;
  }
  const auto solutions = FSolutionsOf.constFind(FDescKeys.value(row));
  if (solutions == FSolutionsOf.cend() || FCWList == nullptr) {
    return false;
  }
  return std::any_of(solutions->begin(), solutions->end(), [&](const std::u16string& s) {
    const int score = FCWList->Scores().Of(s);
    return from <= score && score <= to;
  });
}

bool TEditCWL::Edited() const {
  if (FCWList == nullptr) {
    return false;
  }
  // Words are compared by pointer and position: a reorder, or a word deleted and added back as a
  // new object, counts as an edit.
  if (FCWList->Count() != static_cast<int>(FWordsAtOpen.size()) ||
      !(FCWList->Scores() == FScoresAtOpen)) {
    return true;
  }
  for (int i = 0; i < FCWList->Count(); ++i) {
    if (FCWList->GetCrossWord(i) != FWordsAtOpen[i]) {
      return true;
    }
  }
  return false;
}

void TEditCWL::done(int result) {
  // Only a close other than OK that leaves something edited asks; answering anything but Yes
  // returns without QDialog::done, so the dialog stays open.
  if (result != QDialog::Accepted && Edited() &&
      FDialogs.Confirm(this, QStringLiteral("Discard changes?"), QStringLiteral("Edit word list"),
                       cb_yes + cb_no) != mr_yes) {
    return;  // the user goes on editing
  }
  if (result == QDialog::Accepted) {
    // The deleted words are out of the list, so accepting frees them.
    FRemoved.clear();
  } else {
    RestoreList();
  }
  QDialog::done(result);
}

// Words added since the editor opened are freed; the others, deleted ones included, go back in
// their old order, so the list reads exactly as before.
void TEditCWL::RestoreList() {
  if (FCWList == nullptr) {
    return;
  }
  const std::unordered_set<TCrossWord*> before(FWordsAtOpen.begin(), FWordsAtOpen.end());
  for (int i = 0; i < FCWList->Count(); ++i) {
    TCrossWord* cw = FCWList->GetCrossWord(i);
    if (!before.contains(cw)) {
      // Words not in the open set were added by StoreSolutions and are freed here; the open set
      // goes back below in its old order.
      delete cw;
    }
  }
  FCWList->Clear();
  for (TCrossWord* cw : FWordsAtOpen) {
    FCWList->Add(cw);
  }
  for (std::unique_ptr<TCrossWord>& cw : FRemoved) {
    if (before.contains(cw.get())) {
      // A deleted word from the open set is back in the list, so FRemoved gives it up instead of
      // freeing it.
      static_cast<void>(cw.release());  // back in the list
    }
  }
  FRemoved.clear();  // frees the words both added and deleted since
  // The scores go back as one copy, undoing every score edit and every score set since opening.
  FCWList->Scores() = FScoresAtOpen;
}

bool TEditCWL::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Consumed, so the dialog does not also handle Enter.
    if (watched == eSolution && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      bAddSolClick();
      return true;
    }
    if (watched == eSol) {
      // Not consumed: the column still gets the key, arrow keys included.
      eSolKeyDown(key);
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TEditCWL::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (QScreen* s = screen()) {
    // Centred on the screen's available area once shown, when the dialog's own size is known.
    move(s->availableGeometry().center() - rect().center());
  }
}
