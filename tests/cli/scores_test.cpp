// The word-list options every command that reads a word list takes: --scores FILE.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

// The 2 x 2 square under a row and beside a column of clue cells, as a layout document.
const char kSquareLayout[] =
    "{\"FieldWidth\" : 3, \"FieldHeight\" : 3, \"LineColor\" : 0, \"Rect\" : {\"Left\" : 0, "
    "\"Right\" : 0, \"Top\" : 0, \"Bottom\" : 0}, \"Field\" : ["
    "[{\"CellChar\" : \"\", \"CellType\" : 1}, {\"CellChar\" : \"\", \"CellType\" : 1}, "
    "{\"CellChar\" : \"\", \"CellType\" : 1}], "
    "[{\"CellChar\" : \"\", \"CellType\" : 1}, {\"CellChar\" : \"\", \"CellType\" : 0}, "
    "{\"CellChar\" : \"\", \"CellType\" : 0}], "
    "[{\"CellChar\" : \"\", \"CellType\" : 1}, {\"CellChar\" : \"\", \"CellType\" : 0}, "
    "{\"CellChar\" : \"\", \"CellType\" : 0}]]}";
// Five entries, each line ending in CR LF. The histogram reads them as five answers of two
// letters: AB, AC, BD, CD, CA.
const char kWords[] = "a,ab\r\nb,ac\r\nc,bd\r\nd,cd\r\ne,ca\r\n";
// Scores that would turn the order of the words around if the exact fill read them.
const char kScores[] = "CD;100\nBD;90\nAC;5\nAB;0\nZZ;80\n";

// Drops the timing line, the one part of the output that differs between otherwise equal runs.
std::string WithoutSeconds(const std::string& out) {
  return std::regex_replace(out, std::regex("seconds: [0-9.]+\n"), "");
}

// The base SetUp runs before anything is written, so each test starts with the layout, the word
// list and a scores file in its folder.
class CliScores : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    Write("square.plo", kSquareLayout);
    Write("words.cwl", kWords);
    Write("mine.txt", kScores);
  }
};

}  // namespace

// Histogram prints the answer length and how many answers have it: five of length 2. Of the five
// scores lines, CD, BD, AC and AB match answers and ZZ does not, hence 4 scored and 1 not in the
// list.
TEST_F(CliScores, ReportsWhatTheFileScored) {
  CliRun r = RunCli({"histogram", Path("words.cwl"), "--scores", Path("mine.txt")});
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Out, "2       5\n");
  EXPECT_EQ(r.Err, "scores: 4 answers scored, 1 word not in the list\n");

  Write("one.txt", "ab;3\nbad line\nAB;200\n");
  r = RunCli({"fill", Path("square.plo"), Path("words.cwl"), Path("out.plo"), "--scores",
              Path("one.txt")});
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Err,
            "warning: one.txt:\n"
            "warning: scores line 2: not ANSWER;SCORE: bad line\n"
            "warning: scores line 3: score out of range 0 to 100, taken as 100\n"
            "scores: 1 answer scored, 0 words not in the list\n");
}

// The exact fill must give the same grid and output with or without scores: the file next to the
// word list and the one given with --scores are both left unused.
TEST_F(CliScores, ExactFillIgnoresScores) {
  const CliRun plain = RunCli({"fill", Path("square.plo"), Path("words.cwl"), Path("plain.plo")});
  ASSERT_EQ(plain.ExitCode, 0) << plain.Err;
  const std::string plainOut = Read("plain.plo");

  Write("words.scores", kScores);  // the list's own scores file
  const CliRun beside = RunCli({"fill", Path("square.plo"), Path("words.cwl"), Path("beside.plo")});
  const CliRun given = RunCli({"fill", Path("square.plo"), Path("words.cwl"), Path("given.plo"),
                               "--scores", Path("mine.txt")});
  // Each run is paired with the file it wrote, so one loop checks both.
  for (const auto& [run, file] : {std::pair{beside, "beside.plo"}, std::pair{given, "given.plo"}}) {
    SCOPED_TRACE(file);
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(WithoutSeconds(run.Out), WithoutSeconds(plain.Out));
    EXPECT_EQ(Read(file), plainOut);
  }
}

// Every bad --scores stops the command with exit code 2 and the exact message, before anything
// reaches stdout or out.plo.
TEST_F(CliScores, ErrorsWriteNothing) {
  const struct {
    const char* Name;
    std::vector<std::string> Args;
    std::string Err;
  } cases[] = {
      {"missing file",
       {"fill", Path("square.plo"), Path("words.cwl"), Path("out.plo"), "--scores", Path("no.txt")},
       "error: scores file not found: '" + Path("no.txt") + "'\n"},
      {"a folder", {"histogram", Path("words.cwl"), "--scores", FDir.string()},
       "error: scores file is not a regular file: '" + FDir.string() + "'\n"},
      {"no value", {"fill", Path("square.plo"), Path("words.cwl"), Path("out.plo"), "--scores"},
       "error: --scores wants a scores file\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const CliRun r = RunCli(c.Args);
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_EQ(r.Err, c.Err);
    EXPECT_EQ(r.Out, "");
    EXPECT_FALSE(Exists("out.plo"));
  }
}

// Both commands that read a word list must list the option in their help.
TEST_F(CliScores, EveryCommandThatReadsAWordListExplainsTheOption) {
  for (const char* command : {"fill", "histogram"}) {
    SCOPED_TRACE(command);
    const CliRun r = RunCli({command, "--help"});
    EXPECT_NE(r.Out.find("--scores FILE"), std::string::npos);
  }
}
