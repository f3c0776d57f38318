/*
 * Builds the question box by hand. The constructor sets the designed size and the text label. Each
 * setter (title, text, picture, flags) records the measure it adds and calls FitToContent, which
 * grows the box to the largest need and then moves every anchored control by its stored gaps.
 * Buttons are placed right to left from the bottom-right corner, each carrying its answer code,
 * and a click or Escape stores that code and ends the modal loop. ShowConfirm calls the setters in
 * the order title, text, image, flags, then runs the box.
 */
#include "vek_confirm.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>

namespace {

// The designed client size; FitToContent only grows from here, since it resizes to the larger of
// the present size and the need.
constexpr int kDesignWidth = 309;
constexpr int kDesignHeight = 88;
// The platform's default push button at 96 pixels per inch.
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;

// One button: the flag bit that asks for it, its caption (marked for translation, translated when
// the button is added), and the answer code it returns.
struct TButtonKind {
  int Flag;
  const char* Caption;
  int Answer;
};

// Right to left, the order the buttons are added in.
constexpr TButtonKind kButtons[] = {
    {cb_cancel, QT_TRANSLATE_NOOP("TConfirmBox", "Cancel"), mr_cancel},
    {cb_notoall, QT_TRANSLATE_NOOP("TConfirmBox", "No to All"), mr_notoall},
    {cb_no, QT_TRANSLATE_NOOP("TConfirmBox", "No"), mr_no},
    {cb_yestoall, QT_TRANSLATE_NOOP("TConfirmBox", "Yes to All"), mr_yestoall},
    {cb_yes, QT_TRANSLATE_NOOP("TConfirmBox", "Yes"), mr_yes},
    {cb_ok, QT_TRANSLATE_NOOP("TConfirmBox", "OK"), mr_ok},
};

}  // namespace

TConfirmBox::TConfirmBox(QWidget* AOwner) : QDialog(AOwner) {
  setWindowTitle(tr("Confirm"));
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(11);
  setFont(f);
  resize(kDesignWidth, kDesignHeight);
  lText = new QLabel(QStringLiteral("Text to confirm"), this);
  lText->setObjectName(QStringLiteral("lText"));
  lText->move(16, 16);
  lText->adjustSize();
}

QString TConfirmBox::Title() const {
  return windowTitle();
}

void TConfirmBox::SetTitle(const QString& title) {
  if (!title.isEmpty()) {
    setWindowTitle(title);
  }
  // Measured from the caption actually shown, so an empty title still measures "Confirm".
  FTitleW = QFontMetrics(font()).horizontalAdvance(windowTitle());
  FitToContent();
}

QString TConfirmBox::Text() const {
  return lText->text();
}

void TConfirmBox::SetText(const QString& text) {
  lText->setText(text);
  lText->adjustSize();
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
  // Kept as lines so FitToContent can count them; "a\nb\n" splits into "a", "b", "" and the empty
  // last part is dropped below, giving two lines.
  FText = text.split(lineBreak);
  // A trailing line break ends the last line; it does not start another.
  if (!FText.isEmpty() && FText.last().isEmpty()) {
    FText.removeLast();
  }
  const QFontMetrics fm(font());
  int widest = 0;
  for (const QString& line : FText) {
    widest = std::max(widest, fm.horizontalAdvance(line));
  }
  FTextSz = QSize(widest, fm.height());
  FitToContent();
}

void TConfirmBox::SetImage(const QPixmap& image) {
  FImage = image;
  if (FImageControl) {
    // The old picture leaves the anchor list before it is deleted, so PlaceAnchored never moves a
    // freed control.
    std::erase_if(FAnchored, [this](const TAnchored& a) { return a.Control == FImageControl; });
    delete FImageControl;
    FImageControl = nullptr;
  }
  if (!FImage.isNull()) {
    FImageControl = new QLabel(this);
    FImageControl->setObjectName(QStringLiteral("ConfirmImage"));
    FImageControl->setScaledContents(false);
    FImageControl->setPixmap(FImage);
    // Placed 24 pixels in from the right edge, level with the top of the text; it is anchored to
    // the top, so only its left follows the right edge.
    FImageControl->setGeometry(width() - 24 - FImage.width(), lText->y(), FImage.width(),
                               FImage.height());
    FAnchored.push_back({FImageControl, width() - FImageControl->x(), 0, false});
  }
  FitToContent();
}

void TConfirmBox::SetFlags(int flags) {
  FFlags = flags;
  // x is the right edge of the next button, 12 pixels in from the client's right; each AddButton
  // moves it left past the button it placed.
  int x = width() - 12;
  int y = height() - 12;
  for (const TButtonKind& kind : kButtons) {
    if (flags & kind.Flag) {
      AddButton(x, y, tr(kind.Caption), kind.Answer);
    }
  }
  FitToContent();
}

void TConfirmBox::AddButton(int& x, int& y, const QString& caption, int answer) {
  auto* button = new QPushButton(caption, this);
  // At least the platform width; a longer caption gets its text width plus 16, so 90 pixels of
  // text makes a 106-wide button.
  const int w =
      std::max(kButtonWidth, QFontMetrics(button->font()).horizontalAdvance(caption) + 16);
  button->setGeometry(x - w + 4, y - kButtonHeight, w, kButtonHeight);
  // With both Yes and OK set, OK comes later in kButtons and ends as FDefaultButton, the one
  // focused on show.
  if (answer == mr_yes || answer == mr_ok) {
    button->setDefault(true);
    FDefaultButton = button;
  }
  // Cancel comes before No to All in kButtons, so when both are set Escape presses Cancel.
  if ((answer == mr_cancel || answer == mr_notoall) && !FCancelButton) {
    FCancelButton = button;
  }
  button->setProperty("answer", answer);
  FAnchored.push_back({button, width() - button->x(), height() - button->y(), true});
  connect(button, &QPushButton::clicked, this, [this, answer] { ButtonClick(answer); });
  // The next button ends 12 pixels left of this one; FFlagW is the width the row takes from the
  // right edge, the least width FitToContent keeps.
  x = button->x() - 12;
  FFlagW = width() - x;
}

void TConfirmBox::ButtonClick(int answer) {
  FAnswer = answer;
  // done ends exec with the answer code; FAnswer keeps it for Answer after exec returns.
  done(answer);
}

void TConfirmBox::FitToContent() {
  const int lines = TextLineCount();
  const int textH = lines * FTextSz.height();
  // For a widest line of 200, a title of 100 and no buttons: w = max(120, 248, 0) = 248; the
  // height is the lines times the line height plus 134 for margins and the button row.
  int w = std::max({FTitleW + 20, FTextSz.width() + 48, FFlagW});
  int h = textH + 134;
  if (!FImage.isNull() && FImage.width() > 0 && FImage.height() > 0) {
    // The picture widens the box by its width plus 48 and adds height only by what it stands
    // taller than the text.
    w += FImage.width() + 48;
    if (FImage.height() > textH) {
      h += FImage.height() - textH;
    }
  }
  // The box never shrinks; anchors are placed here as well because a resize to the same size sends
  // no resize event.
  resize(std::max(width(), w), std::max(height(), h));
  PlaceAnchored();
}

void TConfirmBox::PlaceAnchored() {
  for (const TAnchored& a : FAnchored) {
    // Controls anchored to the top keep their y.
    a.Control->move(width() - a.RightGap, a.ToBottom ? height() - a.BottomGap : a.Control->y());
  }
}

void TConfirmBox::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceAnchored();
}

void TConfirmBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (QScreen* s = screen()) {
    // Centred on the available area of the box's screen, after the base class has shown it.
    move(s->availableGeometry().center() - rect().center());
  }
  if (FDefaultButton) {
    FDefaultButton->setFocus();
  }
}

void TConfirmBox::keyPressEvent(QKeyEvent* event) {
  // Escape presses the cancel button; without one it answers Cancel all the same, so every
  // question can be left by the keyboard (a Yes/No question takes it as No).
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (FCancelButton) {
      FCancelButton->click();
    } else {
      ButtonClick(mr_cancel);
    }
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

int ShowConfirm(QWidget* AOwner, const QString& Text, const QString& Title, int Flags,
                const QPixmap& Image) {
  // exec blocks until a button, Escape or closing ends it; a close without a button leaves the
  // answer at mr_none.
  TConfirmBox box(AOwner);
  box.SetTitle(Title);
  box.SetText(Text);
  box.SetImage(Image);
  box.SetFlags(Flags);
  box.exec();
  return box.Answer();
}
