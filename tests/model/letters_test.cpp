#include <gtest/gtest.h>

#include "nelvo_letters.h"

TEST(Letters, CountTreatsUpperCaseIJAsOneLetter) {
  const struct {
    std::u16string Text;
    int Count;
  } cases[] = {{u"IJSBEER", 6}, {u"BIJ", 2}, {u"ij", 2}, {u"Ij", 2}, {u"IIJ", 2},
               {u"JI", 2},      {u"I", 1},   {u"IJ", 1}, {u"", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(LetterCount(c.Text), c.Count) << "text: " << testing::PrintToString(c.Text);
  }
}

TEST(Letters, SplitGivesOneElementPerLetter) {
  const struct {
    std::u16string Text;
    TLongStringArray Letters;
  } cases[] = {{u"BIJL", {u"B", u"IJ", u"L"}},
               {u"IJ", {u"IJ"}},
               {u"bij", {u"b", u"i", u"j"}},
               {u"IIJI", {u"I", u"IJ", u"I"}},
               {u"", {}}};
  for (const auto& c : cases) {
    // The array starts with a stale element, so the expected result also shows that SplitLetters
    // replaces the array's contents instead of appending to them.
    TLongStringArray letters{u"stale"};
    SplitLetters(c.Text, letters);
    EXPECT_EQ(letters, c.Letters) << "text: " << testing::PrintToString(c.Text);
  }
}
