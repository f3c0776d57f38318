/*
 * Checks that the class registry knows only the utility classes, so XML naming a model class is
 * refused. It also checks that each model and JSON class reports its own name, duplicates to its
 * own dynamic type and opens its XML with a tag of that name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <utility>

#include "model_test_util.h"
#include "vek_json_array.h"
#include "vek_json_object.h"
#include "vek_json_value.h"

// Only TVekObj and TVekListObj are registered: data naming any other class is refused.
TEST(ClassRegistry, RefusesDataNamingAModelClass) {
  RegisterVekUtilsClasses();
  for (const char16_t* name : {u"TCell", u"TCrossWord", u"TPuzzle", u"TCrossWordList"}) {
    EXPECT_EQ(FindVekClass(name), nullptr) << Utf16ToUtf8(name);
  }
  TVekList list;
  EXPECT_THROW(list.SetXMLData(u"<TVekList><listitems count=\"1\"><TCell></TCell></listitems>"
                               u"</TVekList>"),
               EClassNotFound);
  EXPECT_EQ(list.Count(), 0);
}

TEST(ClassNames, EveryDescendantGivesItsOwnClass) {
  TPuzzle puzzle(TPuzzleSetup{u"", {}, false});
  TJsonValue value;
  TJsonObject object;
  TJSonArray array;
  TCell cell;
  TCrossWord word;
  const std::pair<const TVekObj*, std::u16string> objects[] = {
      {&puzzle, u"TPuzzle"},   {&value, u"TJsonValue"}, {&object, u"TJsonObject"},
      {&array, u"TJSonArray"}, {&cell, u"TCell"},       {&word, u"TCrossWord"}};
  for (const auto& [obj, name] : objects) {
    EXPECT_EQ(obj->ClassName(), name);
    // duplicate must build the object's own type, not a copy of its base.
    std::unique_ptr<TVekObj> copy(obj->duplicate());
    EXPECT_EQ(typeid(*copy), typeid(*obj)) << Utf16ToUtf8(name);
    EXPECT_EQ(obj->XMLData().substr(0, name.size() + 2), u"<" + name + u">");
  }
  TCrossWordList words;
  EXPECT_EQ(words.ClassName(), u"TCrossWordList");
  // duplicate returns a TVekList here, so the copy's real type is checked with dynamic_cast.
  std::unique_ptr<TVekList> copy(words.duplicate());
  EXPECT_NE(dynamic_cast<TCrossWordList*>(copy.get()), nullptr);
  EXPECT_EQ(words.XMLData().substr(0, 16), u"<TCrossWordList>");
}
