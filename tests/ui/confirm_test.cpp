/*
 * Tests TConfirmBox's sizing and button layout and the codes ShowConfirm returns. Fill sets the
 * title, text, picture and flags, and the box sizes itself from them: a design width of 309 unless
 * the button row, a picture or a long line needs more, and a height of 134 plus one font line per
 * line of text. The buttons stand 8 pixels from the right edge and 12 above the bottom, 8 apart.
 * The parameterised suite presses a button or key, or closes the box, and checks the returned
 * code.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "dialogs_test_support.h"
#include "vek_confirm.h"

namespace {

class ConfirmTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureTestApp(); }

  // The font's line height, by which each line of text grows the box.
  static int LineHeight(const TConfirmBox& box) { return QFontMetrics(box.font()).height(); }

  // The buttons from left to right.
  static std::vector<QPushButton*> Row(const TConfirmBox& box) {
    // findChildren gives no order by position, so the buttons are sorted by x.
    auto buttons = box.findChildren<QPushButton*>();
    std::sort(buttons.begin(), buttons.end(),
              [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    return {buttons.begin(), buttons.end()};
  }

  static QStringList Captions(const std::vector<QPushButton*>& row) {
    QStringList out;
    for (QPushButton* b : row) {
      out << b->text();
    }
    return out;
  }

  static void Fill(TConfirmBox& box, const QString& text, const QString& title, int flags,
                   const QPixmap& image = QPixmap()) {
    box.SetTitle(title);
    box.SetText(text);
    box.SetImage(image);
    box.SetFlags(flags);
  }
};

TEST_F(ConfirmTest, FillQuestionKeepsDesignWidthAndOrdersButtons) {
  TConfirmBox box;
  Fill(box, "Clear puzzle?", "Confirm", cb_yes + cb_no + cb_cancel);
  // FlagW, the width of the button row, is 261 here; it fits within 309, so the box keeps its
  // design width.
  EXPECT_EQ(box.FlagW(), 261);
  EXPECT_EQ(box.width(), 309);
  EXPECT_EQ(box.height(), LineHeight(box) + 134);
  const auto row = Row(box);
  EXPECT_EQ(Captions(row), (QStringList{"Yes", "No", "Cancel"}));
  ASSERT_EQ(row.size(), 3u);
  // geometry().right() is the last pixel inside, so one is added to reach the edge.
  EXPECT_EQ(row[2]->geometry().right() + 1, box.width() - 8);
  for (QPushButton* b : row) {
    EXPECT_EQ(b->geometry().bottom() + 1, box.height() - 12);
  }
  EXPECT_EQ(row[1]->x() - (row[0]->x() + row[0]->width()), 8);
  EXPECT_TRUE(row[0]->isDefault());
  EXPECT_EQ(box.windowTitle(), "Confirm");
}

TEST_F(ConfirmTest, FailureQuestionGrowsByItsThreeLines) {
  TConfirmBox box;
  // The two CRLF pairs make three lines: the text, an empty line and the question, so 3 line
  // heights plus 134.
  Fill(box, "Falure\r\n\r\nContinue?", "Failure", cb_yes + cb_no);
  EXPECT_EQ(box.height(), 3 * LineHeight(box) + 134);
  EXPECT_EQ(box.width(), 309);
  EXPECT_EQ(box.windowTitle(), "Failure");
  EXPECT_EQ(Captions(Row(box)), (QStringList{"Yes", "No"}));
}

TEST_F(ConfirmTest, AllSixButtonsWidenTheBoxAndMoveWithItsEdges) {
  TConfirmBox box;
  // 0xFFFF sets all six button bits; their 510-pixel row is wider than 309, so the box grows to
  // 510. An empty title falls back to "Confirm".
  Fill(box, "Text", "", 0xFFFF);  // unknown bits are ignored
  EXPECT_EQ(box.FlagW(), 510);
  EXPECT_EQ(box.width(), 510);
  EXPECT_EQ(box.windowTitle(), "Confirm");
  auto row = Row(box);
  EXPECT_EQ(Captions(row), (QStringList{"OK", "Yes", "Yes to All", "No", "No to All", "Cancel"}));
  EXPECT_EQ(row.front()->x(), 12);
  EXPECT_TRUE(row[0]->isDefault());  // OK, as Yes

  box.show();
  box.resize(600, 300);
  EXPECT_EQ(row.back()->geometry().right() + 1, 600 - 8);
  EXPECT_EQ(row.back()->geometry().bottom() + 1, 300 - 12);
  // Widening from 510 to 600 moves the row by 90: the first button goes from 12 to 102.
  EXPECT_EQ(row.front()->x(), 102);
}

TEST_F(ConfirmTest, NoFlagsGiveNoButtons) {
  TConfirmBox box;
  // Bits 16 and 32 name no button, so the row is empty and FlagW is 0.
  Fill(box, "Text", "Title", 16 + 32);
  EXPECT_TRUE(Row(box).empty());
  EXPECT_EQ(box.FlagW(), 0);
}

TEST_F(ConfirmTest, PictureWidensAndHeightensTheBox) {
  QPixmap picture(64, 80);
  picture.fill(Qt::red);
  TConfirmBox plain;
  Fill(plain, "Clear puzzle?", "Confirm", cb_yes + cb_no + cb_cancel);
  TConfirmBox box;
  Fill(box, "Clear puzzle?", "Confirm", cb_yes + cb_no + cb_cancel, picture);
  const int lh = LineHeight(box);
  // The widest need of the plain box is its button row, 261.
  EXPECT_EQ(box.width(), 261 + 64 + 48);
  // The picture's 80 pixels take the place of the one line of text, so the height is 134 + 80.
  EXPECT_EQ(box.height(), lh + 134 + 80 - lh);
  auto* image = box.findChild<QLabel*>("ConfirmImage");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->size(), QSize(64, 80));
  EXPECT_EQ(image->y(), 16);
  // Placed at 309 - 24 - 64 before the box grew, then moved with the right edge.
  EXPECT_EQ(image->x(), box.width() - 24 - 64);
}

TEST_F(ConfirmTest, LongTextAndTitleWidenTheBox) {
  TConfirmBox box;
  const QString line(80, QChar('W'));
  Fill(box, "short\n" + line, "", cb_ok);
  const QFontMetrics fm(box.font());
  // The longer line decides the width: its advance plus 48; two lines give two line heights plus
  // 134.
  EXPECT_EQ(box.width(), fm.horizontalAdvance(line) + 48);
  EXPECT_EQ(box.height(), 2 * fm.height() + 134);
}

struct AnswerCase {
  const char* name;
  int flags;
  const char* press;  // a caption, or "Escape", "Enter", "close"
  int answer;
};

class ConfirmAnswerTest : public ConfirmTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ConfirmAnswerTest, ReturnsTheCodeOfWhatWasPressed) {
  const AnswerCase c = GetParam();
  const QString press = c.press;
  bool escapeIgnored = false;
  WhenModal([&](QWidget* w) {
    // Presses Escape or Return on the box, closes it, or clicks the button whose caption equals
    // the case's press.
    if (press == "Escape" || press == "Enter") {
      QTest::keyClick(w, press == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
      // A box without a cancel button stays open on Escape; close it through the frame.
      if (w->isVisible()) {
        escapeIgnored = true;
        w->close();
      }
    } else if (press == "close") {
      w->close();
    } else {
      for (auto* b : w->findChildren<QPushButton*>()) {
        if (b->text() == press) {
          QTest::mouseClick(b, Qt::LeftButton);
        }
      }
    }
  });
  EXPECT_EQ(ShowConfirm(nullptr, "Question?", "Title", c.flags), c.answer);
  // No listed case pairs Escape with an answer of 0, so in each of them Escape closes the box
  // itself and the close through the frame is never used.
  EXPECT_EQ(escapeIgnored, c.answer == 0 && press == "Escape");
}

// Codes: OK 1, Cancel 2, Yes 6, No 7, No to All 13, Yes to All 14, a closed box 0; 0x30F shows all
// six buttons. Escape answers Cancel's 2 even without a Cancel button, but 13 where No to All
// stands beside Yes; Enter presses the default, Yes.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ConfirmAnswerTest,
    ::testing::Values(AnswerCase{"Yes", 0x30F, "Yes", 6}, AnswerCase{"No", 0x30F, "No", 7},
                      AnswerCase{"OK", 0x30F, "OK", 1}, AnswerCase{"Cancel", 0x30F, "Cancel", 2},
                      AnswerCase{"NoToAll", 0x30F, "No to All", 13},
                      AnswerCase{"YesToAll", 0x30F, "Yes to All", 14},
                      AnswerCase{"EscapeCancels", 11, "Escape", 2},
                      AnswerCase{"EscapeNoToAll", cb_yes + cb_notoall, "Escape", 13},
                      AnswerCase{"EscapeWithoutCancelAnswersCancel", cb_yes + cb_no, "Escape", 2},
                      AnswerCase{"EnterPressesYes", 11, "Enter", 6},
                      AnswerCase{"ClosedIsZero", 11, "close", 0},
                      AnswerCase{"NoButtonsClosedIsZero", 0, "close", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
