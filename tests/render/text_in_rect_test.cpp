/*
 * Tests that SplitText breaks text at spaces to fit a width, and that DrawTextInRect centres the
 * lines and lets them overflow the rectangle. The recording canvas gives a fixed character width,
 * so every expected position can be worked out by hand.
 */
#include "text_in_rect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/recording_canvas.h"

namespace {

// One splitting case: the text, the band width it must fit and the lines expected back.
struct SplitCase {
  const char* name;
  std::u16string text;
  int width;
  TStringList lines;
};

// 4 pixels per character; a line must stay narrower than the width less one pixel.
const SplitCase kSplitCases[] = {
    {"two_of_three_fit", u"A B C", 20, {u"A B", u"C"}},
    {"exactly_width_less_one_does_not_fit", u"A B C", 13, {u"A", u"B", u"C"}},
    {"one_pixel_more_fits", u"A B C", 14, {u"A B", u"C"}},
    {"all_fit", u"A B C", 22, {u"A B C"}},
    {"long_word_alone", u"AB ABCDEFGHIJ C", 30, {u"AB", u"ABCDEFGHIJ", u"C"}},
    {"double_space_keeps_an_empty_word", u"A  B", 40, {u"A  B"}},
    {"double_space_narrow", u"A  B", 8, {u"A", u"", u"B"}},
    {"trailing_space_dropped", u"A B ", 40, {u"A B"}},
    {"leading_space_kept", u" A", 40, {u" A"}},
    {"lone_space", u" ", 40, {u""}},
};

}  // namespace

// At 4 pixels per character, "A B" measures 12 pixels. It fits a width of 14, because 12 < 13, but
// not a width of 13, because 12 < 12 fails.
TEST(SplitText, BreaksAtSpacesForTheWidth) {
  TRecordingCanvas cv;
  cv.CharWidth = 4;
  for (const SplitCase& c : kSplitCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SplitText(cv, c.text, {0, 0, c.width, 50}), c.lines);
  }
}

namespace {

struct PlaceCase {
  const char* name;
  std::u16string text;
  TRect r;
  std::vector<std::string> calls;
};

// Font 10 pixels high, 4 pixels per character.
const PlaceCase kPlaceCases[] = {
    {"centred_block",
     u"A B C",
     {100, 200, 120, 240},
     {"TextOut(104,210,A B)", "TextOut(108,220,C)"}},
    {"wide_word_overflows_both_sides",
     u"ABCDEFGHIJ",
     {100, 200, 120, 240},
     {"TextOut(90,215,ABCDEFGHIJ)"}},
    // Overflow above is (height - block) div 2, towards zero: (11 - 20) div 2 = -4, not -5.
    {"tall_block_overflows",
     u"AAAA BBBB CCCC",
     {0, 0, 17, 10},
     {"TextOut(0,-10,AAAA)", "TextOut(0,0,BBBB)", "TextOut(0,10,CCCC)"}},
    {"odd_overflow_towards_zero",
     u"AAAA BBBB",
     {0, 0, 17, 11},
     {"TextOut(0,-4,AAAA)", "TextOut(0,6,BBBB)"}},
    {"empty_draws_nothing", u"", {0, 0, 50, 50}, {}},
};

}  // namespace

TEST(DrawTextInRect, CentresTheLinesAndLetsThemOverflow) {
  for (const PlaceCase& c : kPlaceCases) {
    SCOPED_TRACE(c.name);
    TRecordingCanvas cv;
    cv.SetFontHeight(-10);
    cv.CharWidth = 4;
    // For "A B C" in a band 20 wide, "A B" is 12 pixels, so (20 − 12) / 2 puts it at x 104. The
    // two lines are 20 pixels high in a band 40 high, so they start at y 210.
    DrawTextInRect(cv, c.text, c.r);
    EXPECT_EQ(cv.Strs({"TextOut"}), c.calls);
  }
}
