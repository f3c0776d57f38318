// The program's own question box: a title, a text of one or more lines, an optional picture
// and a row of answer buttons chosen by flag bits. It returns the code of the button pressed.
//
// The box sizes itself to its content and never shrinks below its designed client size of
// 309 x 88. Buttons are anchored to the right and bottom edges and the picture to the top and
// right edges, so growing the box after they were placed moves them with those edges.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <vector>

class QLabel;
class QPushButton;

// Flag bits of the buttons.
enum : int {
  cb_yes = 1,
  cb_no = 2,
  cb_ok = 4,
  cb_cancel = 8,
  cb_notoall = 256,
  cb_yestoall = 512,
};

// The answers: the modal-result codes of the buttons; 0 when the box was closed otherwise.
enum : int {
  mr_none = 0,
  mr_ok = 1,
  mr_cancel = 2,
  mr_yes = 6,
  mr_no = 7,
  mr_notoall = 13,
  mr_yestoall = 14,
};

class TConfirmBox : public QDialog {
  Q_OBJECT

 public:
  explicit TConfirmBox(QWidget* AOwner = nullptr);
  ~TConfirmBox() override = default;

  int Answer() const { return FAnswer; }
  int Flags() const { return FFlags; }
  // Adds the buttons of the set bits, from right to left: Cancel, No to All, No, Yes to All,
  // Yes, OK. Bits other than the six are ignored.
  void SetFlags(int flags);
  // The box keeps its own copy; a null pixmap means no picture.
  const QPixmap& Image() const { return FImage; }
  void SetImage(const QPixmap& image);
  QString Text() const;
  void SetText(const QString& text);
  // An empty title keeps the caption "Confirm".
  QString Title() const;
  void SetTitle(const QString& title);

  int FlagW() const { return FFlagW; }
  QLabel* TextLabel() const { return lText; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // A control that follows the right edge, and the bottom or the top edge.
  struct TAnchored {
    QWidget* Control;
    int RightGap;   // client width - left
    int BottomGap;  // client height - top; unused when anchored to the top
    bool ToBottom;
  };

  void AddButton(int& x, int& y, const QString& caption, int answer);
  void ButtonClick(int answer);
  void FitToContent();
  void PlaceAnchored();
  int TextLineCount() const { return static_cast<int>(FText.size()); }

  int FAnswer = mr_none;
  int FFlagW = 0;
  int FFlags = 0;
  QPixmap FImage;
  QStringList FText;
  int FTitleW = 0;
  QSize FTextSz;  // width: the widest text line; height: the height of one line

  QLabel* lText = nullptr;
  QLabel* FImageControl = nullptr;
  QPushButton* FCancelButton = nullptr;  // the first cancel button; Escape presses it
  QPushButton* FDefaultButton = nullptr;
  std::vector<TAnchored> FAnchored;
};

// Asks the question in a new modal box and returns the answer code (0 when the box was closed
// without pressing a button). `AOwner` and `Image` may be null.
int ShowConfirm(QWidget* AOwner, const QString& Text, const QString& Title, int Flags,
                const QPixmap& Image = QPixmap());
