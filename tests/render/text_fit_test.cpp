#include "text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/recording_canvas.h"
#include "text_in_rect.h"

namespace {

using Strings = std::vector<std::string>;

struct FitCase {
  const char* name;
  int fontSize;
  std::u16string text;
  Strings calls;  // TextOut and TextRect
  int drawnHeight;
};

// The band (0, 0, 80, 40) on a 96-pixels-per-inch canvas, characters half as wide as the font
// is high: 12 points are 16 pixels high and 8 wide, 8 points 11 and 5, 7 points 9 and 4,
// 6 points 8 and 4.
const FitCase kFitCases[] = {
    {"fits_as_it_is", 12, u"Acid rain", {"TextOut(4,12,Acid rain)"}, -16},
    {"shrinks_until_the_word_fits", 12, u"Chlorofluorocarbon", {"TextOut(4,15,Chlorofluorocarbon)"},
     -9},
    // Four lines of 11 pixels at 8 points are too tall; at 7 points it is three lines of 9.
    {"shrinks_until_the_lines_fit", 8, u"Immunoglobulin G of blood serum and plasma",
     {"TextOut(2,6,Immunoglobulin G of)", "TextOut(10,15,blood serum and)", "TextOut(28,24,plasma)"},
     -9},
    {"clips_a_word_too_wide_at_six_points", 12, u"Pneumonoultramicroscopic",
     {"TextRect(0,0,80,40,0,16,Pneumonoultramicroscopic)"}, -8},
    // Six lines of 8 pixels at 6 points: the band shows the first five.
    {"clips_a_block_too_tall_from_its_top", 7,
     u"aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm nnnn oooo pppp qqqq rrrr "
     u"ssss tttt uuuu vvvv wwww xxxx",
     {"TextRect(0,0,80,40,2,0,aaaa bbbb cccc dddd)", "TextRect(0,0,80,40,2,8,eeee ffff gggg hhhh)",
      "TextRect(0,0,80,40,2,16,iiii jjjj kkkk llll)", "TextRect(0,0,80,40,2,24,mmmm nnnn oooo pppp)",
      "TextRect(0,0,80,40,2,32,qqqq rrrr ssss tttt)"},
     -8},
    {"no_smaller_than_a_font_already_below_six_points", 5,
     u"Pneumonoultramicroscopicsilicovolcanoconiosis",
     {"TextRect(0,0,80,40,0,16,Pneumonoultramicroscopicsilicovolcanoconiosis)"}, -7},
    {"control_characters_left_out", 12, u"\u0007Acid\u001B rain\u0085", {"TextOut(4,12,Acid rain)"}, -16},
    {"nothing_drawable", 12, u"\u0001\u0002", {}, 0},
};

}  // namespace

TEST(DrawTextFitted, FitsTheTextInItsBand) {
  for (const FitCase& c : kFitCases) {
    SCOPED_TRACE(c.name);
    TRecordingCanvas cv;
    cv.SetFontSize(c.fontSize);
    cv.SetFontBold(true);
    const TFont before = cv.Font();
    cv.Calls.clear();
    DrawTextFitted(cv, c.text, {0, 0, 80, 40});
    EXPECT_EQ(cv.Strs({"TextOut", "TextRect"}), c.calls);
    for (const TCanvasCall& call : cv.Calls) {
      if (call.Op == "TextOut" || call.Op == "TextRect") {
        EXPECT_EQ(call.Font.Height, c.drawnHeight);
        EXPECT_TRUE(call.Font.Bold);
      }
    }
    EXPECT_EQ(cv.Font(), before);
  }
}

// A text that fits draws exactly as DrawTextInRect draws it: the same calls, nothing more.
TEST(DrawTextFitted, ATextThatFitsDrawsAsBefore) {
  for (const std::u16string text : {u"A B C", u"Capital of Peru", u" lead", u"a  b"}) {
    TRecordingCanvas fitted;
    TRecordingCanvas plain;
    fitted.SetFontSize(7);
    plain.SetFontSize(7);
    DrawTextFitted(fitted, text, {100, 200, 180, 240});
    DrawTextInRect(plain, text, {100, 200, 180, 240});
    EXPECT_EQ(fitted.Strs({"TextOut", "TextRect", "Font", "FontSize", "FontHeight"}),
              plain.Strs({"TextOut", "TextRect", "Font", "FontSize", "FontHeight"}));
  }
}

// A hostile clue of 200,000 words costs what its band can show, and breaking it all into lines
// takes one measurement per word.
TEST(DrawTextFitted, AHugeClueCostsWhatItsBandShows) {
  std::u16string huge;
  for (int i = 0; i < 200000; ++i) {
    huge += u"word ";
  }
  TRecordingCanvas cv;
  cv.SetFontSize(7);
  DrawTextFitted(cv, huge, {0, 0, 80, 40});
  EXPECT_EQ(cv.Of("TextRect").size(), 5u);
  EXPECT_LT(cv.Measurements, 200);

  cv.Measurements = 0;
  const TStringList lines = SplitText(cv, huge, {0, 0, 80, 40});
  EXPECT_EQ(lines.size(), 200000u / 4);  // "word word word word" is 76 of 79 pixels
  EXPECT_EQ(lines.back(), u"word word word word");
  EXPECT_LE(cv.Measurements, 200000);
}

TEST(DrawableText, LeavesOutWhatNoPictureCanCarry) {
  const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00, u'c', 0};
  EXPECT_EQ(DrawableText(lone), u"abc");
  EXPECT_EQ(DrawableText(u"tab\there\r\n\u007F\u009F\uFFFE\uFFFF"), u"tabhere");
  EXPECT_EQ(DrawableText(u"caf\u00e9 \U0001F642 \u00A0"), u"caf\u00e9 \U0001F642 \u00A0");
}
