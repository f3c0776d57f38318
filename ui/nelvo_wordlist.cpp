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
#include "nelvo_qt_text.h"

int CompareSolutions(const TCrossWord* a, const TCrossWord* b) {
  const int c = a->Solution.compare(b->Solution);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

TWordList::TWordList(TNelvoDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowCloseButtonHint), FDialogs(dialogs) {
  setWindowTitle(QStringLiteral("Word list"));
  eFilter = new QLineEdit(this);
  eFilter->setObjectName(QStringLiteral("eFilter"));
  eFilter->setPlaceholderText(QStringLiteral("Filter"));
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
  // The window sees keys before the list box, and every double-click on the list, also one
  // below the last line.
  eWordList->installEventFilter(this);
  eWordList->viewport()->installEventFilter(this);
}

TWordList::~TWordList() = default;

void TWordList::SetCwl(std::unique_ptr<TCrossWordList> v) {
  FCwl = std::move(v);
  eWordList->clear();
  eFilter->clear();
  if (!FCwl) {
    return;
  }
  TCrossWordList* list = FCwl.get();
  list->Sort([](TObject* a, TObject* b) {
    return CompareSolutions(static_cast<TCrossWord*>(a), static_cast<TCrossWord*>(b));
  });
  QStringList lines;
  lines.reserve(list->Count());
  for (int i = 0; i < list->Count(); ++i) {
    lines << U16ToQt(list->GetCrossWord(i)->Solution);
  }
  eWordList->addItems(lines);
}

TCrossWord* TWordList::Cw() const {
  if (!FCwl) {
    return nullptr;
  }
  const QList<QListWidgetItem*> selected = eWordList->selectedItems();
  if (selected.isEmpty()) {
    return nullptr;
  }
  return FCwl->GetCrossWord(eWordList->row(selected.first()));
}

// Hidden lines keep their rows, so a line's row stays the index of its word in the list.
void TWordList::eFilterChange() {
  const QString text = eFilter->text();
  for (int i = 0; i < eWordList->count(); ++i) {
    QListWidgetItem* item = eWordList->item(i);
    const bool hide = !item->text().contains(text, Qt::CaseInsensitive);
    item->setHidden(hide);
    if (hide && item->isSelected()) {
      item->setSelected(false);
    }
  }
}

void TWordList::ShowBeside(const QRect& answer) {
  show();
  const QSize size = frameGeometry().size();
  const QScreen* screen = QGuiApplication::screenAt(answer.center());
  const QRect room =
      screen != nullptr ? screen->availableGeometry() : QRect(answer.topLeft(), size);
  constexpr int kGap = 8;
  const int middleY = answer.center().y() - size.height() / 2;
  const int middleX = answer.center().x() - size.width() / 2;
  const QPoint places[] = {{answer.right() + kGap, middleY},
                           {answer.left() - kGap - size.width(), middleY},
                           {middleX, answer.bottom() + kGap},
                           {middleX, answer.top() - kGap - size.height()}};
  for (QPoint place : places) {
    QRect frame(place, size);
    // Slide along the side chosen to stay on the screen; a side without room is skipped.
    frame.moveTop(
        std::clamp(frame.top(), room.top(), std::max(room.top(), room.bottom() - size.height())));
    frame.moveLeft(
        std::clamp(frame.left(), room.left(), std::max(room.left(), room.right() - size.width())));
    if (room.contains(frame) && !frame.intersects(answer)) {
      move(frame.topLeft());
      return;
    }
  }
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
  auto cw = std::make_unique<TCrossWord>();
  cw->NumCells = FNumCells;
  TEditCrossWord dialog(this);
  dialog.SetCw(cw.get());
  if (FDialogs.ExecModal(dialog) != QDialog::Accepted) {
    return false;
  }

  if (FCwl) {
    int pos = 0;
    while (pos < FCwl->Count() && FCwl->GetCrossWord(pos)->Solution < cw->Solution) {
      ++pos;
    }
    FCwl->Insert(pos, cw.get());
    eWordList->insertItem(pos, U16ToQt(cw->Solution));
    eWordList->setCurrentRow(pos);
  }
  if (OnAddCrossWord) {
    OnAddCrossWord(this, std::move(cw));
  } else {
    FUnclaimed.push_back(std::move(cw));
  }
  return true;
}

bool TWordList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == eWordList && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Insert) {
      FormKeyDown(key);
      return true;
    }
  }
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
  QWidget::keyPressEvent(event);
}

void TWordList::closeEvent(QCloseEvent* event) {
  SetCwl(nullptr);
  QWidget::closeEvent(event);  // hides; the picker lives on
}
