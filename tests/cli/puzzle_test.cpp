// nelvo-cli puzzle, run as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct RunResult {
  int Status = -1;
  std::string Err;
};

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class CliPuzzle : public testing::Test {
 protected:
  void SetUp() override {
    FDir = std::filesystem::path(testing::TempDir()) /
           ("cli_puzzle_" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(FDir);
  }
  void TearDown() override { std::filesystem::remove_all(FDir); }

  RunResult Run(const std::string& args) const {
    const std::filesystem::path errFile = FDir / "stderr.txt";
    const std::string command =
        std::string("'") + NELVO_CLI + "' " + args + " 2>'" + errFile.string() + "' >/dev/null";
    RunResult result;
    const int raw = std::system(command.c_str());
    result.Status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.Err = ReadBytes(errFile);
    return result;
  }

  std::string Quoted(const std::filesystem::path& p) const { return "'" + p.string() + "'"; }

  std::filesystem::path FDir;
  const std::filesystem::path FData = std::filesystem::path(NELVO_TEST_DATA) / "files";
};

TEST_F(CliPuzzle, WritesThePuzzleFormOfALayout) {
  const auto out = FDir / "out.pzl";
  const RunResult r = Run("puzzle " + Quoted(FData / "three_cells.plo") + " " + Quoted(out));
  EXPECT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(r.Err, "");
  EXPECT_EQ(ReadBytes(out), ReadBytes(FData / "three_cells.pzl"));
}

TEST_F(CliPuzzle, ReportsErrorsAndWritesNothing) {
  const auto out = FDir / "out.pzl";
  const auto broken = FDir / "broken.plo";
  std::ofstream(broken, std::ios::binary) << "{\"FieldWidth\" : [1 2]}";
  const auto missing = FDir / "x.plo";
  const struct {
    std::string Args;
    std::string Err;
  } cases[] = {
      {"puzzle " + Quoted(broken) + " " + Quoted(out), "error: Missing , or ] at position 20\n"},
      {"puzzle " + Quoted(missing) + " " + Quoted(out),
       "error: File does not exist: '" + missing.string() + "'\n"},
      {"puzzle " + Quoted(broken),
       "error: puzzle wants LAYOUT and OUT (see nelvo-cli puzzle --help)\n"},
  };
  for (const auto& c : cases) {
    const RunResult r = Run(c.Args);
    EXPECT_EQ(r.Status, 2) << c.Args;
    EXPECT_EQ(r.Err, c.Err);
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

}  // namespace
