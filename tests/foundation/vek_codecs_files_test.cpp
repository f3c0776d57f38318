#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "vek_error.h"
#include "vek_files.h"
#include "vek_utils.h"

namespace fs = std::filesystem;

TEST(Cp1252, EveryByteRoundTrips) {
  std::string all;
  for (int b = 0; b < 256; ++b) {
    all.push_back(static_cast<char>(b));
  }
  std::u16string text = DecodeCp1252(all);
  EXPECT_EQ(text[0x80], u'\u20AC');
  EXPECT_EQ(text[0x9F], u'\u0178');
  EXPECT_EQ(text[0x81], u'\u0081');  // an undefined byte keeps its value
  EXPECT_EQ(text[0xE9], u'\u00E9');
  bool ok = false;
  EXPECT_EQ(EncodeCp1252(text, &ok), all);
  EXPECT_TRUE(ok);
}

TEST(Cp1252, ACharacterOutsideIsReported) {
  bool ok = true;
  EXPECT_EQ(EncodeCp1252(u"a\u03A9b", &ok), "a?b");
  EXPECT_FALSE(ok);
}

TEST(Utf8, RoundTripAndInvalidBytes) {
  const std::u16string text = u"IJ \u00e9\u20ac \U0001F600";
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(text)), text);
  EXPECT_TRUE(IsValidUtf8(Utf16ToUtf8(text)));
  struct {
    const char* name;
    std::string bytes;
    std::u16string text;
  } const invalid[] = {
      {"lone continuation", "a\x80z", u"a\uFFFDz"},
      {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"truncated sequence", "\xE2\x82", u"\uFFFD\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  // Long runs of ASCII are taken eight bytes at a time: the same bytes between them, at every
  // offset from a block's start, and decoded into a buffer that held a longer text.
  const std::string pad = "abcdefghijklmnopq";
  std::u16string reused(200, u'#');
  for (const auto& c : invalid) {
    EXPECT_EQ(Utf8ToUtf16(c.bytes), c.text) << c.name;
    EXPECT_FALSE(IsValidUtf8(c.bytes)) << c.name;
    for (size_t lead = 0; lead < 9; ++lead) {
      const std::string bytes = pad.substr(0, lead) + c.bytes + pad;
      Utf8ToUtf16(bytes, reused);
      EXPECT_EQ(reused, Utf8ToUtf16(pad.substr(0, lead)) + c.text + Utf8ToUtf16(pad)) << c.name;
      EXPECT_FALSE(IsValidUtf8(bytes)) << c.name;
      EXPECT_EQ(InvalidUtf8Offset(bytes), lead + InvalidUtf8Offset(c.bytes)) << c.name;
    }
  }
  EXPECT_EQ(Utf8ToUtf16(pad + Utf16ToUtf8(text) + pad), Utf8ToUtf16(pad) + text + Utf8ToUtf16(pad));
  // A lone surrogate has no UTF-8 form: it is written as U+FFFD, never as invalid bytes.
  for (const std::u16string lone : {u"a\xD800z", u"a\xDC00z", u"a\xDBFF", u"\xDC00\xD800"}) {
    const std::string bytes = Utf16ToUtf8(lone);
    EXPECT_TRUE(IsValidUtf8(bytes));
    EXPECT_EQ(Utf8ToUtf16(bytes).find_first_of(u"\xD800\xDC00\xDBFF"), std::u16string::npos);
  }
  EXPECT_EQ(Utf16ToUtf8(u"a\xD800z"), "a\xEF\xBF\xBDz");
}

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("nelvo-files-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::u16string Path(const std::string& name) const { return Utf8ToUtf16((dir / name).string()); }
  fs::path dir;
};

TEST_F(FilesTest, WriteAtomicReplacesTheFileAndLeavesNoTemporary) {
  const std::u16string path = Path("w\xC3\xA9.txt");
  EXPECT_FALSE(FileExists(path));
  WriteFileAtomic(path, std::string("first\0x", 7));
  WriteFileAtomic(path, "second");
  EXPECT_TRUE(FileExists(path));
  EXPECT_EQ(ReadFileBytes(path), "second");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A save keeps what the user had: the file's permissions, and a link stays a link to the file
// it names, which gets the new content.
TEST_F(FilesTest, WriteAtomicKeepsPermissionsAndLinks) {
  const std::u16string real = Path("real.plo");
  WriteFileAtomic(real, "old");
  fs::permissions(dir / "real.plo", fs::perms::owner_read | fs::perms::owner_write |
                                        fs::perms::group_read);
  fs::create_symlink("real.plo", dir / "link.plo");

  WriteFileAtomic(Path("link.plo"), "new");
  EXPECT_TRUE(fs::is_symlink(dir / "link.plo"));
  EXPECT_EQ(ReadFileBytes(real), "new");
  EXPECT_EQ(fs::status(dir / "real.plo").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(FilesTest, WriteAtomicMakesNewFilesAsTheUmaskSays) {
  const mode_t old = ::umask(027);
  WriteFileAtomic(Path("new.plo"), "x");
  ::umask(old);
  struct stat st {};
  ASSERT_EQ(::stat((dir / "new.plo").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// The temporary file's name must not push a name that the system allows over its limit.
TEST_F(FilesTest, WriteAtomicSavesUnderTheLongestName) {
  const std::string longest(NAME_MAX - 4, 'n');
  WriteFileAtomic(Path(longest + ".plo"), "x");
  EXPECT_EQ(ReadFileBytes(Path(longest + ".plo")), "x");
}

TEST_F(FilesTest, WriteAtomicErrorsNameTheFiles) {
  try {
    WriteFileAtomic(Path("no-such-dir/f.plo"), "x");
    FAIL() << "no error";
  } catch (const EFileError& e) {
    const std::string message = e.what();
    EXPECT_EQ(message, "Cannot write file \"" + (dir / "no-such-dir/f.plo").string() +
                           "\". No such file or directory");
  }
  fs::create_directory(dir / "folder.plo");
  try {
    WriteFileAtomic(Path("folder.plo"), "x");
    FAIL() << "no error";
  } catch (const EFileError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot write file \"" + (dir / "folder.plo").string() + "\". Is a directory");
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// Only a regular file is replaced; a save of two files that fails on the second leaves the
// first as it was.
TEST_F(FilesTest, WriteAtomicReplacesOnlyRegularFilesAndSavesAllOrNothing) {
  ASSERT_EQ(::mkfifo((dir / "pipe.plo").c_str(), 0644), 0);
  fs::create_symlink("pipe.plo", dir / "pipe-link.plo");
  for (const char* name : {"pipe.plo", "pipe-link.plo"}) {
    try {
      WriteFileAtomic(Path(name), "x");
      ADD_FAILURE() << name << " written";
    } catch (const EFileError& e) {
      EXPECT_NE(std::string(e.what()).find("It is a FIFO (named pipe), not a regular file"),
                std::string::npos);
    }
  }
  EXPECT_TRUE(fs::is_fifo(dir / "pipe.plo"));

  WriteFileAtomic(Path("a.plo"), "old");
  fs::create_symlink("missing/b", dir / "b.plo");
  EXPECT_THROW(WriteFilesAtomic({{Path("a.plo"), "new"}, {Path("b.plo"), "new"}}), EFileError);
  EXPECT_EQ(ReadFileBytes(Path("a.plo")), "old");
  WriteFilesAtomic({{Path("a.plo"), "new"}, {Path("c.plo"), "new"}});
  EXPECT_EQ(ReadFileBytes(Path("a.plo")), "new");
  EXPECT_EQ(ReadFileBytes(Path("c.plo")), "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 5);
}

// Linux allows any bytes but '/' and NUL in a name: a path that is not UTF-8 comes through the
// 16-bit text unchanged, its invalid bytes as U+DC80..U+DCFF.
TEST(NativePaths, EveryNameRoundTrips) {
  const std::string names[] = {"plain/caf\xC3\xA9.plo", "latin1/caf\xE9.plo", "\xFF\x80\xC0",
                               "surrogate-\xED\xB2\x80", "cut-\xE2\x82", "\xF0\x9F\x99\x82"};
  for (const std::string& name : names) {
    EXPECT_EQ(PathToNative(PathFromNative(name)), name) << name;
  }
  EXPECT_EQ(PathFromNative("caf\xC3\xA9"), u"caf\u00e9");
  EXPECT_EQ(PathFromNative("caf\xE9"), u"caf\xDCE9");
}

TEST_F(FilesTest, FailuresRaiseFileErrors) {
  EXPECT_THROW(ReadFileBytes(Path("missing")), EFileError);
  EXPECT_THROW(WriteFileAtomic(Path("no-such-dir/f.txt"), "x"), EFileError);
  EXPECT_FALSE(FileExists(Path("")));  // a folder is not a file
}
