/*
 * Checks the JSON reader that TJsonValue, TJSonArray and TJsonObject share. A table of broken
 * texts drives one parameterized test, which checks each message and position and then that the
 * failed value is empty and can read again. Plain tests cover the valid forms: every kind of
 * value, empty containers, reading from an index that the constructor moves on, the MaxJsonDepth
 * nesting limit, and very long number texts. Positions count from 1: in "[1, }" the brace is at 5.
 */
#include <gtest/gtest.h>

#include <string>

#include "vek_json.h"
#include "vek_utils.h"

namespace {

// name becomes the case's test name. errpos is checked apart from the message because the two can
// differ: for "-" the message says position 1 but errpos is 2.
struct ReaderErrorCase {
  const char* name;
  std::u16string text;
  std::u16string message;
  int errpos;
};

class JsonReaderError : public testing::TestWithParam<ReaderErrorCase> {};

// After a failed read, v holds neither object nor array and its written text has no '1', so
// nothing parsed before the error survives. Reading "[1]" then shows the value is usable again.
TEST_P(JsonReaderError, RaisesItsMessageAtItsPosition) {
  const ReaderErrorCase& c = GetParam();
  TJsonValue v(js_object);
  try {
    v.SetAsString(c.text);
    FAIL() << "no error for " << Utf16ToUtf8(c.text);
  } catch (const EJsonException& e) {
    EXPECT_EQ(Utf16ToUtf8(e.Message()), Utf16ToUtf8(c.message));
    EXPECT_EQ(e.errpos(), c.errpos);
    EXPECT_EQ(e.text(), c.text);
  }
  EXPECT_EQ(v.JsonObject(), nullptr);
  EXPECT_EQ(v.JsonArray(), nullptr);
  EXPECT_EQ(v.AsString().find(u'1'), std::u16string::npos);
  v.SetAsString(u"[1]");  // the next read works
  ASSERT_NE(v.JsonArray(), nullptr);
  EXPECT_EQ(v.JsonArray()->Count(), 1);
}

// Most texts contain a '1', so the check on AsString after the throw catches any leftover piece of
// a half-read tree.
const ReaderErrorCase kReaderErrors[] = {
    {"Empty", u"", u"Illegal character at position 1", 1},
    {"WordsAreCaseSensitive", u"Null", u"Illegal character at position 1", 1},
    {"ShortWord", u"tru", u"Illegal character at position 1", 1},
    {"ValueMissingInArray", u"[1, }", u"Illegal character at position 5", 5},
    {"TwoValues", u"true false", u"Trailing characters at position 6", 6},
    {"LeadingZero", u"01", u"Trailing characters at position 2", 2},
    {"LoneMinus", u"-", u"Missing integer part in number at position 1", 2},
    {"MinusInArray", u"[ -x]", u"Missing integer part in number at position 3", 4},
    {"NoDecimals", u"1.", u"Missing decimal part in number at position 3", 3},
    {"NoExponent", u"1e", u"Missing exponent part in number at position 3", 3},
    {"PlusExponent", u"1e+5", u"Missing exponent part in number at position 3", 3},
    {"BadExponentFraction", u"[1E5.]", u"Missing exponent part in number at position 6", 6},
    {"CommaBeforeEnd", u"[1,]", u"Unexpected end after , in array at position 4", 4},
    {"CommaSpaceEnd", u"[1, ]", u"Unexpected end after , in array at position 5", 5},
    {"CommaAtEnd", u"[1,", u"Unexpected end after , in array at position 4", 4},
    {"NoComma", u"[1 2]", u"Missing , or ] at position 4", 4},
    {"ArrayEndsAfterElement", u"[1", u"Missing , or ] at position 3", 3},
    {"ArrayNeverClosed", u"[ ", u"Missing ] at position 3", 3},
    {"ObjectNeverOpened", u"{", u"Missing string element in string:value pair at position 2", 2},
    {"NameNotQuoted", u"{ a:1}", u"Missing string element in string:value pair at position 3", 3},
    {"NoColon", u"{\"a\" 1}", u"Missing : in string:value pair at position 2", 2},
    {"TrailingComma", u"{\"a\":1,}", u"Trailing , at position 8", 8},
    {"NoCommaInObject", u"{\"a\":1 \"b\":2}", u"Missing } at position 8", 8},
    {"ObjectNeverClosed", u"{\"a\":1", u"Missing } at position 7", 7},
    {"StringNeverClosed", u"[\"abc, 1]", u"Missing \" after 'abc, 1]'", 9},
    {"LoneQuote", u"\"", u"Missing \" after ''", 1},
    {"NameWithTail", u"{\"a\"b:1}", u"Missing \" after 'a\"b'", 5},
    {"UnknownEscape", u"[\"ab\\x\"]", u"Unknown escape character x at position 4", 5},
    {"UnknownEscapeInName", u"{\"a\\x\":1}", u"Unknown escape character x at position 3", 4},
    {"EscapeCountsResolvedText", u"\"\\n\\q\"", u"Unknown escape character q at position 3", 3},
    {"BadHexDigit", u"\"\\u00zz\"", u"Illegal or missing hex digit in \\u escape at position 5", 6},
    {"ShortHex", u"\"\\u0\"", u"Illegal or missing hex digit in \\u escape at position 4", 5},
    {"BackslashAtEnd", u"\"ab\\\"", u"Missing escape character", 4},
};

// The lambda names each instance by its case name, so a failure is reported as, say,
// AllMessages/JsonReaderError.LoneMinus.
INSTANTIATE_TEST_SUITE_P(AllMessages, JsonReaderError, testing::ValuesIn(kReaderErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonReader, ReadsEveryKind) {
  TJsonValue v;
  v.SetAsString(
      u" {\"s\" : \"x\\u00e9\\ud83d\\ude00\", \"n\":-12.50e3, \"t\":true, \"f\":false,"
      u" \"z\":null, \"o\":{ }, \"a\":[ ], \"d\":1, \"d\":2, \"e\":1e5.5}\r\n");
  const TJsonObject* o = v.JsonObject();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->Count(), 10);
  EXPECT_EQ(v.GetJsonValuesByName(u"s")->Str(), std::u16string(u"x\u00e9\xd83d\xde00"));
  EXPECT_EQ(v.GetJsonValuesByName(u"n")->Str(), u"-12.50e3");
  EXPECT_EQ(v.GetJsonValuesByName(u"t")->JSonType(), js_true);
  EXPECT_EQ(v.GetJsonValuesByName(u"f")->JSonType(), js_false);
  EXPECT_EQ(v.GetJsonValuesByName(u"z")->JSonType(), js_null);
  EXPECT_EQ(v.GetJsonValuesByName(u"o")->JsonObject()->Count(), 0);
  EXPECT_EQ(v.GetJsonValuesByName(u"a")->JsonArray()->Count(), 0);
  EXPECT_EQ(v.GetValues(u"d"), u"1");  // a repeated name keeps both; lookups find the first
  // Index 8 is the second "d" (s0 n1 t2 f3 z4 o5 a6 d7 d8), so the repeated name is stored as its
  // own field.
  EXPECT_EQ(o->GetFields(8), u"d");
  EXPECT_EQ(v.GetValues(u"e"), u"1e5.5");
}

// Whitespace inside an empty container, CR LF included, still gives zero members. Either pointer
// may be set, depending on the text.
TEST(JsonReader, ReadsEmptyContainersInEveryForm) {
  for (const char16_t* text : {u"[]", u"[ ]", u"[\r\n\r\n]", u"{}", u"{ }", u"{\r\n\r\n}"}) {
    TJsonValue v;
    v.SetAsString(text);
    EXPECT_TRUE(v.JsonArray() != nullptr || v.JsonObject() != nullptr);
    EXPECT_EQ(v.JsonArray() ? v.JsonArray()->Count() : v.JsonObject()->Count(), 0);
  }
}

// The constructor reads one value starting at the 1-based index i and leaves i just past the value
// and any whitespace. With i = 3 ('['), the array ends at 8 and the two spaces are skipped, so i =
// 11. "null" then spans 11 to 14, so i = 15.
TEST(JsonReader, CreateAtPositionStopsAfterValueAndWhiteSpace) {
  const std::u16string text = u"xx[1, 2]  nullx";
  int i = 3;
  TJsonValue array(text, i);
  EXPECT_EQ(array.JsonArray()->Count(), 2);
  EXPECT_EQ(i, 11);
  TJsonValue word(text, i);  // only the word is read: "x" is left to the caller
  EXPECT_EQ(word.JSonType(), js_null);
  EXPECT_EQ(i, 15);

  // With j = 1 the array constructor leaves j at 11, just past its closing bracket, and does not
  // take the trailing space at 11. With k = 1 the object reader starts on the leading space and
  // still finds the member.
  int j = 1;
  TJSonArray elements(u"[true,[2]] ", j);
  EXPECT_EQ(elements.Count(), 2);
  EXPECT_EQ(j, 11);
  int k = 1;
  TJsonObject members(u" {\"a\":1}", k);
  EXPECT_EQ(members.GetValues(u"a"), u"1");
}

// Each error lies several levels deep, after siblings have been read, so the throw has to come out
// of nested array and object readers. Only the exception is checked here.
TEST(JsonReader, FailedCreateLeavesNothingBehind) {
  int i = 1;
  EXPECT_THROW(TJsonValue(u"[[1],[2,{\"a\":[3,]}]]", i), EJsonException);
  i = 1;
  EXPECT_THROW(TJSonArray(u"[[1],[2,{\"a\":[3}]]", i), EJsonException);
  i = 1;
  EXPECT_THROW(TJsonObject(u"{\"a\":[1,{\"b\":x}]}", i), EJsonException);
}

// Nested(3) gives "[[[]]]".
std::u16string Nested(int depth) {
  return std::u16string(static_cast<size_t>(depth), u'[') +
         std::u16string(static_cast<size_t>(depth), u']');
}

// The walk follows element 0 down to the innermost empty array, whose GetJsonValues(0) is null,
// counting one per level. One level more fails at the bracket that passes the limit, position
// MaxJsonDepth + 1. v is then emptied and still reads a new text.
TEST(JsonReader, NestingLimit) {
  TJsonValue v;
  v.SetAsString(Nested(MaxJsonDepth));
  int depth = 0;
  for (const TJsonValue* e = &v; e != nullptr; e = e->JsonArray()->GetJsonValues(0)) {
    ++depth;
  }
  EXPECT_EQ(depth, MaxJsonDepth);
  // Written output indents each level with a tab after CR LF.
  EXPECT_EQ(v.AsString().substr(0, 5), u"[\r\n\t[");

  try {
    v.SetAsString(Nested(MaxJsonDepth + 1));
    FAIL();
  } catch (const EJsonException& e) {
    EXPECT_EQ(e.Message(), u"Json object too deeply nested");
    EXPECT_EQ(e.errpos(), MaxJsonDepth + 1);
  }
  EXPECT_EQ(v.JsonArray(), nullptr);
  v.SetAsString(u"{\"a\":[[1]]}");
  EXPECT_EQ(v.GetValues(u"a[0,0]"), u"1");
}

// MaxJsonDepth - 1 nested objects plus the innermost value stay within the limit. The chain
// "1e1e1..." of 200001 characters is read as a single number whose text is kept whole, as the size
// check shows.
TEST(JsonReader, DeepObjectsAndLongExponentChains) {
  std::u16string text;
  for (int i = 0; i < MaxJsonDepth - 1; ++i) {
    text += u"{\"a\":";
  }
  text += u"1" + std::u16string(MaxJsonDepth - 1, u'}');
  TJsonValue v;
  v.SetAsString(text);
  EXPECT_EQ(v.AsString().substr(0, 3), u"{\r\n");

  std::u16string exponents = u"1";
  for (int i = 0; i < 100000; ++i) {
    exponents += u"e1";
  }
  v.SetAsString(exponents);
  EXPECT_EQ(v.Str().size(), exponents.size());
}

}  // namespace
