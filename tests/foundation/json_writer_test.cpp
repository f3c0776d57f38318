/*
 * Checks the text TJsonValue writes after parsing. Each parsed text must come out in one fixed
 * layout: CRLF line breaks, one tab per nesting level and " : " between name and value. That
 * layout must then parse back to itself. Further tests cover the escaping helpers, what undefined
 * and cleared values print, and a tree nested MaxJsonDepth deep.
 */
#include <gtest/gtest.h>

#include <string>

#include "vek_json.h"

namespace {

// Parses the text and returns what the writer makes of it, so every check here is
// parse-then-write.
std::u16string Written(const std::u16string& text) {
  TJsonValue v;
  v.SetAsString(text);
  return v.AsString();
}

struct LayoutCase {
  const char* name;
  std::u16string text;
  std::u16string layout;
};

class JsonWriterLayout : public testing::TestWithParam<LayoutCase> {};

// The second check makes the layout a fixed point: writing what was parsed from the layout gives
// the layout again.
TEST_P(JsonWriterLayout, WritesTheFixedLayoutAndReadsItBack) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(Written(c.text), c.layout);
  EXPECT_EQ(Written(c.layout), c.layout);
}

// Empty containers get one empty line between their brackets, numbers keep their written form
// (-0.50, 12e-3), a bare scalar loses its surrounding blanks, and '/' in a name is written as \/.
const LayoutCase kLayouts[] = {
    {"ObjectWithArray", u"{\"a\":1,\"b\":[true,null]}",
     u"{\r\n\t\"a\" : 1,\r\n\t\"b\" : [\r\n\t\ttrue,\r\n\t\tnull\r\n\t]\r\n}"},
    {"EmptyObject", u"{}", u"{\r\n\r\n}"},
    {"EmptyArray", u"[]", u"[\r\n\r\n]"},
    {"EmptyMembers", u"{\"o\":{},\"a\":[]}",
     u"{\r\n\t\"o\" : {\r\n\r\n\t},\r\n\t\"a\" : [\r\n\r\n\t]\r\n}"},
    {"ContainersInArray", u"[{\"x\":-0.50},[\"s\"],[]]",
     u"[\r\n\t{\r\n\t\t\"x\" : -0.50\r\n\t},\r\n\t[\r\n\t\t\"s\"\r\n\t],\r\n\t[\r\n\r\n\t]\r\n]"},
    {"Scalar", u"  12e-3 ", u"12e-3"},
    {"EscapedName", u"{\"a/b\":false}", u"{\r\n\t\"a\\/b\" : false\r\n}"},
};

// Each instance is reported under its case name.
INSTANTIATE_TEST_SUITE_P(Layouts, JsonWriterLayout, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonWriter, ContainerTextsAndValuesWithoutContent) {
  TJsonValue v;
  v.SetAsString(u"{\"a\":[1]}");
  // The object's own text starts with a CRLF that the whole value's text lacks, while the array
  // alone starts without one; BuildText puts its prefix before every line, the first included.
  EXPECT_EQ(v.JsonObject()->AsString(), u"\r\n{\r\n\t\"a\" : [\r\n\t\t1\r\n\t]\r\n}");
  EXPECT_EQ(v.GetJsonValuesByName(u"a")->JsonArray()->AsString(), u"[\r\n\t1\r\n]");
  EXPECT_EQ(v.BuildText(u"\t"), u"\t{\r\n\t\t\"a\" : [\r\n\t\t\t1\r\n\t\t]\r\n\t}");

  // A fresh value prints "<Undefined>", while a cleared object keeps its type but prints nothing,
  // has no element 0 and gives empty text for any name.
  EXPECT_EQ(TJsonValue().AsString(), u"<Undefined>");
  TJsonValue cleared(js_object);
  cleared.Clear();
  EXPECT_EQ(cleared.JSonType(), js_object);
  EXPECT_EQ(cleared.AsString(), u"");
  EXPECT_EQ(cleared.GetJsonValues(0), nullptr);
  EXPECT_EQ(cleared.GetValues(u"a"), u"");
}

TEST(JsonEscaping, BothWays) {
  const std::u16string plain = u"/\"\\\t\x1F";
  EXPECT_EQ(JsonEncode(plain), u"\"\\/\\\"\\\\\\t\\u001F\"");
  EXPECT_EQ(JsonEscape(u"\b\f\n\r\x01\u00e9"), u"\\b\\f\\n\\r\\u0001\u00e9");
  EXPECT_EQ(JsonDecode(JsonEncode(plain)), plain);
  EXPECT_EQ(JsonUnescape(u"\\u00e9\\u00E9\\/"), u"\u00e9\u00e9/");
  EXPECT_EQ(JsonDecode(u"  12 "), u"12");  // not a string: trimmed only

  TJsonValue v;
  v.SetAsString(JsonEncode(plain));
  EXPECT_EQ(v.Str(), plain);
  EXPECT_EQ(v.AsString(), JsonEncode(plain));
}

TEST(JsonWriter, DeepTreeWritesAndFrees) {
  TJsonValue v;
  // MaxJsonDepth opening brackets followed by as many closing ones: a tree at the nesting limit
  // must write and parse back unchanged.
  v.SetAsString(std::u16string(MaxJsonDepth, u'[') + std::u16string(MaxJsonDepth, u']'));
  const std::u16string text = v.AsString();
  TJsonValue again;
  again.SetAsString(text);
  EXPECT_EQ(again.AsString(), text);
}

}  // namespace
