/*
 * Table and example tests for the string helpers. They cover splitting with a separator and a join
 * marker, joining that drops empty texts, and hex conversion both ways. They also cover base names
 * of paths with either slash, quoting that limits length and escapes control characters,
 * ASCII-only case changes and integer text.
 */
#include "vek_utils.h"

#include <gtest/gtest.h>

namespace {

// One SplitString case: a name for the failure message, the input, the separator, the join marker
// and the expected pieces.
struct TSplitCase {
  const char* name;
  std::u16string text, sep, marker;
  TStringList pieces;
};

// A trailing separator adds no empty piece, but a leading one does. A piece ending in the marker
// loses it and is joined to the next piece, and the joined piece is not checked again. The last
// piece keeps its marker, and an empty separator leaves the text whole.
const TSplitCase kSplitCases[] = {
    {"three pieces", u"a.b.c", u".", u"", {u"a", u"b", u"c"}},
    {"no separator", u"abc", u".", u"", {u"abc"}},
    {"empty text", u"", u".", u"", {}},
    {"trailing separator", u"a,", u",", u"", {u"a"}},
    {"empty piece between", u"a,,b,", u",", u"", {u"a", u"", u"b"}},
    {"leading separator", u",a", u",", u"", {u"", u"a"}},
    {"only a separator", u",", u",", u"", {u""}},
    {"long separator", u"a, b, c", u", ", u"", {u"a", u"b", u"c"}},
    {"empty separator", u"a.b", u"", u"", {u"a.b"}},
    {"marker joins", u"x&,y", u",", u"&", {u"xy"}},
    {"merged piece not examined again", u"a&,b&,c", u",", u"&", {u"ab&", u"c"}},
    {"marker on the last piece stays", u"a,b&", u",", u"&", {u"a", u"b&"}},
    {"piece shorter than marker", u"a,b", u",", u"&&", {u"a", u"b"}},
    {"marker is the whole piece", u"&,b", u",", u"&", {u"b"}},
};

}  // namespace

TEST(SplitString, Table) {
  for (const auto& c : kSplitCases) {
    EXPECT_EQ(SplitString(c.text, c.sep, c.marker), c.pieces) << c.name;
  }
}

TEST(ConcatWithSep, SeparatorOnlyBetweenTwoNonEmptyTexts) {
  EXPECT_EQ(ConcatWithSep(u"", u",", u"x"), u"x");
  EXPECT_EQ(ConcatWithSep(u"x", u",", u""), u"x");
  EXPECT_EQ(ConcatWithSep(u"x", u",", u"y"), u"x,y");
  EXPECT_EQ(ConcatWithSep(u"", u",", u""), u"");
}

TEST(JoinStrings, EmptyStringsVanishWithTheirSeparators) {
  EXPECT_EQ(JoinStrings(TStringList{u"a", u"", u"b"}, u"."), u"a.b");
  EXPECT_EQ(JoinStrings(TStringList{u"", u"a"}, u"."), u"a");
  EXPECT_EQ(JoinStrings(TStringList{u"", u""}, u"."), u"");
  EXPECT_EQ(JoinStrings(TStringList{}, u"."), u"");
  // A null list pointer gives the empty text, just as an empty list does.
  EXPECT_EQ(JoinStrings(nullptr, u"."), u"");
  TStringList path{u"Rect", u"Left"};
  EXPECT_EQ(JoinStrings(&path, u"."), u"Rect.Left");
}

TEST(HexDigits, IntToHexDigitsAndHexDigitAt) {
  // The width counts bytes at two digits each, so 2 gives four digits. -1 at width 4 shows its
  // 32-bit pattern, and a width of zero or below gives nothing.
  EXPECT_EQ(IntToHexDigits(10, 2), u"000A");
  EXPECT_EQ(IntToHexDigits(255, 1), u"FF");
  EXPECT_EQ(IntToHexDigits(0, 2), u"0000");
  EXPECT_EQ(IntToHexDigits(0x1234ABCD, 4), u"1234ABCD");
  EXPECT_EQ(IntToHexDigits(-1, 4), u"FFFFFFFF");
  EXPECT_EQ(IntToHexDigits(5, 0), u"");
  EXPECT_EQ(IntToHexDigits(5, -1), u"");
  // Digit indexes count from the low end; index -3 gives the lowest digit, as index 0 would.
  EXPECT_EQ(HexDigitAt(0xABCDu, -3), 0xDu);
  EXPECT_EQ(HexDigitAt(0xABCDu, 3), 0xAu);
  EXPECT_EQ(HexDigitAt(0xF0000000u, 7), 0xFu);
}

TEST(HexDigits, HexToInt64) {
  struct {
    std::u16string text;
    int64_t value;
  } const cases[] = {
      {u"00e9", 233},
      {u"00E9", 233},
      {u"FFFFFFFFFFFFFFFF", -1},
      {u"", 0},
      {u"G", -1},
      {u"1G", 15},
      {u"7FFFFFFFFFFFFFFF", INT64_MAX},
      {u"10000000000000000", 0},  // overflow wraps
  };
  // Upper- and lower-case digits parse alike. Sixteen F digits give -1 as a 64-bit pattern, and a
  // seventeenth digit wraps the value to 0.
  for (const auto& c : cases) {
    EXPECT_EQ(HexToInt64(c.text), c.value) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(FileBaseName, Table) {
  struct {
    std::u16string path, base;
  } const cases[] = {
      {u"noext", u"noext"},
      {u"dir\\file.", u"file"},
      {u"C:\\words\\my.list.cwl", u"my.list"},
      {u"/usr/share/nelvo/my.list.cwl", u"my.list"},
      {u"a.cwl.cwl", u"a"},
      {u".cwl", u""},
      {u"/home/u/nelvo", u"nelvo"},
      {u"mixed/dir\\name.cwl", u"name"},
      {u"dir.d/noext", u"noext"},
      {u"dir/", u""},
      {u"", u""},
  };
  // Either slash or backslash ends the directory part, and a dot in a directory name is no
  // extension. A trailing slash leaves nothing.
  for (const auto& c : cases) {
    EXPECT_EQ(FileBaseName(c.path), c.base) << std::string(c.path.begin(), c.path.end());
  }
}

TEST(Quoted, AtMostEightyCharactersNeverHalfOfOne) {
  const std::u16string eighty(80, u'a');
  EXPECT_EQ(QuotedInput(eighty), eighty);
  EXPECT_EQ(QuotedPath(eighty), eighty);
  // Input longer than 80 characters keeps its first 80 and gains "...".
  EXPECT_EQ(QuotedInput(eighty + u"b"), eighty + u"...");
  // A path is shortened in the middle and keeps its end: 1 + 39 + 31 + 9 characters of "/file.plo"
  // make 80.
  EXPECT_EQ(QuotedPath(u"/" + eighty + u"/file.plo"),
            u"/" + std::u16string(39, u'a') + u"..." + std::u16string(31, u'a') + u"/file.plo");
  // U+1F600 is two 16-bit units: the cut goes before it.
  const std::u16string emoji = u"\U0001F600";
  // 79 letters and a surrogate pair make 81 units. A cut at 80 would split the pair, so the cut
  // moves back to 79.
  EXPECT_EQ(QuotedInput(std::u16string(79, u'a') + emoji), std::u16string(79, u'a') + u"...");
  EXPECT_EQ(QuotedPath(std::u16string(39, u'a') + emoji + std::u16string(41, u'b')),
            std::u16string(39, u'a') + u"..." + std::u16string(40, u'b'));
  EXPECT_EQ(QuotedPath(std::u16string(50, u'a') + emoji + std::u16string(39, u'b')),
            std::u16string(40, u'a') + u"..." + std::u16string(39, u'b'));
}

// A quote keeps its error line one line and sends nothing to the terminal.
TEST(Quoted, ControlCharactersAreEscaped) {
  EXPECT_EQ(QuotedInput(u"a\nb\rc\td\x1b[31m\x7f\u0085\u00e9"),
            u"a\\nb\\rc\\td\\x1B[31m\\x7F\\u0085\u00e9");
  EXPECT_EQ(QuotedPath(u"dir/new\nline.plo"), u"dir/new\\nline.plo");
  // The limit counts the characters quoted, not their escapes.
  EXPECT_EQ(QuotedInput(std::u16string(81, u'\x01')),
            [] {
              std::u16string escaped;
              for (int i = 0; i < 80; ++i) {
                escaped += u"\\x01";
              }
              return escaped + u"...";
            }());
}

TEST(AsciiCase, OnlyTheTwentySixLettersChange) {
  // Letters outside ASCII, such as é, ÿ, É and İ, keep their case.
  EXPECT_EQ(UpperCaseAscii(u"abz\u00e9\u00ff1ij"), u"ABZ\u00e9\u00ff1IJ");
  EXPECT_EQ(LowerCaseAscii(u"ABZ\u00c9\u0130"), u"abz\u00c9\u0130");
}

TEST(Numbers, IntToStr) {
  EXPECT_EQ(IntToStr(-42), u"-42");
  EXPECT_EQ(IntToStr(0), u"0");
}
