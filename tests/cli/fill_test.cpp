// nelvo-cli fill, run as a user runs it. The grids and failure counts are the filler's worked
// cases (the 2 x 2 square under a row and beside a column of clue cells).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

// A layout document from rows of text: '#' a clue cell, '.' an empty letter cell, a letter a
// letter cell holding it. `entry` is put into the clue cell (0, 1) when not empty.
std::string LayoutText(const std::vector<std::string>& rows, const std::string& entry = "") {
  std::string s = "{\"FieldWidth\" : " + std::to_string(rows[0].size()) +
                  ", \"FieldHeight\" : " + std::to_string(rows.size()) +
                  ", \"LineColor\" : 0, \"Rect\" : {\"Left\" : 0, \"Right\" : 0, \"Top\" : 0, "
                  "\"Bottom\" : 0}, \"Field\" : [";
  for (size_t y = 0; y < rows.size(); ++y) {
    s += y ? ", [" : "[";
    for (size_t x = 0; x < rows[y].size(); ++x) {
      const char c = rows[y][x];
      s += x ? ", " : "";
      s += "{\"CellChar\" : \"" + std::string(c == '#' || c == '.' ? "" : std::string(1, c)) +
           "\", \"CellType\" : " + (c == '#' ? "1" : "0");
      if (x == 0 && y == 1 && !entry.empty()) {
        s += ", \"Crosswords\" : [" + entry + "]";
      }
      s += "}";
    }
    s += "]";
  }
  return s + "]}";
}

// The letters of a written layout in cell order, each cell's text or '.' when empty.
std::string Letters(const std::string& document) {
  static const std::regex cellChar("\"CellChar\" : \"([^\"]*)\"");
  std::string letters;
  for (auto it = std::sregex_iterator(document.begin(), document.end(), cellChar);
       it != std::sregex_iterator(); ++it) {
    letters += (*it)[1].length() ? (*it)[1].str() : ".";
  }
  return letters;
}

const std::vector<std::string> kSquare = {"###", "#..", "#.."};
const char kSquareWords[] = "a,ab\r\nb,ac\r\nc,bd\r\nd,cd\r\n";

class CliFill : public CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    Write("square.plo", LayoutText(kSquare));
    Write("square.cwl", kSquareWords);
  }

  // fill with the files of the test folder and the options after them.
  CliRun Fill(const std::string& layout, const std::string& words, const std::string& out,
              const std::vector<std::string>& options = {}) const {
    std::vector<std::string> args{"fill", Path(layout), Path(words), Path(out)};
    args.insert(args.end(), options.begin(), options.end());
    return RunCli(args);
  }

  // The output without the timing line, which varies.
  static std::string Report(const CliRun& r) {
    static const std::regex seconds("seconds: [0-9]+\\.[0-9]{3}\n$");
    EXPECT_TRUE(std::regex_search(r.Out, seconds)) << r.Out;
    return std::regex_replace(r.Out, seconds, "");
  }

  std::string OutLetters() const { return Letters(Read("out.plo")); }
};

TEST_F(CliFill, FillsAndWritesTheLayout) {
  const CliRun r = Fill("square.plo", "square.cwl", "out.plo");
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  EXPECT_EQ(Report(r), "result: filled\nfailures: 2\n");
  EXPECT_EQ(OutLetters(), "....AC.BD");
  const std::string out = Read("out.plo");
  EXPECT_NE(out.find("\"Solution\" : \"CD\""), std::string::npos);
  EXPECT_EQ(out.substr(0, 3), "\xEF\xBB\xBF");  // the program's own layout writer
}

TEST_F(CliFill, NoSolutionAndStopped) {
  Write("cycle.cwl", "a,ab\r\nb,bc\r\nc,ca\r\nd,ac\r\n");
  CliRun r = Fill("square.plo", "cycle.cwl", "out.plo");
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_EQ(Report(r), "result: no solution\nfailures: 10\n");
  EXPECT_EQ(OutLetters(), ".........");  // written whatever the outcome

  r = Fill("square.plo", "square.cwl", "out.plo", {"--max-failures", "1"});
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_EQ(Report(r), "result: stopped\nfailures: 1\n");
  EXPECT_EQ(OutLetters(), "....A..B.");
}

TEST_F(CliFill, SeedsStayOnlyWithNoClear) {
  Write("seeded.plo", LayoutText({"###", "#..", "#.D"}));
  Write("five.cwl", "a,ab\r\nb,ac\r\nc,bd\r\nd,cd\r\ne,ca\r\n");
  CliRun r = RunCli({"fill", "--no-clear", Path("seeded.plo"), Path("five.cwl"), Path("out.plo")});
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(Report(r), "result: filled\nfailures: 1\n");
  EXPECT_EQ(OutLetters(), "....AC.BD");

  Write("long.cwl", "a,abc\r\n");
  r = Fill("seeded.plo", "long.cwl", "out.plo");
  EXPECT_EQ(r.ExitCode, 1);  // the grid was cleared: no word fits, D is gone
  EXPECT_EQ(Report(r), "result: no solution\nfailures: 0\n");
  EXPECT_EQ(OutLetters(), ".........");
}

TEST_F(CliFill, StoredEntriesAreDerivedAnew) {
  // The stored entry of (0, 1) claims to be filled with XX; the fill derives it again.
  Write("stale.plo", LayoutText(kSquare,
                                "{\"Description\" : \"Old\", \"Direction\" : 0, \"NumCells\" : 2, "
                                "\"UsedCount\" : 1, \"Solution\" : \"XX\"}"));
  const CliRun r = Fill("stale.plo", "square.cwl", "out.plo");
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(Report(r), "result: filled\nfailures: 2\n");
  const std::string out = Read("out.plo");
  EXPECT_EQ(out.find("XX"), std::string::npos);
  EXPECT_EQ(out.find("Old"), std::string::npos);
}

TEST_F(CliFill, FaultyWordListLinesAreWarnings) {
  Write("faulty.cwl", "Planet\r\na,ab\r\nb,ac\r\nc,bd\r\nd,cd\r\n");
  const CliRun r = Fill("square.plo", "faulty.cwl", "out.plo");
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Err, "warning: line 0 has no solution\n");
}

TEST_F(CliFill, ErrorsWriteNothing) {
  const std::string layout = Path("square.plo");
  const std::string words = Path("square.cwl");
  const std::string out = Path("out.plo");
  const std::string kept = Write("kept.plo", LayoutText({"###", "#AC", "#BD"}));
  std::filesystem::create_directory(FDir / "folder.cwl");
  std::filesystem::create_symlink(FDir / "square.cwl", FDir / "link.cwl");
  const struct {
    std::vector<std::string> Args;
    std::string Err;
  } cases[] = {
      {{"fill", Path("missing.plo"), words, out},
       "error: File does not exist: '" + Path("missing.plo") + "'\n"},
      {{"fill", layout, words},
       "error: fill wants LAYOUT, WORDS and OUT (see nelvo-cli fill --help)\n"},
      {{"fill", layout, words, out, "--max-failures", "0"},
       "error: --max-failures wants a whole number of at least 1\n"},
      {{"fill", layout, words, out, "--max-failures"},
       "error: --max-failures wants a whole number of at least 1\n"},
      {{"fill", layout, words, out, "--fast"}, "error: unknown option '--fast'\n"},
      // A typo in the word list's name, or the files in the wrong order, must not cost the
      // layout or the word list.
      {{"fill", kept, Path("wrods.cwl"), kept},
       "error: word list not found: '" + Path("wrods.cwl") + "'\n"},
      {{"fill", kept, Path("folder.cwl"), kept},
       "error: word list is not a file: '" + Path("folder.cwl") + "'\n"},
      {{"fill", kept, words, words},
       "error: OUT must end in .plo, .pzl or .ipuz: '" + words + "'\n"},
      {{"fill", kept, words, Path("link.cwl")},
       "error: OUT must end in .plo, .pzl or .ipuz: '" + Path("link.cwl") + "'\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Err);
    const CliRun r = RunCli(c.Args);
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, c.Err);
    EXPECT_FALSE(Exists("out.plo"));
    EXPECT_EQ(Letters(Read("kept.plo")), "....AC.BD");
    EXPECT_EQ(Read("square.cwl"), kSquareWords);
  }
}

TEST_F(CliFill, HelpExplainsTheCommand) {
  CliRun r = RunCli({"fill", "--help"});
  EXPECT_EQ(r.ExitCode, 0);
  for (const char* text :
       {"LAYOUT WORDS OUT", "--no-clear", "--max-failures N", "result: filled", "no solution",
        "stopped", "failures:", "seconds:", "warning:", "exit status"}) {
    EXPECT_NE(r.Out.find(text), std::string::npos) << text;
  }
  r = RunCli({"--help"});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_NE(r.Out.find("fill LAYOUT WORDS OUT [--no-clear] [--max-failures N]"), std::string::npos);
}

// The smart fill: its own report, OUT only when filled, the clue entries a proof rests on.
TEST_F(CliFill, SmartFillReportsAndNamesBlockedEntries) {
  CliRun r = Fill("square.plo", "square.cwl", "out.plo", {"--smart"});
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  // Every answer of a list without scores scores 50.
  EXPECT_TRUE(std::regex_match(
      r.Out, std::regex("result: filled\nseconds: [0-9]+\\.[0-9]{3}\nscore: 50\\.0 50\n"
                        "quality: answers 4, mean length 2\\.00, 2-3 letters 100%, 7\\+ letters 0, "
                        "longest 2, repeats 0\n")))
      << r.Out;
  EXPECT_EQ(OutLetters(), "....AC.BD");
  std::filesystem::remove(Path("out.plo"));

  // A seed fills too, up to the largest of 64 bits; a lowest score above every answer's
  // leaves nothing to fill with.
  for (const char* seed : {"3", "18446744073709551615"}) {
    r = Fill("square.plo", "square.cwl", "out.plo", {"--smart", "--seed", seed});
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_TRUE(Exists("out.plo"));
    std::filesystem::remove(Path("out.plo"));
  }
  r = Fill("square.plo", "square.cwl", "out.plo", {"--smart", "--min-score", "51"});
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_NE(r.Out.find("result: no solution\n"), std::string::npos) << r.Out;
  EXPECT_FALSE(Exists("out.plo"));

  // Four answers for four slots, but only a cycle: no two rows and two columns of them.
  Write("cycle.cwl", "a,ab\r\nb,bc\r\nc,ca\r\nd,ac\r\n");
  r = Fill("square.plo", "cycle.cwl", "out.plo", {"--smart"});
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_TRUE(std::regex_match(r.Out, std::regex("result: no solution\nseconds: [0-9]+\\.[0-9]{3}\n"
                                                 "(blocked: [0-2],[0-2] [01]\n)+")))
      << r.Out;
  EXPECT_FALSE(Exists("out.plo"));

  // A length without words is named alone.
  Write("seeded.plo", LayoutText({"####", "#...", "#.##"}));
  Write("two.cwl", "a,ab\r\nb,cd\r\n");
  r = Fill("seeded.plo", "two.cwl", "out.plo", {"--no-clear", "--smart"});
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_NE(r.Out.find("\nblocked: 0,1 0\n"), std::string::npos) << r.Out;
  EXPECT_EQ(r.Out.find("1,0"), std::string::npos) << r.Out;
}

TEST_F(CliFill, BothFillsStopAfterTheirSeconds) {
  // Thirteen rows of two cells and twelve answers: no fill, and no quick proof of it.
  std::vector<std::string> rows(13, "#..");
  Write("rows.plo", LayoutText(rows));
  std::string words;
  for (char c = 'a'; c < 'a' + 12; ++c) {
    words += std::string(1, c) + "," + std::string(1, c) + std::string(1, c + 1) + "\r\n";
  }
  Write("twelve.cwl", words);
  CliRun r = Fill("rows.plo", "twelve.cwl", "out.plo", {"--smart", "--seconds", "0.2"});
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_EQ(Report(r), "result: stopped\n");
  EXPECT_FALSE(Exists("out.plo"));

  // The exact filler would try every order of the twelve answers; ".2" is read as 0.2.
  r = Fill("rows.plo", "twelve.cwl", "out.plo", {"--seconds", ".2"});
  EXPECT_EQ(r.ExitCode, 1) << r.Err;
  EXPECT_TRUE(std::regex_match(r.Out, std::regex("result: stopped\nfailures: [0-9]+\nseconds: "
                                                 "[0-9]+\\.[0-9]{3}\n")))
      << r.Out;
  EXPECT_TRUE(Exists("out.plo"));  // written whatever the outcome
}

// OUT's extension picks what fill writes, as puzzle and export write those files.
TEST_F(CliFill, WritesTheFileOfOutsExtension) {
  ASSERT_EQ(Fill("square.plo", "square.cwl", "out.plo").ExitCode, 0);
  ASSERT_EQ(RunCli({"puzzle", Path("out.plo"), Path("expected.pzl")}).ExitCode, 0);
  ASSERT_EQ(RunCli({"export", Path("out.plo"), Path("expected.ipuz")}).ExitCode, 0);
  for (const char* out : {"out.pzl", "out.ipuz"}) {
    SCOPED_TRACE(out);
    const CliRun r = Fill("square.plo", "square.cwl", out);
    EXPECT_EQ(r.ExitCode, 0) << r.Err;
    EXPECT_EQ(Read(out), Read(std::string("expected") + std::filesystem::path(out).extension().string()));
  }
  for (const char* out : {"out.png", "out.json", "out"}) {
    const CliRun r = Fill("square.plo", "square.cwl", out);
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_EQ(r.Err, "error: OUT must end in .plo, .pzl or .ipuz: '" + Path(out) + "'\n");
    EXPECT_EQ(r.Out, "");
    EXPECT_FALSE(Exists(out));
  }
}

TEST_F(CliFill, SmartFillUsageErrors) {
  const std::string kSecondsError =
      "error: --seconds wants a number of seconds above 0 and below 1000000000 (e.g. 30 or 0.5)\n";
  const std::string kSeedError = "error: --seed wants a whole number from 0 to 18446744073709551615\n";
  const struct {
    std::vector<std::string> Options;
    std::string Err;
  } cases[] = {
      {{"--smart", "--max-failures", "3"}, "error: --max-failures does not go with --smart\n"},
      {{"--smart", "--seconds", "0"}, kSecondsError},
      {{"--smart", "--seconds", "1e3"}, kSecondsError},
      {{"--smart", "--seconds"}, kSecondsError},
      {{"--min-score", "5"}, "error: --min-score goes only with --smart\n"},
      {{"--smart", "--min-score", "101"}, "error: --min-score wants a whole number from 0 to 100\n"},
      {{"--smart", "--min-score", "-1"}, "error: --min-score wants a whole number from 0 to 100\n"},
      {{"--seed", "5"}, "error: --seed goes only with --smart\n"},
      {{"--smart", "--seed", "x"}, kSeedError},
      {{"--smart", "--seed"}, kSeedError},
      {{"--smart", "--seed", "18446744073709551616"}, kSeedError},
      {{"--smart", "--seconds", "1000000000"}, kSecondsError},
      {{"--smart", "--seconds", "."}, kSecondsError},
  };
  for (const auto& c : cases) {
    const CliRun r = Fill("square.plo", "square.cwl", "out.plo", c.Options);
    EXPECT_EQ(r.ExitCode, 2) << c.Err;
    EXPECT_EQ(r.Out, "") << c.Err;
    EXPECT_EQ(r.Err, c.Err);
    EXPECT_FALSE(Exists("out.plo")) << c.Err;
  }
  const CliRun help = RunCli({"fill", "--help"});
  for (const char* text :
       {"--smart", "--seconds S", "--min-score N", "--seed N", "score: MEAN MIN",
        "blocked: X,Y DIRECTION"}) {
    EXPECT_NE(help.Out.find(text), std::string::npos) << text;
  }
}

}  // namespace
