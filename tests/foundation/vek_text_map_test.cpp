#include "vek_text_map.h"

#include <gtest/gtest.h>

#include <string>

#include "vek_utils.h"

// Enough keys to grow the table many times, the empty text among them, keys that differ in one
// character or only in length, and texts that are not there.
TEST(TextMap, FindsEveryKeyItWasGivenAndNoOther) {
  TVekTextMap map;
  EXPECT_EQ(map.Find(u"A"), nullptr);
  auto key = [](int i) { return i == 0 ? std::u16string() : u"K" + IntToStr(i) + u"\u00e9"; };
  for (int i = 0; i < 20000; ++i) {
    bool added = false;
    EXPECT_EQ(map.Insert(key(i), i, &added), i);
    EXPECT_TRUE(added);
  }
  bool added = true;
  map.Insert(key(7), -5, &added) += 100;  // an existing key keeps its entry
  EXPECT_FALSE(added);
  EXPECT_EQ(map.Count(), 20000u);
  for (int i = 0; i < 20000; ++i) {
    ASSERT_NE(map.Find(key(i)), nullptr) << i;
    EXPECT_EQ(*map.Find(key(i)), i == 7 ? 107 : i);
    EXPECT_EQ(map.Find(key(i) + u"x"), nullptr);
  }
  EXPECT_EQ(map.Find(u"K1"), nullptr);

  const TVekTextMap copy = map;
  size_t visited = 0;
  copy.ForEach([&](std::u16string_view k, int value) {
    ++visited;
    EXPECT_EQ(*map.Find(k), value);
  });
  EXPECT_EQ(visited, 20000u);
  map.Clear();
  EXPECT_EQ(map.Count(), 0u);
  EXPECT_EQ(map.Find(u""), nullptr);
  EXPECT_EQ(*copy.Find(u""), 0);
}
