/*
 * Tests the XML form of objects and lists. XMLData writes an element named for the class, with
 * CRLF after each tag. SetXMLData parses such text, looks up each element's class by name and
 * replaces the list's contents. Round trips must reproduce the same XML. Bad input must throw
 * without keeping any element for the part that failed.
 */
#include <gtest/gtest.h>

#include "persist_test_items.h"
#include "vek_error.h"

namespace {

class XmlFormTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterTestItems(); }
};

// Joins the expected lines, each ending in CRLF as XMLData writes them.
std::u16string Lines(std::initializer_list<std::u16string> lines) {
  std::u16string text;
  for (const auto& line : lines) {
    text += line + u"\r\n";
  }
  return text;
}

// Builds a heap list of TTestItem elements; callers free the items with ClearAll.
TVekListObj* ItemsObj(std::initializer_list<std::u16string> names) {
  auto* obj = new TVekListObj;
  obj->SetElmClass(TTestItem::StaticClass());
  for (const auto& name : names) {
    obj->Add(new TTestItem(name));
  }
  return obj;
}

}  // namespace

TEST_F(XmlFormTest, WrittenForms) {
  TVekObj plain;
  EXPECT_EQ(plain.XMLData(), Lines({u"<TVekObj>", u"</TVekObj>"}));

  TVekList empty;
  EXPECT_EQ(empty.XMLData(),
            Lines({u"<TVekList>", u"<listitems count=\"0\">", u"</listitems>", u"</TVekList>"}));

  TVekListObj two;
  two.Add(new TVekObj);
  two.Add(new TVekObj);
  // A list object writes its element class inside cl, then the TVekList form of its elements.
  EXPECT_EQ(two.XMLData(),
            Lines({u"<TVekListObj>", u"<cl>TVekObj</cl><TVekList>", u"<listitems count=\"2\">",
                   u"<TVekObj>", u"</TVekObj>", u"<TVekObj>", u"</TVekObj>", u"</listitems>",
                   u"</TVekList>", u"</TVekListObj>"}));
  two.ClearAll();
}

TEST_F(XmlFormTest, ListObjectReadsBackItsElementClassAndElements) {
  std::unique_ptr<TVekListObj> saved(ItemsObj({u"caf\u00e9", u"b"}));
  TVekListObj loaded;
  loaded.Add(new TTestItem(u"old"));  // freed by the load
  // The element class is read from cl, replacing the default TVekObj.
  loaded.SetXMLData(saved->XMLData());
  EXPECT_EQ(loaded.ElmClass(), TTestItem::StaticClass());
  ASSERT_EQ(loaded.Count(), 2);
  EXPECT_EQ(ItemName(loaded, 0), u"caf\u00e9");
  EXPECT_EQ(ItemName(loaded, 1), u"b");
  EXPECT_EQ(loaded.XMLData(), saved->XMLData());
  saved->ClearAll();
  loaded.ClearAll();
}

TEST_F(XmlFormTest, NestedListsRoundTripInTheirListForm) {
  TVekList list;
  list.Add(new TTestItem(u"a"));
  list.Add(ItemsObj({u"b"}));
  auto* nested = new TVekList;
  nested->Add(new TVekObj);
  nested->Add(new TVekList);
  list.Add(nested);
  list.Add(nullptr);  // has no XML form: left out
  const std::u16string xml = list.XMLData();
  // Only the three non-null elements are counted.
  EXPECT_NE(xml.find(u"<listitems count=\"3\">"), std::u16string::npos);

  TVekList loaded;
  loaded.SetXMLData(xml);
  ASSERT_EQ(loaded.Count(), 3);
  EXPECT_EQ(ItemName(loaded, 0), u"a");
  auto* obj = dynamic_cast<TVekListObj*>(loaded.Get(1));
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(ItemName(*obj, 0), u"b");
  auto* nestedLoaded = dynamic_cast<TVekList*>(loaded.Get(2));
  ASSERT_NE(nestedLoaded, nullptr);
  EXPECT_EQ(nestedLoaded->Count(), 2);
  // Writing the loaded list again gives the same text, so the list object and the plain list each
  // keep their own forms.
  EXPECT_EQ(loaded.XMLData(), xml);
  list.ClearAll();
  loaded.ClearAll();
}

TEST_F(XmlFormTest, ClassAttributeNamesTheClassAndCountOnlySizesTheList) {
  TVekList list;
  // The class attribute names the class of a generic item element. The childless TTestItem gives
  // an empty name. The huge count does not preallocate, because Capacity stays at 16 or below.
  list.SetXMLData(
      u"<?xml version=\"1.0\"?><TVekList><listitems count=\"2000000000\">"
      u"<item class=\"TTestItem\"><name>x</name></item><TTestItem/>"
      u"</listitems></TVekList>");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(ItemName(list, 0), u"x");
  EXPECT_EQ(ItemName(list, 1), u"");
  EXPECT_LE(list.Capacity(), 16);
  list.SetXMLData(u"<TVekList/>");  // no child nodes: the list stays as it is
  EXPECT_EQ(list.Count(), 2);
  list.ClearAll();
}

TEST_F(XmlFormTest, BadXmlRaisesAndAppendsNothingForIt) {
  struct {
    const char* name;
    std::u16string xml;
  } const cases[] = {
      {"malformed", u"<TVekList><listitems count=\"1\"></TVekList>"},
      {"not XML", u"listitems"},
      {"empty text", u""},
      {"unknown class", u"<TVekList><listitems count=\"1\"><TNoSuch/></listitems></TVekList>"},
      {"unregistered class attribute",
       u"<TVekList><listitems count=\"1\"><TVekObj class=\"TNoSuch\"/></listitems></TVekList>"},
      {"missing listitems", u"<TVekList><items/></TVekList>"},
      {"missing count", u"<TVekList><listitems><TVekObj/></listitems></TVekList>"},
      {"negative count", u"<TVekList><listitems count=\"-1\"/></TVekList>"},
  };
  // Each case must raise an EVekError and append no element.
  for (const auto& c : cases) {
    TVekList list;
    EXPECT_THROW(list.SetXMLData(c.xml), EVekError) << c.name;
    EXPECT_EQ(list.Count(), 0) << c.name;
  }
  TVekList list;
  // The first element is read before the unknown second one throws, so one element stays in the
  // list.
  EXPECT_THROW(list.SetXMLData(u"<TVekList><listitems count=\"2\"><TTestItem/><TNoSuch/>"
                               u"</listitems></TVekList>"),
               EClassNotFound);
  EXPECT_EQ(list.Count(), 1);
  list.ClearAll();

  TVekListObj obj;
  EXPECT_THROW(obj.SetXMLData(u"<TVekListObj><cl>TNoSuch</cl><TVekList/></TVekListObj>"),
               EClassNotFound);
  // A failed class lookup leaves the element class at TVekObj.
  EXPECT_EQ(obj.ElmClass(), TVekObj::StaticClass());
  // Truncated text fails in the XML parser itself.
  EXPECT_THROW(obj.SetXMLData(u"<TVekListObj><cl>TVekObj</cl"), EXmlError);
}

TEST_F(XmlFormTest, DeeplyNestedListsRaiseInsteadOfExhaustingTheStack) {
  std::u16string xml;
  for (int depth = 0; depth < 300; ++depth) {
    // 300 nested one-element lists must raise EReadError instead of recursing that deep.
    xml += u"<TVekList><listitems count=\"1\">";
  }
  for (int depth = 0; depth < 300; ++depth) {
    xml += u"</listitems></TVekList>";
  }
  TVekList list;
  EXPECT_THROW(list.SetXMLData(xml), EReadError);
  list.ClearAll();
}
