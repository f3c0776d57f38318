// nelvo-cli puzzle, run as a user runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

const std::filesystem::path kData = std::filesystem::path(NELVO_TEST_DATA) / "files";

using CliPuzzle = CliTest;

// Success means exit code 0, an empty stderr and an OUT equal byte for byte to the stored
// three_cells.pzl.
TEST_F(CliPuzzle, WritesThePuzzleFormOfALayout) {
  const CliRun r = RunCli({"puzzle", kData / "three_cells.plo", Path("out.pzl")});
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  EXPECT_EQ(Read("out.pzl"), FileBytes(kData / "three_cells.pzl"));
}

// Each failure, whether bad JSON, a missing input or a missing OUT argument, must give exactly its
// one stderr line and exit code 2, and out.pzl must never appear.
TEST_F(CliPuzzle, ReportsErrorsAndWritesNothing) {
  const std::string out = Path("out.pzl");
  const std::string broken = Write("broken.plo", "{\"FieldWidth\" : [1 2]}");
  // x.plo is never written, so this names a file that does not exist.
  const std::string missing = Path("x.plo");
  const struct {
    std::vector<std::string> Args;
    std::string Err;
  } cases[] = {
      {{"puzzle", broken, out}, "error: Missing , or ] at position 20\n"},
      {{"puzzle", missing, out}, "error: File does not exist: '" + missing + "'\n"},
      {{"puzzle", broken}, "error: puzzle wants LAYOUT and OUT (see nelvo-cli puzzle --help)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Err);
    const CliRun r = RunCli(c.Args);
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_EQ(r.Err, c.Err);
    EXPECT_FALSE(Exists("out.pzl"));
  }
}

}  // namespace
