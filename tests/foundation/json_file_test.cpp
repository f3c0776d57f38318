#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "vek_files.h"
#include "vek_json.h"
#include "vek_utils.h"

namespace {

class JsonFile : public testing::Test {
 protected:
  void SetUp() override {
    FDir =
        std::filesystem::path(testing::TempDir()) /
        ("json_file_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(FDir);
  }
  void TearDown() override { std::filesystem::remove_all(FDir); }
  std::u16string Path(const char* name) const { return Utf8ToUtf16((FDir / name).string()); }

  std::filesystem::path FDir;
};

TEST_F(JsonFile, SavesWithByteOrderMarkAndCrLfAfterEveryLine) {
  TJsonValue v;
  v.SetAsString(u"{\"a\":\"\u00e9\",\"b\":[]}");
  v.SaveToFile(Path("a.json"));
  EXPECT_EQ(ReadFileBytes(Path("a.json")),
            "\xEF\xBB\xBF{\r\n\t\"a\" : \"\xC3\xA9\",\r\n\t\"b\" : [\r\n\r\n\t]\r\n}\r\n");

  TJsonValue back;
  back.LoadFromFile(Path("a.json"));
  EXPECT_EQ(back.AsString(), v.AsString());
}

TEST_F(JsonFile, LoadsAnyLineBreaksAndCountsPositionsWithCrLf) {
  WriteFileAtomic(Path("lf.json"), "[1,\n2]");
  TJsonValue v;
  v.LoadFromFile(Path("lf.json"));
  EXPECT_EQ(v.JsonArray()->Count(), 2);

  WriteFileAtomic(Path("bad.json"), "\xEF\xBB\xBF[1,\n2 3]");
  try {
    v.LoadFromFile(Path("bad.json"));
    FAIL();
  } catch (const EJsonException& e) {
    EXPECT_EQ(e.Message(), u"Missing , or ] at position 8");
    EXPECT_EQ(e.text(), u"[1,\r\n2 3]\r\n");
  }
  EXPECT_EQ(v.JsonArray(), nullptr);
}

// Every kind of line end, next to each other and at both ends of the text, becomes CR LF; the
// text the reader saw comes back with its error.
TEST_F(JsonFile, EveryLineEndIsReadAsCrLf) {
  const struct {
    std::string Bytes;
    std::u16string Text;
  } cases[] = {{"x", u"x\r\n"},
               {"x\r", u"x\r\n"},
               {"x\n", u"x\r\n"},
               {"x\r\n", u"x\r\n"},
               {"x\n\r", u"x\r\n\r\n"},
               {"x\r\r\n\n", u"x\r\n\r\n\r\n"},
               {"\nx\r\ny\rz", u"\r\nx\r\ny\r\nz\r\n"},
               {"\xEF\xBB\xBF\xC3\xA9\n\xF0\x9F\x98\x80", u"\u00e9\r\n\U0001F600\r\n"},
               {"\r", u"\r\n"}};
  for (const auto& c : cases) {
    TJsonValue v;
    try {
      v.LoadFromBytes(c.Bytes);
      ADD_FAILURE() << "read: " << testing::PrintToString(c.Bytes);
    } catch (const EJsonException& e) {
      EXPECT_EQ(e.text(), c.Text) << testing::PrintToString(c.Bytes);
    }
  }
}

// A file is decoded piece by piece as it is read: letters of two and four bytes and broken
// sequences fall across the pieces' borders at every offset, and a run without ASCII is longer
// than a piece. The text must be the one decoding all the bytes at once gives.
TEST_F(JsonFile, ReadsLongFilesAsTheirBytesRead) {
  std::string unit = "a\xC3\xA9\xF0\x9F\x98\x80\xFF\xE2\x82" "b";  // 11 bytes
  std::string content;
  for (int i = 0; i < 20000; ++i) {
    content += unit;
  }
  for (int i = 0; i < 40000; ++i) {
    content += "\xC3\xA9";
  }
  content += "\xE2\x82";  // broken at the very end of the string
  for (const std::string& start : {std::string("\xEF\xBB\xBF"), std::string()}) {
    const std::string bytes = start + "[\"" + content + "\"]\n";
    WriteFileAtomic(Path("long.json"), bytes);
    TJsonValue fromFile;
    fromFile.LoadFromFile(Path("long.json"));
    TJsonValue fromBytes;
    fromBytes.LoadFromBytes(bytes);
    ASSERT_NE(fromFile.JsonArray(), nullptr);
    EXPECT_EQ(fromFile.JsonArray()->GetJsonValues(0)->Str(),
              fromBytes.JsonArray()->GetJsonValues(0)->Str());
    EXPECT_EQ(fromFile.JsonArray()->GetJsonValues(0)->Str().size(), 20000u * 8 + 40000 + 2);
  }
}

TEST_F(JsonFile, MissingFileRaisesAndChangesNothing) {
  TJsonValue v;
  v.SetAsString(u"[1]");
  const std::u16string name = Path("none.plo");
  try {
    v.LoadFromFile(name);
    FAIL();
  } catch (const EVekError& e) {
    EXPECT_EQ(e.Message(), u"File does not exist: '" + name + u"'");
  }
  EXPECT_EQ(v.JsonArray()->Count(), 1);
}

}  // namespace
