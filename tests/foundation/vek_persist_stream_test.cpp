/*
 * Tests the binary stream form of TVekListObj and TVekList through TVekMemoryStream, using the
 * test items. The cases cover the exact record layout, how strings are stored, round trips of
 * records written one after another, and that a load ends where the record's size says. They also
 * check errors for unknown classes, every truncation, damaged sizes and counts, and deep nesting.
 * Helpers build expected bytes by hand or save an object and take its bytes. The fixture registers
 * the item classes before each test, because loading finds classes by name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "persist_test_items.h"
#include "vek_error.h"
#include "vek_memory_stream.h"

namespace {

class StreamFormTest : public ::testing::Test {
 protected:
  // Loading looks element classes up by name, so they must be registered before any load.
  void SetUp() override { RegisterTestItems(); }
};

// Each value becomes one byte, so multi-byte fields are spelled lowest byte first.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int v : values) {
    bytes.push_back(static_cast<char>(v));
  }
  return bytes;
}

// The UTF-16LE bytes of an ASCII name.
std::string Utf16Le(const std::string& ascii) {
  std::string bytes;
  for (char c : ascii) {
    bytes += std::string{c, '\0'};
  }
  return bytes;
}

// cls must make TTestItem descendants; the caller owns the object returned.
TVekListObj* ItemsObj(TVekClassRef cls, std::initializer_list<std::u16string> names) {
  auto* obj = new TVekListObj;
  obj->SetElmClass(cls);
  for (const auto& name : names) {
    TVekObj* item = cls->Create();
    dynamic_cast<TTestItem*>(item)->Name = name;
    obj->Add(item);
  }
  return obj;
}

// The bytes of one object's stream form, from an empty stream.
std::string Saved(const TVekObj& obj) {
  TVekMemoryStream stream;
  obj.SaveToStream(stream);
  return stream.Bytes();
}

}  // namespace

// An 8-byte size counting itself (30), a 4-byte name length (7), the name in UTF-16LE (14 bytes)
// and a 4-byte count (0): 8 + 4 + 14 + 4 = 30.
TEST_F(StreamFormTest, EmptyListObjectIsA30ByteRecord) {
  TVekListObj obj;
  const std::string expected =
      Bytes({30, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0}) + Utf16Le("TVekObj") + Bytes({0, 0, 0, 0});
  EXPECT_EQ(Saved(obj), expected);
}

// A 4-byte count of UTF-16 units, then the units little-endian: é, then the surrogate pair D83D
// DE00, for a count of 3.
TEST_F(StreamFormTest, StreamStrings) {
  TVekMemoryStream stream;
  stream.WriteString(u"");
  EXPECT_EQ(stream.Bytes(), Bytes({0, 0, 0, 0}));
  stream.WriteString(u"\u00e9\U0001F600");
  EXPECT_EQ(stream.Bytes().substr(4), Bytes({3, 0, 0, 0, 0xE9, 0, 0x3D, 0xD8, 0x00, 0xDE}));
  stream.WriteInt32(-5);  // a length below 0 stands for the empty text
  stream.SetPosition(0);
  EXPECT_EQ(stream.ReadString(), u"");
  EXPECT_EQ(stream.ReadString(), u"\u00e9\U0001F600");
  EXPECT_EQ(stream.ReadString(), u"");
  EXPECT_EQ(stream.Position(), stream.Size());
}

// A length of 0x7FFFFFFF with one unit present, a length of 2 with one unit, and a stream shorter
// than the length field each raise EReadError.
TEST_F(StreamFormTest, DamagedStreamStringsRaiseWithoutHugeAllocations) {
  for (const std::string& bytes :
       {Bytes({0xFF, 0xFF, 0xFF, 0x7F, 'a', 0}), Bytes({2, 0, 0, 0, 'a', 0}), Bytes({1, 0})}) {
    TVekMemoryStream stream(bytes);
    EXPECT_THROW(stream.ReadString(), EReadError);
  }
}

// The base class has neither direction: saving raises "Not implemented", and loading raises as
// well.
TEST_F(StreamFormTest, PlainObjectHasNoStreamForm) {
  TVekObj obj;
  TVekMemoryStream stream;
  try {
    obj.SaveToStream(stream);
    FAIL();
  } catch (const EVekError& e) {
    EXPECT_EQ(e.Message(), u"Not implemented");
  }
  EXPECT_THROW(obj.LoadFromStream(stream), EVekError);
}

// Two records and a marker sit back to back, so each load must stop at its own record's end. The
// nested outer list is compared by saving it again.
TEST_F(StreamFormTest, ListObjectsRoundTripOneAfterAnother) {
  std::unique_ptr<TVekListObj> items(ItemsObj(TTestItem::StaticClass(), {u"caf\u00e9", u""}));
  TVekListObj outer;
  outer.SetElmClass(TVekListObj::StaticClass());
  outer.Add(ItemsObj(TTestItem::StaticClass(), {u"inner"}));
  TVekMemoryStream stream;
  items->SaveToStream(stream);
  outer.SaveToStream(stream);
  stream.WriteInt32(1234);

  stream.SetPosition(0);
  TVekListObj loadedItems;
  loadedItems.Add(new TTestItem(u"old"));  // freed by the load
  loadedItems.LoadFromStream(stream);
  TVekListObj loadedOuter;
  loadedOuter.LoadFromStream(stream);
  EXPECT_EQ(stream.ReadInt32(), 1234);

  EXPECT_EQ(loadedItems.ElmClass(), TTestItem::StaticClass());
  ASSERT_EQ(loadedItems.Count(), 2);
  EXPECT_EQ(ItemName(loadedItems, 0), u"caf\u00e9");
  EXPECT_EQ(ItemName(loadedItems, 1), u"");
  EXPECT_EQ(Saved(loadedOuter), Saved(outer));
  for (TVekListObj* o : {items.get(), &outer, &loadedItems, &loadedOuter}) {
    o->ClearAll();
  }
}

// Elements are stored under their class names and the null slot is skipped, so 2 come back; saving
// the loaded list gives the same bytes.
TEST_F(StreamFormTest, PlainListRoundTripsByClassNameWithNestedLists) {
  TVekList list;
  list.Add(ItemsObj(TTestItem::StaticClass(), {u"a"}));
  list.Add(nullptr);  // has no stream form: left out
  auto* nested = new TVekList;
  nested->Add(new TVekListObj);
  list.Add(nested);
  TVekMemoryStream stream;
  list.SaveToStream(stream);

  stream.SetPosition(0);
  TVekList loaded;
  loaded.LoadFromStream(stream, nullptr);
  EXPECT_EQ(stream.Position(), stream.Size());
  ASSERT_EQ(loaded.Count(), 2);
  auto* first = dynamic_cast<TVekListObj*>(loaded.Get(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ItemName(*first, 0), u"a");
  auto* nestedLoaded = dynamic_cast<TVekList*>(loaded.Get(1));
  ASSERT_NE(nestedLoaded, nullptr);
  ASSERT_EQ(nestedLoaded->Count(), 1);
  EXPECT_NE(dynamic_cast<TVekListObj*>(nestedLoaded->Get(0)), nullptr);

  TVekMemoryStream again;
  loaded.SaveToStream(again);
  EXPECT_EQ(again.Bytes(), stream.Bytes());
  list.ClearAll();
  loaded.ClearAll();
}

// The element is loaded as the given class TShortReader, though it was saved as a TTestItem; it
// reads the one name TTestItem wrote.
TEST_F(StreamFormTest, PlainListMakesElementsWithTheGivenClass) {
  TVekList list;
  list.Add(new TTestItem(u"x"));
  TVekMemoryStream stream;
  list.SaveToStream(stream);
  stream.SetPosition(0);
  TVekList loaded;
  loaded.LoadFromStream(stream, TShortReader::StaticClass());
  ASSERT_EQ(loaded.Count(), 1);
  EXPECT_EQ(dynamic_cast<TTestItem*>(loaded.Get(0))->ClassName(), u"TShortReader");
  EXPECT_EQ(ItemName(loaded, 0), u"x");
  list.ClearAll();
  loaded.ClearAll();
}

// After loading, the stream stands at recordSize, and the marker 77 is the next value.
TEST_F(StreamFormTest, RecordEndsWhereItsSizeSaysWhateverTheElementsRead) {
  std::unique_ptr<TVekListObj> obj(ItemsObj(TShortReader::StaticClass(), {u"one", u"two"}));
  TVekMemoryStream stream;
  obj->SaveToStream(stream);
  const int64_t recordSize = stream.Size();
  stream.WriteInt32(77);
  stream.SetPosition(0);
  TVekListObj loaded;
  // Each element leaves its second copy unread, so the second element reads the first's leftover.
  loaded.LoadFromStream(stream);
  EXPECT_EQ(stream.Position(), recordSize);
  EXPECT_EQ(stream.ReadInt32(), 77);
  ASSERT_EQ(loaded.Count(), 2);
  EXPECT_EQ(ItemName(loaded, 1), u"one");
  obj->ClearAll();
  loaded.ClearAll();
}

// The load raises yet moves to the record's end at 30, and the object keeps its element and
// element class. The list form, with a count of 1 and the name "TNo", appends nothing.
TEST_F(StreamFormTest, UnknownClassesRaiseAndAppendNothing) {
  // A record naming an unregistered element class, followed by a marker.
  const std::string record = Bytes({30, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0}) + Utf16Le("TNoSuch") +
                             Bytes({1, 0, 0, 0, 42, 0, 0, 0});
  TVekMemoryStream stream(record);
  TVekListObj obj;
  obj.Add(new TTestItem(u"kept"));
  EXPECT_THROW(obj.LoadFromStream(stream), EClassNotFound);
  EXPECT_EQ(stream.Position(), 30);
  EXPECT_EQ(stream.ReadInt32(), 42);
  EXPECT_EQ(obj.Count(), 1);
  EXPECT_EQ(obj.ElmClass(), TVekObj::StaticClass());

  TVekMemoryStream listStream(Bytes({1, 0, 0, 0, 3, 0, 0, 0}) + Utf16Le("TNo"));
  TVekList list;
  EXPECT_THROW(list.LoadFromStream(listStream, TTestItem::StaticClass()), EClassNotFound);
  EXPECT_EQ(list.Count(), 0);
  obj.ClearAll();
}

// Every prefix shorter than the full record, the empty one included, must raise EReadError.
TEST_F(StreamFormTest, EveryTruncationRaisesAReadError) {
  TVekListObj outer;
  outer.SetElmClass(TVekListObj::StaticClass());
  outer.Add(ItemsObj(TTestItem::StaticClass(), {u"ab", u"cd"}));
  const std::string full = Saved(outer);
  for (size_t length = 0; length < full.size(); ++length) {
    TVekMemoryStream stream(full.substr(0, length));
    TVekListObj loaded;
    EXPECT_THROW(loaded.LoadFromStream(stream), EReadError) << length;
    loaded.ClearAll();
  }
  outer.ClearAll();
}

// A size of 4 is smaller than the 8-byte size field itself.
TEST_F(StreamFormTest, DamagedRecordSizesAndCounts) {
  // A size below the size field itself would lead back into the record.
  TVekMemoryStream tooSmall(Bytes({4, 0, 0, 0, 0, 0, 0, 0}) + std::string(30, '\0'));
  TVekListObj obj;
  EXPECT_THROW(obj.LoadFromStream(tooSmall), EReadError);

  // A negative count reads no element.
  const std::string negative = Bytes({30, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0}) + Utf16Le("TVekObj") +
                               Bytes({0xFF, 0xFF, 0xFF, 0xFF});
  TVekMemoryStream stream(negative);
  obj.LoadFromStream(stream);
  EXPECT_EQ(obj.Count(), 0);

  // A huge count of plain objects stops at the first, which has no stream form.
  std::string huge = negative;
  // Byte 29 is the top byte of the count field at bytes 26..29, making the count 0x7FFFFFFF.
  huge[29] = '\x7F';
  TVekMemoryStream hugeStream(huge);
  EXPECT_THROW(obj.LoadFromStream(hugeStream), EVekError);
  EXPECT_EQ(obj.Count(), 0);
}

// 300 nested list objects; the load must raise EReadError, and the stream still ends up past the
// outer record.
TEST_F(StreamFormTest, DeeplyNestedRecordsRaiseInsteadOfExhaustingTheStack) {
  auto* outer = new TVekListObj;
  TVekListObj* current = outer;
  for (int depth = 0; depth < 300; ++depth) {
    current->SetElmClass(TVekListObj::StaticClass());
    auto* inner = new TVekListObj;
    current->Add(inner);
    current = inner;
  }
  const std::string bytes = Saved(*outer);
  outer->FreeAll();
  TVekMemoryStream stream(bytes);
  TVekListObj loaded;
  EXPECT_THROW(loaded.LoadFromStream(stream), EReadError);
  EXPECT_EQ(stream.Position(), stream.Size());
  loaded.ClearAll();
}
