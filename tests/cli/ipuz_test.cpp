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
      {{"export", kLayout, Path("out.txt")},
       "error: OUT must end in .pdf, .png, .svg or .ipuz: '" + Path("out.txt") + "'\n"},
      {{"export", kLayout, Path("out.ipuz"), "--sheet", "both"},
       "error: --sheet wants puzzle or answer\n"},
      {{"export", kLayout, Path("out.ipuz"), "--page", "A5"}, "error: --page wants A4 or Letter\n"},
      {{"export", kLayout, Path("out.ipuz"), "--size", "0x10"},
       "error: --size wants WIDTHxHEIGHT, each 1 to 20000\n"},
      {{"export", kLayout, Path("out.ipuz"), "--title"}, "error: --title wants a text\n"},
      {{"export", kLayout, Path("out.ipuz"), "--colour"}, "error: unknown option '--colour'\n"},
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
