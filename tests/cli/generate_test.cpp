// nelvo-cli generate, run as a user runs it, with the program's own word list.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

// The program's own word list, reached through the source-folder path the build supplies; it is
// the default WORDS of Generate and, unlike OUT, is not passed through Path.
const std::string kWords = NELVO_SOURCE_DIR "/data/nelvo.cwl";

class CliGenerate : public CliTest {
 protected:
  // Builds "generate SIZE WORDS OUT --grids 1" and then the test's options, so every run here
  // carries --grids 1 ahead of whatever a test adds; only OUT is placed in the test folder.
  CliRun Generate(const std::string& size, const std::string& out,
                  const std::vector<std::string>& options = {},
                  const std::string& words = kWords) const {
    std::vector<std::string> args{"generate", size, words, Path(out), "--grids", "1"};
    args.insert(args.end(), options.begin(), options.end());
    return RunCli(args);
  }
};

TEST_F(CliGenerate, WritesTheGridAndItsFigures) {
  // Seed 3 is used again below, so the files it writes can be compared byte for byte.
  const CliRun r = Generate("10x8", "out.plo", {"--seed", "3"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  // The two groups capture the clue-cell count and the checked-twice percentage; every other
  // figure is only checked for its form, apart from repeats, which must be 0.
  static const std::regex report(
      "result: generated\n"
      "seconds: [0-9]+\\.[0-9]{3}\n"
      "score: [0-9]+\\.[0-9] [0-9]+\n"
      "clue cells: ([0-9]+) of 80\n"
      "checked twice: ([0-9]+\\.[0-9])%\n"
      "quality: answers [0-9]+, mean length [0-9]\\.[0-9]{2}, 2-3 letters [0-9]+%, "
      "7\\+ letters [0-9]+, longest [0-9]+, repeats 0\n");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(r.Out, m, report)) << r.Out;
  // A 10x8 grid has 80 cells, so at most 24 of them may be clue cells.
  EXPECT_LE(std::stoi(m[1]), 24);  // 30 % of 80
  EXPECT_GE(std::stod(m[2]), 85.0);

  const std::string layout = Read("out.plo");
  EXPECT_EQ(layout.substr(0, 3), "\xEF\xBB\xBF");  // the program's own layout writer
  EXPECT_NE(layout.find("\"FieldWidth\" : 10"), std::string::npos);
  EXPECT_NE(layout.find("\"Description\" : \""), std::string::npos);

  // The same seed again: the same file, byte for byte; the puzzle and ipuz writers by extension.
  ASSERT_EQ(Generate("10x8", "again.plo", {"--seed", "3"}).ExitCode, 0);
  EXPECT_EQ(Read("again.plo"), layout);
  ASSERT_EQ(Generate("10x8", "play.pzl", {"--seed", "3"}).ExitCode, 0);
  // The puzzle file must not hold the letter A in any cell, unlike the layout written from the
  // same seed.
  EXPECT_EQ(Read("play.pzl").find("\"CellChar\" : \"A\""), std::string::npos);
  ASSERT_EQ(Generate("10x8", "out.ipuz", {"--seed", "3"}).ExitCode, 0);
  EXPECT_NE(Read("out.ipuz").find("\"kind\""), std::string::npos);
}

TEST_F(CliGenerate, AListThatCannotFillIsSaidBeforeSearching) {
  const std::string words = Write("short.cwl", "a,ab\r\nb,cd\r\nc,efg\r\n");
  // Three answers against the 11 a 10x8 grid needs, so the run is refused at once with exit 2; the
  // 100 seconds show that the refusal does not wait for a search.
  const CliRun r = Generate("10x8", "out.plo", {"--seconds", "100"}, words);
  EXPECT_EQ(r.ExitCode, 2) << r.Err;
  EXPECT_EQ(r.Err,
            "error: the word list has 3 answers of 2 to 10 letters, and a grid of 10x8 needs at "
            "least 11\n");
  EXPECT_EQ(r.Out, "");
  EXPECT_FALSE(Exists("out.plo"));
}

TEST_F(CliGenerate, AStopBeforeAnyGridWritesNothing) {
  // A 25x18 grid in a thousandth of a second stops before any grid is made: exit 1, a report
  // without figures, and no OUT.
  const CliRun r = Generate("25x18", "out.plo", {"--seconds", "0.001"});
  EXPECT_EQ(r.ExitCode, 1) << r.Err;
  EXPECT_TRUE(std::regex_match(r.Out, std::regex("result: stopped\nseconds: [0-9.]+\n"))) << r.Out;
  EXPECT_FALSE(Exists("out.plo"));
}

// The answers of a layout file, upper case.
std::vector<std::string> Answers(const std::string& layout) {
  // Solutions are read with a regex, not a JSON reader; toupper gets each byte as unsigned char,
  // so bytes above 127 stay defined, and they are left as they are.
  static const std::regex solution("\"Solution\" : \"([^\"]+)\"");
  std::vector<std::string> answers;
  for (auto it = std::sregex_iterator(layout.begin(), layout.end(), solution);
       it != std::sregex_iterator(); ++it) {
    std::string answer = (*it)[1];
    for (char& c : answer) {
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    answers.push_back(answer);
  }
  return answers;
}

// A publisher's series: a batch into a folder, each grid without the long answers of the ones
// before it and of the --avoid file, with a prize word and answers of 3 letters or more.
TEST_F(CliGenerate, ASeriesSharesNoLongAnswer) {
  // The earlier grid, seed 9, is handed to the series through --avoid, so its long answers must
  // not return in it.
  ASSERT_EQ(Generate("10x8", "earlier.plo", {"--seed", "9"}).ExitCode, 0);
  const CliRun r = Generate("10x8", "series", {"--count", "3", "--avoid", Path("earlier.plo"),
                                               "--min-length", "3", "--solution-word", "rest"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err << r.Out;
  EXPECT_NE(r.Out.find("puzzle 3: "), std::string::npos) << r.Out;
  EXPECT_NE(r.Out.find("summary: 3 of 3 generated, 0 shared\n"), std::string::npos) << r.Out;
  EXPECT_NE(r.Err.find("progress: 3 of 3\n"), std::string::npos) << r.Err;
  // Counts each answer of 4 letters or more over all four files; a second sighting anywhere fails,
  // while answers of 2 or 3 letters may recur across files but never twice in one file.
  std::map<std::string, int> seen;
  for (const char* file : {"earlier.plo", "series/puzzle-01.plo", "series/puzzle-02.plo",
                             "series/puzzle-03.plo"}) {
    const std::string layout = Read(file);
    std::set<std::string> answers;
    for (const std::string& answer : Answers(layout)) {
      EXPECT_TRUE(answers.insert(answer).second) << answer << " twice in " << file;
      if (answer.size() >= 4) {
        EXPECT_EQ(seen[answer]++, 0) << answer << " again in " << file;
      }
      // The file name is a const char*, so it is compared as a std::string; earlier.plo is exempt
      // because it was made without --min-length 3 or --solution-word.
      if (file != std::string("earlier.plo")) {
        EXPECT_GE(answer.size(), 3u) << file;
      }
    }
    if (file != std::string("earlier.plo")) {
      EXPECT_NE(layout.find("\"SolutionWord\""), std::string::npos) << file;
    }
  }
}

// The letters (and clue cells, as "") of a layout file, in the order it stores its cells.
std::vector<std::string> CellChars(const std::string& layout) {
  static const std::regex cellChar("\"CellChar\" : \"([^\"]*)\"");
  std::vector<std::string> chars;
  for (auto it = std::sregex_iterator(layout.begin(), layout.end(), cellChar);
       it != std::sregex_iterator(); ++it) {
    chars.push_back((*it)[1]);
  }
  return chars;
}

TEST_F(CliGenerate, KeepKeepsThePlacedCellsOfALayout) {
  ASSERT_EQ(Generate("10x8", "first.plo", {"--seed", "3"}).ExitCode, 0);
  const std::vector<std::string> first = CellChars(Read("first.plo"));
  // 10 x 8 gives 80 cells, so every cell of the layout was read.
  ASSERT_EQ(first.size(), 80u);

  // Every cell placed: another seed gives the same letters.
  const CliRun r = Generate("10x8", "kept.plo", {"--seed", "5", "--keep", Path("first.plo")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err << r.Out;
  EXPECT_EQ(CellChars(Read("kept.plo")), first);

  const struct {
    std::vector<std::string> Options;
    std::string Error;
  } errors[] = {
      {{"--keep"}, "--keep wants a layout file"},
      {{"--keep", Path("first.plo"), "--seed", "5"}, "lies outside a grid of 9x8"},
  };
  for (const auto& e : errors) {
    // Both cases ask for a 9x8 grid: --keep without a file, and a 10-wide kept layout that cannot
    // fit in 9 columns.
    const CliRun bad = Generate("9x8", "bad.plo", e.Options);
    EXPECT_EQ(bad.ExitCode, 2) << e.Error;
    EXPECT_NE(bad.Err.find(e.Error), std::string::npos) << bad.Err;
  }
  // Keeping first.plo while also writing to it as OUT is refused with exit 2; only the exit code
  // is checked.
  const CliRun overKept = Generate("10x8", "first.plo", {"--keep", Path("first.plo")});
  EXPECT_EQ(overKept.ExitCode, 2);
  EXPECT_FALSE(Exists("bad.plo"));
}

TEST_F(CliGenerate, ErrorsWriteNothing) {
  const std::string noPairs = Write("nopairs.cwl", "a,abc\r\n");
  // A word list with a layout's extension, named both as WORDS and as OUT, must be refused rather
  // than overwritten.
  const std::string oddName = Write("words.plo", "a,ab\r\n");  // a word list named as a layout
  const struct {
    std::vector<std::string> Args;
    std::string Error;
  } cases[] = {
      {{"generate", "10x8", kWords}, "generate wants WxH, WORDS and OUT"},
      {{"generate", "ten", kWords, Path("out.plo")}, "the size must be WxH, e.g. 17x12"},
      {{"generate", "6x5", kWords, Path("out.plo")}, "is too small"},
      {{"generate", "101x8", kWords, Path("out.plo")}, "4 to 100"},
      {{"generate", "10x8", kWords, Path("out.pdf")}, "OUT must end in .plo, .pzl or .ipuz"},
      {{"generate", "10x8", kWords, Path("out.plo"), "--seed", "-1"}, "--seed wants"},
      {{"generate", "10x8", kWords, Path("out.plo"), "--min-score", "101"}, "--min-score wants"},
      {{"generate", "10x8", kWords, Path("out.plo"), "--seconds", "0"}, "--seconds wants"},
      {{"generate", "10x8", kWords, Path("out.plo"), "--smart"}, "unknown option '--smart'"},
      {{"generate", "10x8", Path("missing.cwl"), Path("out.plo")}, "word list not found"},
      {{"generate", "10x8", oddName, oddName}, "OUT is the word list"},
      {{"generate", "10x8", kWords, noPairs}, "OUT must end in .plo, .pzl or .ipuz"},
      {{"generate", "10x8", noPairs, Path("out.plo")}, "no answers of 2 letters"},
      {{"generate", "10x8", kWords, Path("out.plo"), "--min-length", "7"}, "2 to 6 letters"},
      {{"generate", "10x8", kWords, Path("out.plo"), "--max-length", "4"}, "at least 5 letters"},
      {{"generate", "10x8", kWords, Path("out.plo"), "--count", "0"}, "--count wants"},
      {{"generate", "10x8", kWords, Path("out.plo"), "--avoid", Path("missing.plo")},
       "missing.plo"},
  };
  // Each case must exit 2, print an "error: " line holding its text, and write nothing to standard
  // output.
  for (const auto& c : cases) {
    const CliRun r = RunCli(c.Args);
    EXPECT_EQ(r.ExitCode, 2) << c.Error;
    EXPECT_NE(r.Err.find("error: "), std::string::npos) << r.Err;
    EXPECT_NE(r.Err.find(c.Error), std::string::npos) << r.Err;
    EXPECT_EQ(r.Out, "");
  }
  // After all cases no OUT exists, and the two input files named as OUT still hold their bytes.
  EXPECT_FALSE(Exists("out.plo"));
  EXPECT_FALSE(Exists("out.pdf"));
  EXPECT_EQ(Read("nopairs.cwl"), "a,abc\r\n");
  EXPECT_EQ(Read("words.plo"), "a,ab\r\n");
}

}  // namespace
