// Running the built nelvo-cli as a user runs it, and a test folder of its own for every test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

struct CliRun {
  int ExitCode = -1;  // 128 + the signal's number when a signal ended the run
  std::string Out;
  std::string Err;
};

// Changes to the environment nelvo-cli runs in: variables taken out, then "NAME=value" added.
struct CliEnvironment {
  std::vector<std::string> Unset;
  std::vector<std::string> Set;
};

// Runs nelvo-cli with `args` handed over unchanged (no shell between), and collects its exit
// code, stdout and stderr.
CliRun RunCli(const std::vector<std::string>& args, const CliEnvironment& environment = {});

// The whole content of a file; empty when it cannot be read.
std::string FileBytes(const std::filesystem::path& path);

// A fresh folder for each test, removed afterwards.
class CliTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The path of `name` in the test folder.
  std::string Path(const std::string& name) const;
  // Writes `bytes` to `name` in the test folder and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

  std::filesystem::path FDir;
};
