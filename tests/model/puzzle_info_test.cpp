// Title, author, copyright and notes: carried from an ipuz file through the layout and puzzle
// files and back into ipuz; files without them stay as they were.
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

// The example layout holds none of the four texts, so loading it gives an empty info, and saving
// it again gives back its bytes.
const std::u16string kExample =
    Utf8ToUtf16(std::string(NELVO_SOURCE_DIR) + "/examples/arrow-08x07.plo");

// Each text has something the writer must escape or encode: an ampersand and angle brackets,
// double quotes, a non-ASCII sign and a line break.
const TPuzzleInfo kInfo{u"Tom & <Jerry>", u"A. Maker \"AM\"", u"\u00a9 2026",
                        u"Two lines:\nhave fun"};

// Turns the puzzle's layout JSON into UTF-8 text, so tests can search what would be written or
// compare it before and after a load; the unique_ptr owns the value AsJson returns.
std::string Document(const TPuzzle& puzzle) {
  std::unique_ptr<TJsonValue> v(puzzle.AsJson());
  return ToUtf8(v->AsString());
}

TEST(PuzzleInfo, KeptByLayoutAndPuzzleFilesAfterTheGrid) {
  TempDir dir;
  TestPuzzle t;
  t.Puzzle.LoadFromFile(kExample);
  t.Puzzle.SetInfo(kInfo);
  t.Puzzle.SaveToFile(dir.File("a.plo"));
  const std::string text = ReadFileBytes(dir.File("a.plo"));
  EXPECT_NE(text.find("\t],\r\n\t\"Title\" : \"Tom & <Jerry>\",\r\n"
                      "\t\"Author\" : \"A. Maker \\\"AM\\\"\",\r\n"
                      "\t\"Copyright\" : \"\xC2\xA9 2026\",\r\n"
                      "\t\"Notes\" : \"Two lines:\\nhave fun\"\r\n}"),
            std::string::npos)
      << text.substr(text.size() - 200);
  t.Puzzle.SavePuzzleToFile(dir.File("a.pzl"));
  // Each of the .plo and .pzl files must give the info back, whether it is read as a whole file or
  // as a layout only.
  for (const char* name : {"a.plo", "a.pzl"}) {
    SCOPED_TRACE(name);
    TestPuzzle loaded;
    loaded.Puzzle.LoadFromFile(dir.File(name));
    EXPECT_EQ(loaded.Puzzle.Info(), kInfo);
    loaded.Puzzle.LoadLayoutFromFile(dir.File(name));
    EXPECT_EQ(loaded.Puzzle.Info(), kInfo);
  }
  // Only the texts there are; a file without them gives none, and is written as it was read.
  t.Puzzle.SetInfo({.Author = u"Me"});
  // With only Author set, Author alone follows the grid and, being last, has no trailing comma.
  EXPECT_NE(Document(t.Puzzle).find("\t],\r\n\t\"Author\" : \"Me\"\r\n}"), std::string::npos);
  t.Puzzle.LoadFromFile(kExample);
  EXPECT_EQ(t.Puzzle.Info(), TPuzzleInfo{});
  t.Puzzle.SaveToFile(dir.File("b.plo"));
  EXPECT_EQ(ReadFileBytes(dir.File("b.plo")), ReadFileBytes(kExample));
}

// The ipuz text is read into one puzzle, that puzzle's layout JSON is loaded into another, and the
// second is written to ipuz with its own info; equal text means nothing was lost or changed on the
// way.
TEST(PuzzleInfo, IpuzThroughALayoutAndBack) {
  TestPuzzle source;
  source.Puzzle.LoadFromFile(kExample);
  const std::string ipuz = IpuzText(source.Puzzle, kInfo);
  TestPuzzle imported;
  ReadIpuz(imported.Puzzle, ipuz);
  EXPECT_EQ(imported.Puzzle.Info(), kInfo);
  std::unique_ptr<TJsonValue> layout(imported.Puzzle.AsJson());
  TestPuzzle reloaded;
  reloaded.Puzzle.SetAsJson(layout.get());
  EXPECT_EQ(IpuzText(reloaded.Puzzle, reloaded.Puzzle.Info()), ipuz);
}

TEST(PuzzleInfo, AMemberThatIsNoTextIsRefused) {
  TestPuzzle t;
  t.Puzzle.LoadFromFile(kExample);
  std::unique_ptr<TJsonValue> document(t.Puzzle.AsJson());
  // The value is the JSON number 7, not a string, so the load must fail.
  document->SetValues(u"Title", u"7");
  TestPuzzle other;
  other.Puzzle.SetInfo({.Title = u"Kept"});
  // Saved before the failing load and compared after the catch, so a refused document must leave
  // the title and the rest of the puzzle unchanged.
  const std::string before = Document(other.Puzzle);
  try {
    other.Puzzle.SetAsJson(document.get());
    ADD_FAILURE() << "accepted";
  } catch (const EVekError& e) {
    EXPECT_STREQ(e.what(), "The member \"Title\" is not a text");
  }
  EXPECT_EQ(Document(other.Puzzle), before);
}

}  // namespace
