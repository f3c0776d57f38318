// Inputs made to hurt: nesting that would take gigabytes, files of the wrong kind where a file
// is named, values that are almost right. Each is refused with one line that says what is
// wrong, within bounded memory, or read as well as it can be.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

const std::string kLayout =
    (std::filesystem::path(NELVO_TEST_DATA) / "render" / "filled_8x7.plo").string();

using CliHostileInput = CliTest;

// Under the sanitizers' memory bound a reader that kept a frame per level would be killed long
// before it reached the end of these files (8 MB of "[" once took 400 MB).
TEST_F(CliHostileInput, DeepNestingIsRefusedWithinBoundedMemory) {
  const std::string brackets(8 << 20, '[');
  const CliEnvironment bounded{.Unset = {"ASAN_OPTIONS"},
                               .Set = {"ASAN_OPTIONS=detect_leaks=1:hard_rss_limit_mb=250"}};
  const struct {
    std::vector<std::string> Args;
    std::string Err;
  } cases[] = {
      {{"import", Write("deep.ipuz", brackets), Path("o.plo")},
       "error: The ipuz file nests lists and objects more than 64 deep\n"},
      {{"export", Write("deep2.ipuz", "{\"x\": " + brackets), Path("o.ipuz")},
       "error: The ipuz file nests lists and objects more than 64 deep\n"},
      {{"puzzle", Write("deep.plo", brackets), Path("o.pzl")},
       "error: Json object too deeply nested\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args[1]);
    const CliRun r = RunCli(c.Args, bounded);
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_EQ(r.Err, c.Err);
  }
}

TEST_F(CliHostileInput, MessagesSayWhatIsWrong) {
  const std::string words = Write("w.cwl", "a,ab\r\n");
  ASSERT_EQ(::mkfifo(Path("fifo.scores").c_str(), 0644), 0);
  const std::string noWidth = Write("no-width.plo", "{\"FieldHeight\" : 2}");
  const struct {
    std::vector<std::string> Args;
    std::string Err;
  } cases[] = {
      {{"fill", kLayout, words, Path("o.plo"), "--scores", Path("fifo.scores")},
       "scores file is not a regular file: '" + Path("fifo.scores") + "'"},
      {{"histogram", words, "--scores", FDir.string()},
       "scores file is not a regular file: '" + FDir.string() + "'"},
      {{"generate", "8x8", words, Path("o.plo"), "--keep", Write("empty.plo", "")},
       "the layout file is empty: '" + Path("empty.plo") + "'"},
      {{"puzzle", Write("bom.plo", "\xEF\xBB\xBF\r\n"), Path("o.pzl")},
       "the layout file is empty: '" + Path("bom.plo") + "'"},
      {{"puzzle", noWidth, Path("o.pzl")},
       "'' is not a valid integer value (member \"FieldWidth\")"},
      {{"fill", kLayout, words, Path("o.plo"), "--\x1B[31mred\n"},
       "unknown option '--\\x1B[31mred\\n'"},
      {{"export", kLayout, Path("o\tx.png\x7F")},
       "OUT must end in .pdf, .png, .svg, .eps, .html, .ipuz or .txt: '" +
           Path("o\\tx.png\\x7F") + "'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Err);
    const CliRun r = RunCli(c.Args);
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, "error: " + c.Err + "\n");
  }
  EXPECT_FALSE(Exists("o.plo"));
}

// A saved letter no player could type is left out with a warning; the rest of the file is
// read, IJ as one letter however it is spelled.
TEST_F(CliHostileInput, UntypeableSavedLettersAreLeftOutWithAWarning) {
  const std::string ipuz = Write("saved.ipuz", R"({"kind": ["http://ipuz.org/crossword/arrowword#1"],
    "dimensions": {"width": 4, "height": 2},
    "puzzle": [["#", "#", "#", "#"], ["#", 0, 0, 0]],
    "solution": [["#", "#", "#", "#"], ["#", "IJ", "B", "C"]],
    "saved": [["#", "#", "#", "#"], ["#", "ij", "AB", "\ud83d\ude00\u001b"]]})");
  const CliRun r = RunCli({"import", ipuz, Path("o.plo")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Err,
            "warning: the saved letter \"AB\" of cell [2, 1] is no letter of the puzzle and is left "
            "out of the solving progress\n"
            "warning: the saved letter \"\xF0\x9F\x98\x80\\x1B\" of cell [3, 1] is no letter of "
            "the puzzle and is left out of the solving progress\n");
  const std::string progress = Read("o.plo.progress");
  EXPECT_NE(progress.find("\t\t\t\"IJ\",\r\n\t\t\t\"\",\r\n\t\t\t\"\"\r\n"), std::string::npos)
      << progress;
}

}  // namespace
