// The puzzle's language: kept by layout, puzzle and ipuz files when it is Dutch, absent (and the
// files as they were) when it is English.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model_test_util.h"
#include "nelvo_ipuz.h"
#include "vek_error.h"
#include "vek_files.h"
#include "vek_json.h"
#include "vek_utils.h"

namespace {

// The example has no Language member, so it reads as English.
const std::u16string kExample =
    Utf8ToUtf16(std::string(NELVO_SOURCE_DIR) + "/examples/arrow-08x07.plo");

// LanguageOfCode ignores case and a region after a hyphen or underscore, and gives no language for
// other languages, an empty code, a hyphen with nothing after it, or a three-letter code.
TEST(PuzzleLanguage, CodesInAnyCaseAndWithARegion) {
  struct Row {
    std::u16string Code;
    std::optional<TLanguage> Language;
  };
  const Row rows[] = {
      {u"nl", TLanguage::Dutch},   {u"NL", TLanguage::Dutch},      {u"nl-BE", TLanguage::Dutch},
      {u"en", TLanguage::English}, {u"en_US", TLanguage::English}, {u"fr", std::nullopt},
      {u"", std::nullopt},         {u"nl-", std::nullopt},         {u"nld", std::nullopt}};
  for (const Row& row : rows) {
    EXPECT_EQ(LanguageOfCode(row.Code), row.Language) << ToUtf8(row.Code);
  }
}

TEST(PuzzleLanguage, DutchIsKeptByLayoutAndPuzzleFilesEnglishIsNotWritten) {
  TempDir dir;
  TestPuzzle t;
  t.Puzzle.LoadFromFile(kExample);
  EXPECT_EQ(t.Puzzle.Language(), TLanguage::English);  // a file without the member
  t.Puzzle.SaveToFile(dir.File("en.plo"));
  // English is not written as a member, so saving the loaded example reproduces its bytes exactly.
  EXPECT_EQ(ReadFileBytes(dir.File("en.plo")), ReadFileBytes(kExample));

  t.Puzzle.SetLanguage(TLanguage::Dutch);
  t.Puzzle.SaveToFile(dir.File("nl.plo"));
  const std::string text = ReadFileBytes(dir.File("nl.plo"));
  // Dutch is written as the code nl, as the last member after the grid, with CR LF line ends and a
  // final line break.
  EXPECT_TRUE(text.ends_with("\t],\r\n\t\"Language\" : \"nl\"\r\n}\r\n"))
      << text.substr(text.size() - 60);
  t.Puzzle.SavePuzzleToFile(dir.File("nl.pzl"));
  for (const char* name : {"nl.plo", "nl.pzl"}) {
    TestPuzzle loaded;
    // Read as a layout only, both the .plo and the .pzl file give Dutch back.
    loaded.Puzzle.LoadLayoutFromFile(dir.File(name));
    EXPECT_EQ(loaded.Puzzle.Language(), TLanguage::Dutch) << name;
  }
  // Loading a file without the member makes the puzzle English again.
  t.Puzzle.LoadFromFile(kExample);
  EXPECT_EQ(t.Puzzle.Language(), TLanguage::English);
}

TEST(PuzzleLanguage, AnUnknownLanguageIsRefusedAndTheGridKept) {
  TestPuzzle t;
  t.Puzzle.LoadFromFile(kExample);
  std::unique_ptr<TJsonValue> document(t.Puzzle.AsJson());
  TestPuzzle other;
  other.Puzzle.SetLanguage(TLanguage::Dutch);
  for (const char16_t* value : {u"\"fr\"", u"1"}) {
    // The Language member is set first to the string fr and then to the number 1, and both are
    // refused with the same message.
    document->SetValues(u"Language", value);
    try {
      other.Puzzle.SetAsJson(document.get());
      ADD_FAILURE() << "accepted " << ToUtf8(value);
    } catch (const EVekError& e) {
      EXPECT_STREQ(e.what(), "The member \"Language\" is not \"en\" or \"nl\"");
    }
    EXPECT_EQ(other.Puzzle.FieldWidth(), 8);
    // The Dutch set before the load must survive each refused document and not fall back to
    // English.
    EXPECT_EQ(other.Puzzle.Language(), TLanguage::Dutch);
  }
}

TEST(PuzzleLanguage, IpuzNamesADutchPuzzlesLanguage) {
  TestPuzzle source;
  source.Puzzle.LoadFromFile(kExample);
  const std::string english = IpuzText(source.Puzzle);
  // An English puzzle's ipuz text has no language key at all.
  EXPECT_EQ(english.find("\"language\""), std::string::npos);
  source.Puzzle.SetLanguage(TLanguage::Dutch);
  const std::string dutch = IpuzText(source.Puzzle);
  // Dutch adds a language key indented by two spaces with a comma after it, so other keys follow
  // it.
  EXPECT_NE(dutch.find("  \"language\": \"nl\",\n"), std::string::npos) << dutch.substr(0, 300);

  TestPuzzle read;
  ReadIpuz(read.Puzzle, dutch);
  EXPECT_EQ(read.Puzzle.Language(), TLanguage::Dutch);
  // Reading the Dutch ipuz and writing it again gives identical text.
  EXPECT_EQ(IpuzText(read.Puzzle), dutch);
  // Reading English text into the puzzle, which is now Dutch, makes it English, so an absent key
  // resets the language rather than keeping the old one.
  ReadIpuz(read.Puzzle, english);
  EXPECT_EQ(read.Puzzle.Language(), TLanguage::English);
  // Another program's language code: its region is ignored, a language unknown here is English.
  std::string text = dutch;
  // The 4 is the length of "nl" with its quotes, and the 7 on the next replace is the length of
  // "nl-BE".
  text.replace(text.find("\"nl\""), 4, "\"nl-BE\"");
  ReadIpuz(read.Puzzle, text);
  EXPECT_EQ(read.Puzzle.Language(), TLanguage::Dutch);
  text.replace(text.find("\"nl-BE\""), 7, "\"de\"");
  ReadIpuz(read.Puzzle, text);
  EXPECT_EQ(read.Puzzle.Language(), TLanguage::English);
}

}  // namespace
