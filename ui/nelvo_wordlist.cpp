/*
 * Lists the candidate words for one slot, grouped by answer, and lets the user filter, choose,
 * place or create a word. SetCwl copies the scores in and calls ListAnswers, which sorts, builds
 * one line per answer and reapplies the filter through eFilterChange; Cw reads the selected line
 * back as a word index. Keys and double-clicks reach eventFilter or keyPressEvent and lead to
 * FormDblClick, which raises OnSelectCrossWord and then releases the list, so a handler must read
 * Cw() within that call.
 */
#include "nelvo_wordlist.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "nelvo_crosswordlist.h"
#include "nelvo_dialogs.h"
#include "nelvo_editcrossword.h"
#include "nelvo_letters.h"
#include "nelvo_qt_text.h"

namespace {

// The letters of an answer as cells: "IJ" is one.
QStringList Cells(const QString& answer) {
  // Each piece SplitLetters gives becomes one cell, so there can be fewer cells than 16-bit units
  // in the answer.
  TLongStringArray letters;
  SplitLetters(QtToU16(answer), letters);
  QStringList cells;
  for (const std::u16string& letter : letters) {
    cells << U16ToQt(letter);
  }
  return cells;
}

// Whether the cells from `cell` on match the pattern's pieces from `piece` on.
bool MatchCells(const QStringList& pattern, qsizetype piece, const QStringList& cells,
                qsizetype cell) {
  // With every pattern piece used, the match holds only if every cell was used too.
  if (piece == pattern.size()) {
    return cell == cells.size();
  }
  // A '*' tries every split, from taking no cells up to all that are left; e.g. "A*" against A,B,C
  // tries the rest at cells 1, 2 and 3, and only the last leaves nothing over.
  if (pattern[piece] == QStringLiteral("*")) {
    for (qsizetype rest = cell; rest <= cells.size(); ++rest) {
      if (MatchCells(pattern, piece + 1, cells, rest)) {
        return true;
      }
    }
    return false;
  }
  // '?' takes exactly one cell of any letter, and any other piece must equal its cell; both need a
  // cell still left.
  return cell < cells.size() &&
         (pattern[piece] == QStringLiteral("?") || pattern[piece] == cells[cell]) &&
         MatchCells(pattern, piece + 1, cells, cell + 1);
}

// `words` must not be empty: the first gives the answer and score, and each index adds its clue,
// as in "RIVER (70): Flows to the sea; Nile or Rhine".
QString LineText(const TCrossWordList& list, const std::vector<int>& words) {
  const TCrossWord* first = list.GetCrossWord(words.front());
  QStringList clues;
  for (int index : words) {
    clues << U16ToQt(list.GetCrossWord(index)->Description);
  }
  return QStringLiteral("%1 (%2): %3")
      .arg(U16ToQt(first->Solution))
      .arg(list.Scores().Of(first->Solution))
      .arg(clues.join(QStringLiteral("; ")));
}

}  // namespace

int CompareSolutions(const TCrossWord* a, const TCrossWord* b) {
  const int c = a->Solution.compare(b->Solution);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool MatchesPickerFilter(const QString& pattern, const QString& answer) {
  // Without wildcards an empty pattern is held by every answer, so a cleared filter shows all
  // lines.
  if (!pattern.contains(u'?') && !pattern.contains(u'*')) {
    return answer.contains(pattern, Qt::CaseInsensitive);
  }
  // Upper case first, so "ij" in the pattern is the one letter IJ as it is in the answer.
  QStringList pieces;
  const QString upper = pattern.toUpper();
  // Each character is one piece except that "IJ" stays one: "?ij*" gives "?", "IJ", "*".
  for (qsizetype i = 0; i < upper.size();) {
    const qsizetype length = upper.mid(i, 2) == QStringLiteral("IJ") ? 2 : 1;
    pieces << upper.mid(i, length);
    i += length;
  }
  return MatchCells(pieces, 0, Cells(answer.toUpper()), 0);
}

TWordList::TWordList(TNelvoDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowCloseButtonHint), FDialogs(dialogs) {
  setWindowTitle(tr("Word list"));
  eFilter = new QLineEdit(this);
  eFilter->setObjectName(QStringLiteral("eFilter"));
  eFilter->setPlaceholderText(tr("Filter"));
  eFilter->setClearButtonEnabled(true);
  eWordList = new QListWidget(this);
  eWordList->setObjectName(QStringLiteral("eWordList"));
  eWordList->setUniformItemSizes(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  layout->addWidget(eFilter);
  layout->addWidget(eWordList);
  connect(eFilter, &QLineEdit::textChanged, this, &TWordList::eFilterChange);
  resize(220, 320);
  // The window sees keys before the list box and the filter field, and every double-click on
  // the list, also one below the last line.
  eWordList->installEventFilter(this);
  eFilter->installEventFilter(this);
  eWordList->viewport()->installEventFilter(this);
}

TWordList::~TWordList() = default;

void TWordList::SetCwl(std::unique_ptr<TCrossWordList> v, const TWordScores& scores) {
  FCwl = std::move(v);
  // The box is emptied before the filter is cleared, so the textChanged this raises finds no lines
  // to test.
  eWordList->clear();
  eFilter->clear();
  if (!FCwl) {
    return;
  }
  // Each word's answer takes its score from `scores`, so the sort and line texts read scores from
  // the list itself.
  for (int i = 0; i < FCwl->Count(); ++i) {
    const std::u16string& answer = FCwl->GetCrossWord(i)->Solution;
    FCwl->Scores().Set(answer, scores.Of(answer));
  }
  ListAnswers();
}

void TWordList::ListAnswers() {
  const TCrossWordList& list = *FCwl;
  std::vector<int> order(list.Count());
  for (int i = 0; i < list.Count(); ++i) {
    order[i] = i;
  }
  // Stable: the clues of one answer keep the list's order, and the first of them is placed.
  std::stable_sort(order.begin(), order.end(), [&list](int a, int b) {
    const TCrossWord* wa = list.GetCrossWord(a);
    const TCrossWord* wb = list.GetCrossWord(b);
    const int sa = list.Scores().Of(wa->Solution);
    const int sb = list.Scores().Of(wb->Solution);
    // Higher score first, ties in CompareSolutions order, so all words of one answer are adjacent,
    // which the grouping below needs.
    return sa != sb ? sa > sb : CompareSolutions(wa, wb) < 0;
  });
  eWordList->clear();
  // Each pass gathers the run of words with one answer into one line: UserRole keeps the run's
  // first index, UserRole + 1 the answer text the filter tests.
  for (size_t first = 0; first < order.size();) {
    std::vector<int> words;
    const std::u16string& answer = list.GetCrossWord(order[first])->Solution;
    size_t next = first;
    for (; next < order.size() && list.GetCrossWord(order[next])->Solution == answer; ++next) {
      words.push_back(order[next]);
    }
    auto* item = new QListWidgetItem(LineText(list, words), eWordList);
    item->setData(Qt::UserRole, words.front());
    item->setData(Qt::UserRole + 1, U16ToQt(answer));
    first = next;
  }
  // Reapplies the current filter, so a rebuild while a pattern is typed hides the same lines as
  // before.
  eFilterChange();
}

TCrossWord* TWordList::Cw() const {
  if (!FCwl) {
    return nullptr;
  }
  const QList<QListWidgetItem*> selected = eWordList->selectedItems();
  if (selected.isEmpty()) {
    return nullptr;
  }
  return FCwl->GetCrossWord(selected.first()->data(Qt::UserRole).toInt());
}

void TWordList::eFilterChange() {
  const QString text = eFilter->text();
  for (int i = 0; i < eWordList->count(); ++i) {
    QListWidgetItem* item = eWordList->item(i);
    const bool hide = !MatchesPickerFilter(text, item->data(Qt::UserRole + 1).toString());
    item->setHidden(hide);
    // A hidden line is deselected too, so Cw() and Enter never pick a word the filter hides.
    if (hide && item->isSelected()) {
      item->setSelected(false);
    }
  }
}

void TWordList::MoveCurrentLine(int step) {
  int row = eWordList->currentRow();
  // Hidden lines are skipped; with no current row (-1) a step of 1 starts at the top, and with no
  // visible line in that direction nothing changes.
  for (int i = row + step; i >= 0 && i < eWordList->count(); i += step) {
    if (!eWordList->item(i)->isHidden()) {
      eWordList->setCurrentRow(i);
      return;
    }
  }
}

void TWordList::ShowBeside(const QRect& answer) {
  show();
  // The keys go to the picker: type a pattern, arrows choose, Enter places, Escape closes.
  activateWindow();
  eFilter->setFocus();
  const QSize size = frameGeometry().size();
  const QScreen* screen = QGuiApplication::screenAt(answer.center());
  const QRect room =
      screen != nullptr ? screen->availableGeometry() : QRect(answer.topLeft(), size);
  constexpr int kGap = 8;
  const int middleY = answer.center().y() - size.height() / 2;
  const int middleX = answer.center().x() - size.width() / 2;
  // Four tries in order, right, left, below and above, each kGap pixels off the slot and centred
  // on it; a slot whose right edge is 200 puts the first try's left at 208.
  const QPoint places[] = {{answer.right() + kGap, middleY},
                           {answer.left() - kGap - size.width(), middleY},
                           {middleX, answer.bottom() + kGap},
                           {middleX, answer.top() - kGap - size.height()}};
  for (QPoint place : places) {
    QRect frame(place, size);
    // Slide along the side chosen to stay on the screen; a side without room is skipped.
    frame.moveTop(
        std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() - size.height())));
    // The std::max keeps each clamp's bounds in order when the picker is wider or taller than the
    // room; it then sits at the room's left or top edge.
    frame.moveLeft(
        std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() - size.width())));
    // A try counts only if the slid frame lies wholly on the screen and leaves the slot uncovered.
    if (room.contains(frame) && !frame.intersects(answer)) {
      move(frame.topLeft());
      return;
    }
  }
  // When no try fits, the picker goes to the slot's right, unslid.
  move(places[0]);
}

void TWordList::FormDblClick() {
  if (OnSelectCrossWord) {
    OnSelectCrossWord(this);
  }
  SetCwl(nullptr);
  hide();
}

void TWordList::FormKeyDown(int key) {
  if (key == Qt::Key_Insert && NewCrossWord()) {
    FormDblClick();
  }
}

bool TWordList::NewCrossWord() {
  // The new word starts with the slot's length; a cancelled dialog frees it on return.
  auto cw = std::make_unique<TCrossWord>();
  cw->NumCells = FNumCells;
  TEditCrossWord dialog(this);
  dialog.SetCw(cw.get());
  if (FDialogs.ExecModal(dialog) != QDialog::Accepted) {
    return false;
  }

  if (FCwl) {
    // First in the view, so its answer's line places this word.
    FCwl->Insert(0, cw.get());
    ListAnswers();
    // Insert moved every other index up by one and the stable sort puts the new word first among
    // its answer's clues, so the line storing index 0 is its line.
    for (int i = 0; i < eWordList->count(); ++i) {
      if (eWordList->item(i)->data(Qt::UserRole).toInt() == 0) {
        eWordList->setCurrentRow(i);
      }
    }
  }
  // The word goes to the handler, or else stays with the picker in FUnclaimed.
  if (OnAddCrossWord) {
    OnAddCrossWord(this, std::move(cw));
  } else {
    FUnclaimed.push_back(std::move(cw));
  }
  return true;
}

bool TWordList::eventFilter(QObject* watched, QEvent* event) {
  // The list box and the filter field both get Insert and Enter; arrows are taken from the filter
  // field only, the list box keeps its own.
  if ((watched == eWordList || watched == eFilter) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Insert) {
      FormKeyDown(key);
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Typing a pattern and Enter takes the best answer that matches it.
      if (Cw() == nullptr) {
        // With no line selected the first visible line is made current; if none is visible, Enter
        // does nothing but is still consumed.
        eWordList->setCurrentRow(-1);
        MoveCurrentLine(1);
      }
      if (Cw() != nullptr) {
        FormDblClick();
      }
      return true;
    }
    if (watched == eFilter && (key == Qt::Key_Down || key == Qt::Key_Up)) {
      MoveCurrentLine(key == Qt::Key_Down ? 1 : -1);
      return true;
    }
  }
  // A double-click anywhere on the list's viewport places the word of whatever line is selected.
  if (watched == eWordList->viewport() && event->type() == QEvent::MouseButtonDblClick) {
    FormDblClick();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TWordList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Insert) {
    FormKeyDown(event->key());
    return;
  }
  // Escape goes through close(), so closeEvent releases the list as the close button does.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TWordList::closeEvent(QCloseEvent* event) {
  SetCwl(nullptr);
  QWidget::closeEvent(event);  // hides; the picker lives on
}
