// nelvo-cli export to ipuz and nelvo-cli import, run as a user runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

const std::string kLayout =
    (std::filesystem::path(NELVO_TEST_DATA) / "render" / "filled_8x7.plo").string();

using CliIpuz = CliTest;

// Exported, imported and exported again: the same file.
TEST_F(CliIpuz, ExportAndImportRoundTrip) {
  CliRun r = RunCli({"export", kLayout, Path("a.ipuz"), "--title", "Eight by seven", "--author",
                     "A. Maker", "--sheet", "answer"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  const std::string ipuz = Read("a.ipuz");
  EXPECT_EQ(ipuz.substr(0, 2), "{\n");
  EXPECT_NE(ipuz.find("\"origin\": \"Nelvo\""), std::string::npos);
  EXPECT_NE(ipuz.find("\"title\": \"Eight by seven\""), std::string::npos);
  EXPECT_NE(ipuz.find("\"author\": \"A. Maker\""), std::string::npos);

  r = RunCli({"import", Path("a.ipuz"), Path("b.plo")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  r = RunCli({"export", Path("b.plo"), Path("c.ipuz"), "--title", "Eight by seven", "--author",
              "A. Maker"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(Read("c.ipuz"), ipuz);
  // An ipuz file is also read as FILE, and keeps its title and author.
  r = RunCli({"export", Path("a.ipuz"), Path("d.ipuz")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(Read("d.ipuz"), ipuz);
}

// A three-cell ipuz file: a clue cell and the answer "OK", with its texts and a solver's
// progress: "o" and a letter that is not the puzzle's.
const char kSavedIpuz[] = R"({"kind": ["http://ipuz.org/crossword/arrowword#1"],
  "title": "Fine &amp; dandy", "author": "A. Maker", "copyright": "(c) 2026", "notes": "Easy",
  "dimensions": {"width": 3, "height": 1}, "puzzle": [["#", 0, 0]],
  "solution": [["#", "O", "K"]], "saved": [["#", "o", "\u00e9"]],
  "clues": {"Clues": [{"location": [0, 0], "cells": [[1, 0], [2, 0]], "clue": "Fine"}]}})";

// The texts go into the layout or puzzle file and come back out of it; the progress becomes
// the puzzle's solving progress file.
TEST_F(CliIpuz, ImportKeepsTheTextsAndTheSolversProgress) {
  const std::string in = Write("saved.ipuz", kSavedIpuz);
  CliRun r = RunCli({"import", in, Path("b.pzl")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Err,
            "warning: the saved letter \"\xC3\xA9\" of cell [2, 0] is no letter of the puzzle and is "
            "left out of the solving progress\n");
  EXPECT_NE(Read("b.pzl").find("\"Title\" : \"Fine &amp; dandy\""), std::string::npos);
  const std::string progress = Read("b.pzl.progress");
  EXPECT_NE(progress.find("\"Letters\" : [\r\n\t\t[\r\n\t\t\t\"\",\r\n\t\t\t\"O\",\r\n\t\t\t\"\"\r\n"),
            std::string::npos)
      << progress;

  r = RunCli({"export", Path("b.pzl"), Path("c.ipuz")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  const std::string ipuz = Read("c.ipuz");
  for (const char* line : {"\"title\": \"Fine &amp; dandy\"", "\"author\": \"A. Maker\"",
                           "\"copyright\": \"(c) 2026\"", "\"notes\": \"Easy\""}) {
    EXPECT_NE(ipuz.find(line), std::string::npos) << line << "\n" << ipuz;
  }
  // The options name what FILE does not, or name it anew.
  r = RunCli({"export", Path("b.pzl"), Path("d.ipuz"), "--author", "B", "--copyright", "none"});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_NE(Read("d.ipuz").find("\"title\": \"Fine &amp; dandy\",\n  \"author\": \"B\",\n"
                                "  \"copyright\": \"none\""),
            std::string::npos);

  // Without progress no progress file; a read-only one is not replaced, and nothing is written.
  r = RunCli({"import", Path("c.ipuz"), Path("e.plo")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_FALSE(Exists("e.plo.progress"));
  Write("f.plo.progress", "mine");
  std::filesystem::permissions(Path("f.plo.progress"), std::filesystem::perms::owner_read);
  r = RunCli({"import", in, Path("f.plo")});
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_EQ(r.Err, "error: OUT exists and is read-only; it is not replaced: '" +
                       Path("f.plo.progress") + "'\n");
  EXPECT_FALSE(Exists("f.plo"));
}

TEST_F(CliIpuz, ReportsErrorsAndWritesNothing) {
  const std::string sudoku = Write("sudoku.ipuz", R"({"kind": ["http://ipuz.org/sudoku#1"]})");
  const struct {
    std::vector<std::string> Args;
    std::string Err;
  } cases[] = {
      {{"import", sudoku, Path("out.plo")},
       "error: This ipuz file holds no arrow-word puzzle (kind: http://ipuz.org/sudoku#1)\n"},
      {{"import", sudoku},
       "error: import wants IN.ipuz and OUT.plo (see nelvo-cli import --help)\n"},
      {{"export", sudoku, Path("out.ipuz")},
       "error: This ipuz file holds no arrow-word puzzle (kind: http://ipuz.org/sudoku#1)\n"},
      {{"export", kLayout, Path("out.doc")},
       "error: OUT must end in .pdf, .png, .svg, .eps, .html, .ipuz or .txt: '" + Path("out.doc") +
           "'\n"},
      {{"export", kLayout, Path("out.ipuz"), "--sheet", "both"},
       "error: --sheet wants puzzle, answer or small-solution\n"},
      {{"export", kLayout, Path("out.ipuz"), "--page", "A5"}, "error: --page wants A4 or Letter\n"},
      {{"export", kLayout, Path("out.ipuz"), "--size", "0x10"},
       "error: --size wants WIDTHxHEIGHT, each 1 to 20000\n"},
      {{"export", kLayout, Path("out.ipuz"), "--title"}, "error: --title wants a text\n"},
      {{"export", kLayout, Path("out.ipuz"), "--shade"}, "error: unknown option '--shade'\n"},
      {{"export", kLayout}, "error: export wants FILE and OUT (see nelvo-cli export --help)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Err);
    const CliRun r = RunCli(c.Args);
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_EQ(r.Err, c.Err);
  }
  EXPECT_FALSE(Exists("out.plo"));
  EXPECT_FALSE(Exists("out.ipuz"));
}

}  // namespace
