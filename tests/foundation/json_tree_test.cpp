/*
 * Checks path access on TJsonValue trees. A path joins member names with dots and array indices as
 * [i,j] or [i][j]. GetValues returns an empty text for any missing step, and SetValues builds
 * missing objects and arrays, appending them in order. A malformed path throws before anything is
 * stored. The tests also cover indexed stores by kind and building and extracting TM2DI and TM2DD
 * matrices.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vek_json.h"

namespace {

// Members keep insertion order: "Rect" is created by the first "Rect.Left" and stays at index 1.
// Lookups are case sensitive, and an empty segment ("Rect..Top") is skipped. GetMembers gives the
// member index or -1, and GetFields past the end gives an empty text.
TEST(JsonPaths, StoreCreatesObjectsInOrder) {
  TJsonValue v(js_object);
  v.SetValues(u"FieldWidth", u"8");
  v.SetValues(u"Rect.Left", u"0");
  v.SetValues(u"Rect.Top", u"5");
  const TJsonObject* o = v.JsonObject();
  ASSERT_EQ(o->Count(), 2);
  EXPECT_EQ(o->GetFields(0), u"FieldWidth");
  EXPECT_EQ(o->GetFields(1), u"Rect");
  EXPECT_EQ(v.GetJsonValuesByName(u"Rect")->JsonObject()->GetFields(1), u"Top");
  EXPECT_EQ(v.GetValues(u"Rect.Top"), u"5");
  EXPECT_EQ(v.GetValues(u"Rect..Top"), u"5");
  EXPECT_EQ(v.GetValues(u"Missing"), u"");
  EXPECT_EQ(v.GetValuesDecoded(u"Missing"), u"");
  EXPECT_EQ(v.GetValues(u"fieldwidth"), u"");
  EXPECT_EQ(v.GetValues(u"FieldWidth.x"), u"");
  EXPECT_EQ(v.GetValues(u""), u"");
  EXPECT_EQ(o->GetMembers(u"Rect"), 1);
  EXPECT_EQ(o->GetMembers(u"rect"), -1);
  EXPECT_EQ(o->GetFields(2), u"");
}

// SetValuesDecoded stores plain text as a quoted, escaped JSON string, while SetValues parses its
// text as JSON and keeps only the leading value: "-0.50 trailing..." stores "-0.50".
TEST(JsonPaths, DecodedValues) {
  TJsonValue v(js_object);
  v.SetValuesDecoded(u"Name", u"a\"b");
  EXPECT_EQ(v.GetValues(u"Name"), u"\"a\\\"b\"");
  EXPECT_EQ(v.GetValuesDecoded(u"Name"), u"a\"b");
  v.SetValues(u"Num", u"-0.50 trailing text is ignored");
  EXPECT_EQ(v.GetValues(u"Num"), u"-0.50");
  EXPECT_EQ(v.GetValuesDecoded(u"Num"), u"-0.50");
}

// Field[1,2] is row 1, column 2: the 6. Indices past the end, one index too many, or an index on a
// number all give an empty text. The static overloads accept a null value and return null or an
// empty text.
TEST(JsonPaths, BothIndexFormsAndMissingIndices) {
  TJsonValue v;
  v.SetAsString(u"{\"Field\":[[1,2,3],[4,5,6]],\"Num\":7,\"Cell\":{\"CellType\":0}}");
  EXPECT_EQ(v.GetValues(u"Field[1,2]"), u"6");
  EXPECT_EQ(v.GetValues(u"Field[1][2]"), u"6");
  EXPECT_EQ(v.GetValues(u"Field[-1,1]"), u"[\r\n\t4,\r\n\t5,\r\n\t6\r\n]");  // -1 is skipped
  EXPECT_EQ(v.GetValues(u"Field[1,3]"), u"");
  EXPECT_EQ(v.GetValues(u"Field[1,2,0]"), u"");
  EXPECT_EQ(v.GetValues(u"Num[1,2]"), u"");
  EXPECT_EQ(v.GetValues(u"Field[1e1]"),
            u"[\r\n\t[\r\n\t\t1,\r\n\t\t2,\r\n\t\t3\r\n\t],\r\n\t["
            u"\r\n\t\t4,\r\n\t\t5,\r\n\t\t6\r\n\t]\r\n]");
  EXPECT_EQ(v.GetJsonValuesByName(u"Cell.Crosswords[0]"), nullptr);
  EXPECT_EQ(TJsonValue::GetJsonValuesByName(nullptr, u"Cell"), nullptr);
  EXPECT_EQ(TJsonValue::GetValues(nullptr, u"Cell"), u"");
  EXPECT_EQ(TJsonValue::GetValuesDecoded(nullptr, u"Cell"), u"");
}

// "Field[" is 6 characters, so the missing number is reported at position 7, and the error carries
// the path as its text. A store whose path is bad does not take the value, so the test deletes it.
// Neither that store nor the empty path creates the "a" object. An empty value text is not valid
// JSON and also throws.
TEST(JsonPaths, MalformedIndexRaisesWithinTheElement) {
  TJsonValue v(js_object);
  for (const char16_t* path : {u"Field[]", u"Field[x]"}) {
    try {
      v.GetValues(path);
      FAIL() << "no error";
    } catch (const EJsonException& e) {
      EXPECT_EQ(e.Message(), u"Missing integer part in number at position 7");
      EXPECT_EQ(e.text(), path);
      EXPECT_EQ(e.errpos(), 7);
    }
  }
  auto* value = new TJsonValue(js_null);
  EXPECT_THROW((void)v.SetJsonValuesByName(u"a.Field[]", value), EJsonException);
  EXPECT_THROW((void)v.SetJsonValuesByName(u"", value), EVekError);
  EXPECT_EQ(v.JsonObject()->Count(), 0);  // nothing stored, nothing created
  delete value;
  EXPECT_THROW(v.SetValues(u"a", u""), EJsonException);
  EXPECT_EQ(v.JsonObject()->Count(), 0);
}

// A successful SetJsonValuesByName takes ownership of entry. An index equal to Count appends, so
// Crosswords grows to 3. On an empty tree, M[1,1] appends a row and then an element, so the 5 ends
// up at [0,0].
TEST(JsonPaths, IndexedStoresAppendAndReplace) {
  TJsonValue v(js_object);
  for (int i = 0; i < 3; ++i) {
    auto* entry = new TJsonValue(js_object);
    entry->SetValues(u"n", std::u16string(1, static_cast<char16_t>(u'0' + i)));
    ASSERT_TRUE(v.SetJsonValuesByName(u"Crosswords[" + std::u16string(1, u'0' + i) + u"]", entry));
  }
  EXPECT_EQ(v.GetJsonValuesByName(u"Crosswords")->JsonArray()->Count(), 3);
  EXPECT_EQ(v.GetValues(u"Crosswords[2].n"), u"2");
  v.SetValues(u"Crosswords[1].n", u"9");  // into the existing object
  EXPECT_EQ(v.GetValues(u"Crosswords[1].n"), u"9");
  EXPECT_EQ(v.GetJsonValuesByName(u"Crosswords")->JsonArray()->Count(), 3);

  v.SetValues(u"M[1,1]", u"5");  // rows are created and appended
  EXPECT_EQ(v.GetValues(u"M[0,0]"), u"5");
  v.SetValues(u"Num", u"1");
  v.SetValues(u"Num.x", u"2");  // a value that is not an object is replaced
  EXPECT_EQ(v.GetValues(u"Num.x"), u"2");
}

// Starting from [1,2]: index 7 is past the end and appends true; -1 inserts false at the front; 1
// replaces the old 1 with null. The result is [false,null,2,true]. CheckIndex keeps an in-range
// index and maps -1 to Count, here 4.
TEST(JsonValues, IndexedAccessByKind) {
  TJsonValue v;
  v.SetAsString(u"[1,2]");
  EXPECT_TRUE(v.SetJsonValues(7, new TJsonValue(js_true)));
  EXPECT_TRUE(v.SetJsonValues(-1, new TJsonValue(js_false)));
  EXPECT_TRUE(v.SetJsonValues(1, new TJsonValue(js_null)));
  const TJSonArray* a = v.JsonArray();
  ASSERT_EQ(a->Count(), 4);
  EXPECT_EQ(a->GetJsonValues(0)->JSonType(), js_false);
  EXPECT_EQ(a->GetJsonValues(1)->JSonType(), js_null);
  EXPECT_EQ(a->GetJsonValues(3)->JSonType(), js_true);
  EXPECT_EQ(a->GetJsonValues(4), nullptr);
  EXPECT_EQ(a->CheckIndex(2), 2);
  EXPECT_EQ(a->CheckIndex(-1), 4);

  // On an object an out-of-range index returns false without taking ownership, so keep still owns
  // the value. Index 0 replaces the value of member "a".
  TJsonValue o;
  o.SetAsString(u"{\"a\":1}");
  auto keep = std::make_unique<TJsonValue>(js_null);
  EXPECT_FALSE(o.SetJsonValues(1, keep.get()));  // not taken
  EXPECT_TRUE(o.SetJsonValues(0, keep.release()));
  EXPECT_EQ(o.GetValues(u"a"), u"null");

  // A string value has no elements: indexed access throws a plain EVekError rather than
  // EJsonException, while the by-name store and lookup return false or null.
  TJsonValue s;
  s.SetAsString(u"\"x\"");
  try {
    s.GetJsonValues(0);
    FAIL();
  } catch (const EJsonException&) {
    FAIL() << "a plain error is expected";
  } catch (const EVekError& e) {
    EXPECT_EQ(e.Message(), u"JsonValue does not support JsonValues property");
  }
  EXPECT_THROW((void)s.SetJsonValues(0, nullptr), EVekError);
  EXPECT_FALSE(s.SetJsonValuesByName(u"a", nullptr));
  EXPECT_EQ(s.GetJsonValuesByName(u"a"), nullptr);
}

// An empty row becomes an empty array. ExtractM2DI writes only where the JSON has values, so row 1
// of m keeps its zeros.
TEST(JsonMatrices, ConstructAndExtract) {
  TJSonArray a(TM2DI{{1, 2}, {}});
  ASSERT_EQ(a.Count(), 2);
  EXPECT_EQ(a.GetJsonValues(0)->JsonArray()->Count(), 2);
  EXPECT_EQ(a.GetJsonValues(1)->JsonArray()->Count(), 0);
  TM2DI m{{0, 0}, {0, 0}};
  a.ExtractM2DI(m);
  EXPECT_EQ(m, (TM2DI{{1, 2}, {0, 0}}));

  // Doubles are written in shortest form with a capital E for exponents. 123456789012345 is
  // written without one.
  TJsonValue d(TM2DD{{0.1, 1e20, -2.5, 1.5e-7, 123456789012345.0}, {0.0001}});
  EXPECT_EQ(d.GetJsonValues(0)->GetJsonValues(1)->Str(), u"1E20");
  EXPECT_EQ(d.GetJsonValues(0)->GetJsonValues(3)->Str(), u"1.5E-7");
  EXPECT_EQ(d.GetJsonValues(0)->GetJsonValues(4)->Str(), u"123456789012345");
  EXPECT_EQ(d.GetJsonValues(1)->GetJsonValues(0)->Str(), u"0.0001");
  // back's second row has two slots but the JSON row has one value, so the 7 is left alone.
  TM2DR back{{0, 0, 0, 0, 0}, {0, 7}};
  d.ExtractM2DR(back);
  EXPECT_EQ(back, (TM2DR{{0.1, 1e20, -2.5, 1.5e-7, 123456789012345.0}, {0.0001, 7}}));

  TJsonValue fractions;
  fractions.SetAsString(u"[[1.5]]");
  TM2DI one{{0}};
  // A fraction cannot go into an integer matrix and raises EVekError. An empty matrix is written
  // as an empty array.
  EXPECT_THROW(fractions.ExtractM2DI(one), EVekError);
  EXPECT_EQ(TJsonValue(TM2DI{}).AsString(), u"[\r\n\r\n]");
}

}  // namespace
