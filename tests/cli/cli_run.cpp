/*
 * Runs the built command-line program with posix_spawn, its stdout and stderr sent into two
 * temporary files and its environment copied from this process with the requested changes, then
 * waits and reads both files back. CliTest gives each test a fresh folder made by mkdtemp in SetUp
 * and removed with its content in TearDown, and its helpers resolve names inside it.
 */
#include "cli_run.h"

#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

extern char** environ;

namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

std::string ReadAll(FILE* f) {
  // The child wrote through a duplicate of the same descriptor, so the shared offset sits at the
  // end; rewind before reading.
  std::rewind(f);
  std::string bytes;
  char chunk[4096];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
    bytes.append(chunk, n);
  }
  return bytes;
}

std::vector<std::string> ChangedEnvironment(const CliEnvironment& changes) {
  std::vector<std::string> result;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    // For an entry without '=', the whole entry is the name.
    const std::string name = entry.substr(0, entry.find('='));
    bool unset = false;
    for (const std::string& u : changes.Unset) {
      unset = unset || u == name;
    }
    if (!unset) {
      result.push_back(entry);
    }
  }
  // The Set entries follow the kept ones, so an unset name given in Set ends up with only its new
  // value.
  result.insert(result.end(), changes.Set.begin(), changes.Set.end());
  return result;
}

std::vector<char*> NullTerminated(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) {
    // The pointers point into `strings`, which must outlive them and must not grow.
    pointers.push_back(s.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

int ExitCode(int status) {
  if (WIFEXITED(status)) {
    return WEXITSTATUS(status);
  }
  // A signal gives 128 plus its number, e.g. SIGKILL (9) gives 137; any other status gives -1.
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& args, const CliEnvironment& environment) {
  const FilePtr out(std::tmpfile());
  const FilePtr err(std::tmpfile());
  if (!out || !err) {
    ADD_FAILURE() << "no temporary file for the output";
    return {};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fileno(out.get()), STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fileno(err.get()), STDERR_FILENO);

  std::vector<std::string> argvStrings{NELVO_CLI};
  argvStrings.insert(argvStrings.end(), args.begin(), args.end());
  std::vector<std::string> envStrings = ChangedEnvironment(environment);
  const std::vector<char*> argv = NullTerminated(argvStrings);
  const std::vector<char*> envp = NullTerminated(envStrings);

  pid_t pid = 0;
  // NELVO_CLI is both the path and argv[0]; no shell stands between, so each argument arrives byte
  // for byte.
  const int spawned = posix_spawn(&pid, NELVO_CLI, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  CliRun run;
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << NELVO_CLI;
    return run;
  }
  int status = 0;
  // If waitpid fails, ExitCode stays -1, but both outputs are still read.
  if (waitpid(pid, &status, 0) == pid) {
    run.ExitCode = ExitCode(status);
  }
  run.Out = ReadAll(out.get());
  run.Err = ReadAll(err.get());
  return run;
}

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void CliTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "nelvo-cli-test-XXXXXX").string();
  // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be a writable buffer that
  // ends in them.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  FDir = pattern;
}

void CliTest::TearDown() {
  std::filesystem::remove_all(FDir);
}

std::string CliTest::Path(const std::string& name) const {
  return (FDir / name).string();
}

std::string CliTest::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(FDir / name, std::ios::binary) << bytes;
  return Path(name);
}

std::string CliTest::Read(const std::string& name) const {
  return FileBytes(FDir / name);
}

bool CliTest::Exists(const std::string& name) const {
  return std::filesystem::exists(FDir / name);
}
