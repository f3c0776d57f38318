#include "text_fit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hyphenated_lines.h"
#include "pattern_hyphenator.h"
#include "render/recording_canvas.h"
#include "text_in_rect.h"

namespace {

// Break points given by the test: each listed word breaks where its entry says.
class TTableHyphenator : public THyphenator {
 public:
  std::vector<size_t> BreakPoints(std::u16string_view word) const override {
    if (word == u"Electrocardiogram") {
      return {4, 7, 10, 12, 13};  // Elec-tro-car-di-o-gram
    }
    if (word == u"IJzer") {
      return {1};  // between I and J: never taken
    }
    if (word == u"IJzerhandel") {
      return {1, 5};  // IJzer-handel
    }
    return {};
  }
};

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
    // A clue font below six points (a small cell) starts at six.
    {"a_font_below_six_points_starts_at_six", 5,
     u"Pneumonoultramicroscopicsilicovolcanoconiosis",
     {"TextRect(0,0,80,40,0,16,Pneumonoultramicroscopicsilicovolcanoconiosis)"}, -8},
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

namespace {

struct HyphenCase {
  const char* name;
  std::u16string text;
  int width;
  Strings calls;
  int drawnHeight;
};

// Bands 40 pixels high; the font starts at 12 points (16 pixels high, 8 wide) and shrinks
// only when breaking does not make the text fit: 11 points are 15 × 7, 10 are 13 × 6,
// 7 are 9 × 4.
const HyphenCase kHyphenCases[] = {
    {"long_word_breaks_at_the_last_point_that_fits", u"Electrocardiogram", 80,
     {"TextOut(8,4,Electro-)", "TextOut(0,20,cardiogram)"}, -16},
    {"a_hyphen_in_the_word_is_a_break_point", u"Up-to-the-minute", 80,
     {"TextOut(0,4,Up-to-the-)", "TextOut(16,20,minute)"}, -16},
    // Three lines at 12 points are too tall; at 10 the head joins the line before it and the
    // tail, broken where the whole word breaks, fits a line.
    {"breaks_first_then_shrinks", u"Heart Electrocardiogram", 80,
     {"TextOut(7,7,Heart Elec-)", "TextOut(1,20,trocardiogram)"}, -13},
    {"no_break_point_shrinks", u"Chlorofluorocarbon", 80, {"TextOut(4,15,Chlorofluorocarbon)"},
     -9},
    {"IJ_never_splits", u"IJzer", 24, {"TextOut(2,15,IJzer)"}, -9},
    {"IJ_stays_whole_in_a_head", u"IJzerhandel", 48, {"TextOut(0,4,IJzer-)", "TextOut(0,20,handel)"},
     -16},
    {"words_that_fit_are_not_broken", u"Acid rain falls", 80,
     {"TextOut(4,4,Acid rain)", "TextOut(20,20,falls)"}, -16},
};

}  // namespace

TEST(DrawTextFitted, BreaksLongWordsBeforeShrinking) {
  const TTableHyphenator hyphenator;
  for (const HyphenCase& c : kHyphenCases) {
    SCOPED_TRACE(c.name);
    TRecordingCanvas cv;
    cv.SetFontSize(12);
    cv.Calls.clear();
    EXPECT_TRUE(DrawTextFitted(cv, c.text, {0, 0, c.width, 40}, hyphenator));
    EXPECT_EQ(cv.Strs({"TextOut", "TextRect"}), c.calls);
    for (const TCanvasCall& call : cv.Of("TextOut")) {
      EXPECT_EQ(call.Font.Height, c.drawnHeight);
    }
  }
}

TEST(DrawTextFitted, TellsWhenATextDoesNotFit) {
  TRecordingCanvas cv;
  cv.SetFontSize(12);
  EXPECT_FALSE(DrawTextFitted(cv, u"Pneumonoultramicroscopic", {0, 0, 80, 40}));
  const TFittedText fitted =
      FitText(cv, u"Pneumonoultramicroscopic", {0, 0, 80, 40}, TNoHyphenation());
  EXPECT_FALSE(fitted.Fits);
  EXPECT_EQ(fitted.FontSize, kSmallestFittedFontSize);
  EXPECT_EQ(cv.FontSize(), 12);
}

// The patterns Debian installs: English and Dutch words break where a dictionary breaks them,
// and the Dutch "ij" never splits.
TEST(PatternHyphenator, BreaksAtTheDictionarysPoints) {
  const THyphenator& english = HyphenatorFor(TLanguage::English);
  const THyphenator& dutch = HyphenatorFor(TLanguage::Dutch);
  EXPECT_EQ(english.BreakPoints(u"electrocardiogram"), (std::vector<size_t>{4, 7, 10, 13}));
  EXPECT_EQ(english.BreakPoints(u"Electrocardiogram"), english.BreakPoints(u"electrocardiogram"));
  EXPECT_EQ(dutch.BreakPoints(u"fietsenmaker"), (std::vector<size_t>{4, 7, 9}));
  EXPECT_EQ(dutch.BreakPoints(u"vrijheidsbeeld"), (std::vector<size_t>{4, 9}));
  EXPECT_EQ(dutch.BreakPoints(u"IJsselmeer"), dutch.BreakPoints(u"ijsselmeer"));
  for (size_t p : dutch.BreakPoints(u"IJsselmeer")) {
    EXPECT_NE(p, 1u);
  }
  EXPECT_EQ(english.BreakPoints(u"cat"), (std::vector<size_t>{}));
}

TEST(DrawableText, LeavesOutWhatNoPictureCanCarry) {
  const char16_t lone[] = {u'a', 0xD800, u'b', 0xDC00, u'c', 0};
  EXPECT_EQ(DrawableText(lone), u"abc");
  EXPECT_EQ(DrawableText(u"tab\there\r\n\u007F\u009F\uFFFE\uFFFF"), u"tabhere");
  EXPECT_EQ(DrawableText(u"caf\u00e9 \U0001F642 \u00A0"), u"caf\u00e9 \U0001F642 \u00A0");
}
