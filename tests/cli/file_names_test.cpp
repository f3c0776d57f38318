// File names that are not UTF-8 are legal on Linux: every command hands them to the file system
// unchanged, and names them unchanged in its messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cli_run.h"

namespace {

const std::filesystem::path kData = std::filesystem::path(NELVO_TEST_DATA) / "files";

using CliFileNames = CliTest;

TEST_F(CliFileNames, NamesThatAreNotUtf8ReachTheFileSystemUnchanged) {
  // Latin-1 é, a byte that never starts UTF-8, and the UTF-8 form of a lone surrogate.
  const std::string layout = Write("caf\xE9.plo", FileBytes(kData / "three_cells.plo"));
  const std::string words = Write("w\xFF.cwl", "a,ab\r\n");
  const std::string filled = Path("f\xED\xB2\x80.plo");

  CliRun r = RunCli({"fill", layout, words, filled});
  EXPECT_EQ(r.Err, "");
  EXPECT_TRUE(Exists("f\xED\xB2\x80.plo"));

  r = RunCli({"puzzle", layout, Path("out\xE9.pzl")});
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(Read("out\xE9.pzl"), FileBytes(kData / "three_cells.pzl"));

  r = RunCli({"histogram", words});
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Out, "2       1\n");

  r = RunCli({"puzzle", Path("missing\xE9.plo"), Path("out.pzl")});
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_EQ(r.Err, "error: File does not exist: '" + Path("missing\xE9.plo") + "'\n");
}

}  // namespace
