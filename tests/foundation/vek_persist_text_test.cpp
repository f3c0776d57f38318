/*
 * Tests the plain-text persistence of object lists. A fixture gives each test its own temporary
 * directory; tests save lists to files or to an in-memory text file, compare the exact bytes, then
 * load them into fresh lists. Saved text is a class line, a count line and each element's lines,
 * all ending in CRLF. Loading replaces both the elements and the element class. Bad input must
 * throw and leave no elements behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "persist_test_items.h"
#include "vek_error.h"
#include "vek_files.h"
#include "vek_utils.h"

namespace fs = std::filesystem;

namespace {

class TextFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestItems();
    // The test name and the process id keep the directories of different tests and parallel runs
    // apart, so TearDown's remove_all removes only this test's files.
    dir = fs::temp_directory_path() /
          ("nelvo-text-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // The persistence calls take UTF-16 paths, so the filesystem path is converted from its UTF-8
  // string.
  std::u16string Path(const std::string& name) const { return Utf8ToUtf16((dir / name).string()); }
  fs::path dir;
};

// Builds a heap list with element class TTestItem and one item per name; callers free the items
// with ClearAll.
TVekListObj* ItemsObj(std::initializer_list<std::u16string> names) {
  auto* obj = new TVekListObj;
  obj->SetElmClass(TTestItem::StaticClass());
  for (const auto& name : names) {
    obj->Add(new TTestItem(name));
  }
  return obj;
}

}  // namespace

TEST_F(TextFormTest, ThreePlainObjectsAreTwoLinesAndReloadAsNewObjects) {
  TVekListObj saved;
  for (int i = 0; i < 3; ++i) {
    saved.Add(new TVekObj);
  }
  saved.SaveToFile(Path("three.txt"));
  // Plain objects write no data of their own, so only the element class and the count appear.
  EXPECT_EQ(ReadFileBytes(Path("three.txt")), "TVekObj\r\n3\r\n");

  TVekListObj loaded;
  loaded.SetElmClass(TTestItem::StaticClass());
  loaded.Add(new TTestItem(u"old"));  // freed by the load
  // The element class comes from the file, so the TTestItem class set above is replaced by
  // TVekObj.
  loaded.LoadFromFile(Path("three.txt"));
  EXPECT_EQ(loaded.ElmClass(), TVekObj::StaticClass());
  ASSERT_EQ(loaded.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(dynamic_cast<TVekObj*>(loaded.GetItems(i))->ClassName(), u"TVekObj");
    EXPECT_NE(loaded.GetItems(i), saved.GetItems(i));
  }
  saved.ClearAll();
  loaded.ClearAll();
}

TEST_F(TextFormTest, NestedListObjectsRoundTripInWindows1252) {
  TVekListObj outer;
  outer.SetElmClass(TVekListObj::StaticClass());
  outer.Add(ItemsObj({u"caf\u00e9 \u20ac", u""}));
  outer.Add(ItemsObj({}));
  outer.SaveToFile(Path("nested.txt"));
  // In Windows-1252, é and € take one byte each. The empty name still writes an empty line, and
  // the empty inner list writes its count of 0.
  const std::string expected =
      "TVekListObj\r\n2\r\n"
      "TTestItem\r\n2\r\ncaf\xE9 \x80\r\n\r\n"
      "TTestItem\r\n0\r\n";
  EXPECT_EQ(ReadFileBytes(Path("nested.txt")), expected);

  TVekListObj loaded;
  loaded.LoadFromFile(Path("nested.txt"));
  ASSERT_EQ(loaded.Count(), 2);
  auto* first = dynamic_cast<TVekListObj*>(loaded.GetItems(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ElmClass(), TTestItem::StaticClass());
  ASSERT_EQ(first->Count(), 2);
  EXPECT_EQ(ItemName(*first, 0), u"caf\u00e9 \u20ac");
  EXPECT_EQ(ItemName(*first, 1), u"");
  loaded.SaveToFile(Path("again.txt"));
  // Saving the loaded tree gives byte-identical text, so the round trip loses nothing.
  EXPECT_EQ(ReadFileBytes(Path("again.txt")), expected);
  outer.ClearAll();
  loaded.ClearAll();
}

TEST_F(TextFormTest, TextOutsideWindows1252IsKeptAsUtf8WithAMark) {
  std::unique_ptr<TVekListObj> saved(ItemsObj({u"\u03A9 IJ"}));
  saved->SaveToFile(Path("greek.txt"));
  // Ω is outside Windows-1252, so the whole file becomes UTF-8 behind a byte-order mark.
  EXPECT_EQ(ReadFileBytes(Path("greek.txt")), "\xEF\xBB\xBFTTestItem\r\n1\r\n\xCE\xA9 IJ\r\n");
  TVekListObj loaded;
  loaded.LoadFromFile(Path("greek.txt"));
  EXPECT_EQ(ItemName(loaded, 0), u"\u03A9 IJ");
  saved->ClearAll();
  loaded.ClearAll();
}

TEST_F(TextFormTest, PlainListUsesTheGivenClassAndAcceptsAnyLineEnd) {
  // A plain list has no class line, so the class is passed in. Here a lone CR ends a line, giving
  // the empty second element, and "b" lies past the count of 2.
  WriteFileAtomic(Path("lf.txt"), "2\na\r\rb");
  TVekList list;
  EXPECT_TRUE(list.LoadFromFile(Path("lf.txt"), TTestItem::StaticClass()));
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(ItemName(list, 0), u"a");
  EXPECT_EQ(ItemName(list, 1), u"");
  EXPECT_TRUE(list.SaveToFile(Path("crlf.txt")));
  // Saving always writes CRLF, whatever line ends were read.
  EXPECT_EQ(ReadFileBytes(Path("crlf.txt")), "2\r\na\r\n\r\n");
  list.ClearAll();
}

TEST_F(TextFormTest, OnlyObjectsAreCountedAndWritten) {
  TVekList list;
  list.Add(new TTestItem(u"a"));
  // The null entry and the TVekList are neither counted nor written, so the count is 1.
  list.Add(nullptr);
  list.Add(new TVekList);
  TVekTextFile f;
  f.RewriteText();
  list.SaveToF(f);
  EXPECT_EQ(f.Text(), u"1\r\na\r\n");
  list.ClearAll();
}

TEST_F(TextFormTest, BadFilesRaiseErrorsAndAppendNothing) {
  struct {
    const char* name;
    std::string content;
  } const cases[] = {
      {"unknown class", "TNoSuchClass\r\n1\r\nx\r\n"},
      {"unregistered list class", "TVekList\r\n0\r\n"},
      {"count not a number", "TTestItem\r\nthree\r\n"},
      {"count missing", "TTestItem\r\n"},
      {"empty file", ""},
  };
  // The file is rewritten for each case; each case must throw an EVekError and leave the list
  // empty.
  for (const auto& c : cases) {
    WriteFileAtomic(Path("bad.txt"), c.content);
    TVekListObj obj;
    EXPECT_THROW(obj.LoadFromFile(Path("bad.txt")), EVekError) << c.name;
    EXPECT_EQ(obj.Count(), 0) << c.name;
  }
  TVekListObj obj;
  EXPECT_THROW(obj.LoadFromFile(Path("missing.txt")), EFileError);
  EXPECT_THROW(obj.SaveToFile(Path("no-dir/x.txt")), EFileError);
  TVekList list;
  EXPECT_THROW(list.LoadFromFile(Path("missing.txt"), TTestItem::StaticClass()), EFileError);
}

TEST_F(TextFormTest, AFailedSaveKeepsThePreviousFile) {
  WriteFileAtomic(Path("keep.txt"), "previous");
  TVekListObj obj;
  // TFailingItem makes the save throw partway through, and the file must keep its old contents.
  obj.Add(new TFailingItem);
  EXPECT_THROW(obj.SaveToFile(Path("keep.txt")), std::runtime_error);
  EXPECT_EQ(ReadFileBytes(Path("keep.txt")), "previous");
  obj.ClearAll();
}

TEST_F(TextFormTest, WithoutAListNothingIsReadOrWritten) {
  TVekListObj obj;
  // Without an inner list, both save and load return false and write nothing.
  delete obj.List();
  obj.SetList(nullptr);
  TVekTextFile f;
  f.RewriteText();
  EXPECT_FALSE(obj.SaveToF(f));
  EXPECT_EQ(f.Text(), u"");
  f.ResetText(u"TTestItem\r\n0\r\n");
  EXPECT_FALSE(obj.LoadFromF(f));
  TVekObj plain;
  // A plain TVekObj has no data, so both calls succeed.
  EXPECT_TRUE(plain.LoadFromF(f));
  EXPECT_TRUE(plain.SaveToF(f));
}

TEST_F(TextFormTest, DeeplyNestedListsRaiseInsteadOfExhaustingTheStack) {
  std::u16string text;
  // 300 levels of one-element lists must raise EReadError rather than recurse, and the outer list
  // keeps nothing.
  for (int depth = 0; depth < 300; ++depth) {
    text += u"TVekListObj\r\n1\r\n";
  }
  TVekTextFile f;
  f.ResetText(text);
  TVekListObj obj;
  EXPECT_THROW(obj.LoadFromF(f), EReadError);
  EXPECT_EQ(obj.Count(), 0);
}
