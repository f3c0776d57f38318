#include "nelvo_wordlist.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

#include "nelvo_crosswordlist.h"
#include "nelvo_dialogs.h"
#include "nelvo_editcrossword.h"
#include "nelvo_qt_text.h"

int CompareSolutions(const TCrossWord* a, const TCrossWord* b) {
  const int c = a->Solution.compare(b->Solution);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

TWordList::TWordList(TNelvoDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), FDialogs(dialogs) {
  setWindowTitle(QStringLiteral("Word list"));
  eWordList = new QListWidget(this);
  eWordList->setObjectName(QStringLiteral("eWordList"));
  eWordList->setUniformItemSizes(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(eWordList);
  resize(220, 320);
  // The window sees keys before the list box, and every double-click on the list, also one
  // below the last line.
  eWordList->installEventFilter(this);
  eWordList->viewport()->installEventFilter(this);
}

TWordList::~TWordList() {
  ReleaseCwl();
}

void TWordList::ReleaseCwl() {
  delete FCwl;  // a view: the words stay in the puzzle's list
  FCwl = nullptr;
}

void TWordList::SetCwl(TCrossWordList* v) {
  ReleaseCwl();
  FCwl = v;
  eWordList->clear();
  if (!v)
    return;
  v->Sort([](TObject* a, TObject* b) {
    return CompareSolutions(static_cast<TCrossWord*>(a), static_cast<TCrossWord*>(b));
  });
  QStringList lines;
  lines.reserve(v->Count());
  for (int i = 0; i < v->Count(); ++i)
    lines << U16ToQt(v->GetCrossWord(i)->Solution);
  eWordList->addItems(lines);
}

TCrossWord* TWordList::Cw() const {
  if (!FCwl)
    return nullptr;
  const QList<QListWidgetItem*> selected = eWordList->selectedItems();
  if (selected.isEmpty())
    return nullptr;
  return FCwl->GetCrossWord(eWordList->row(selected.first()));
}

void TWordList::FormDblClick() {
  if (OnSelectCrossWord)
    OnSelectCrossWord(this);
  SetCwl(nullptr);
  hide();
}

void TWordList::FormKeyDown(int key) {
  if (key == Qt::Key_Insert && NewCrossWord())
    FormDblClick();
}

bool TWordList::NewCrossWord() {
  auto cw = std::make_unique<TCrossWord>();
  cw->NumCells = FNumCells;
  TEditCrossWord dialog(this);
  dialog.SetCw(cw.get());
  if (FDialogs.ExecModal(dialog) != QDialog::Accepted)
    return false;

  if (FCwl) {
    int pos = 0;
    while (pos < FCwl->Count() && FCwl->GetCrossWord(pos)->Solution < cw->Solution)
      ++pos;
    FCwl->Insert(pos, cw.get());
    eWordList->insertItem(pos, U16ToQt(cw->Solution));
    eWordList->setCurrentRow(pos);
  }
  if (OnAddCrossWord) {
    OnAddCrossWord(this, cw.release());  // the handler's word list owns it now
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
