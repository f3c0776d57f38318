// Every command's OUT: never one of its inputs, never a read-only file, errors naming the path
// the user gave; import writes only layouts and puzzles; names that are not UTF-8 work.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

const std::filesystem::path kData = std::filesystem::path(NELVO_TEST_DATA) / "files";
const std::string kLayout = (std::filesystem::path(NELVO_TEST_DATA) / "render" / "filled_8x7.plo").string();

using CliOutputFiles = CliTest;

TEST_F(CliOutputFiles, OutIsNeverAnInputNorAReadOnlyFile) {
  const std::string layout = Write("c.plo", FileBytes(kLayout));
  const std::string words = Write("w.cwl", "a,ab\r\n");
  RunCli({"export", layout, Path("b.ipuz")});
  const std::string ipuz = Read("b.ipuz");
  const std::string readOnly = Write("ro.pzl", "keep");
  ::chmod(readOnly.c_str(), 0444);
  std::filesystem::create_symlink(layout, Path("link.plo"));

  const struct {
    std::vector<std::string> Args;
    std::string Err;
  } cases[] = {
      {{"puzzle", layout, layout}, "OUT is the input file '" + layout + "'"},
      {{"puzzle", layout, Path("link.plo")}, "OUT is the input file '" + layout + "'"},
      {{"puzzle", layout, Path("./c.plo")}, "OUT is the input file '" + layout + "'"},
      {{"export", Path("b.ipuz"), Path("b.ipuz")}, "OUT is the input file"},
      {{"import", Path("b.ipuz"), Path("b.ipuz")}, "OUT must end in .plo or .pzl: '"},
      {{"fill", layout, words, layout}, "OUT is the input file '" + layout + "'"},
      {{"puzzle", layout, readOnly}, "OUT exists and is read-only; it is not replaced: '" + readOnly},
      {{"import", Path("b.ipuz"), readOnly}, "OUT exists and is read-only"},
      {{"export", layout, Write("ro.ipuz", "keep")}, "OUT exists and is read-only"},
  };
  ::chmod(Path("ro.ipuz").c_str(), 0400);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Args[0] + " " + c.Args.back());
    const CliRun r = RunCli(c.Args);
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_NE(r.Err.find("error: " + c.Err), std::string::npos) << r.Err;
  }
  EXPECT_EQ(Read("c.plo"), FileBytes(kLayout));
  EXPECT_EQ(Read("b.ipuz"), ipuz);
  EXPECT_EQ(Read("ro.pzl"), "keep");
  EXPECT_EQ(Read("ro.ipuz"), "keep");
}

TEST_F(CliOutputFiles, ErrorsNameThePathAskedFor) {
  const CliRun r = RunCli({"export", kLayout, Path("no-such-folder/x.ipuz")});
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_EQ(r.Err, "error: Cannot write file \"" + Path("no-such-folder/x.ipuz") +
                       "\". No such file or directory\n");
}

TEST_F(CliOutputFiles, ImportWritesOnlyLayoutsAndPuzzles) {
  ASSERT_EQ(RunCli({"export", kLayout, Path("a.ipuz")}).ExitCode, 0);
  for (const char* out : {"x.png", "x.ipuz", "x", "x.json"}) {
    const CliRun r = RunCli({"import", Path("a.ipuz"), Path(out)});
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_EQ(r.Err, "error: OUT must end in .plo or .pzl: '" + Path(out) + "'\n");
    EXPECT_FALSE(Exists(out));
  }
  ASSERT_EQ(RunCli({"import", Path("a.ipuz"), Path("a.plo")}).ExitCode, 0);
  ASSERT_EQ(RunCli({"puzzle", Path("a.plo"), Path("expected.pzl")}).ExitCode, 0);
  const CliRun r = RunCli({"import", Path("a.ipuz"), Path("a.pzl")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(Read("a.pzl"), Read("expected.pzl"));
}

TEST_F(CliOutputFiles, ImportAndExportTakeNamesThatAreNotUtf8) {
  const std::string layout = Write("caf\xE9.plo", FileBytes(kLayout));
  CliRun r = RunCli({"export", layout, Path("a\xE9.ipuz")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  r = RunCli({"export", layout, Path("a\xFF.ipuz")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_TRUE(Exists("a\xE9.ipuz"));
  EXPECT_TRUE(Exists("a\xFF.ipuz"));
  r = RunCli({"import", Path("a\xE9.ipuz"), Path("b\xE9.plo")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_TRUE(Exists("b\xE9.plo"));
}

}  // namespace
