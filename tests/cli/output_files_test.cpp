// Every command's OUT: never one of its inputs, never a read-only file, errors naming the path
// the user gave; import writes only layouts and puzzles; names that are not UTF-8 work.
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

const std::filesystem::path kData = std::filesystem::path(NELVO_TEST_DATA) / "files";
// A filled 8 x 7 layout in the test data; the tests below copy its bytes before any OUT points at
// a layout, and use it directly only as an input.
const std::string kLayout = (std::filesystem::path(NELVO_TEST_DATA) / "render" / "filled_8x7.plo").string();

using CliOutputFiles = CliTest;

// Each case must be refused with exit code 2 and its "error: " line; the checks after the loop
// then show that no refused command touched its input or its read-only OUT.
TEST_F(CliOutputFiles, OutIsNeverAnInputNorAReadOnlyFile) {
  const std::string layout = Write("c.plo", FileBytes(kLayout));
  const std::string words = Write("w.cwl", "a,ab\r\n");
  // b.ipuz is the input of the export and import cases, and its bytes are kept to show that those
  // cases leave it as it was.
  RunCli({"export", layout, Path("b.ipuz")});
  const std::string ipuz = Read("b.ipuz");
  // The chmod below makes ro.pzl read-only; the expected message says such a file is not replaced.
  const std::string readOnly = Write("ro.pzl", "keep");
  ::chmod(readOnly.c_str(), 0444);
  // link.plo and "./c.plo" are other spellings of c.plo, yet the error names the input path as
  // given, so the check compares files rather than names.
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
  // ro.ipuz exists only after the array's initializer has run Write, so its chmod has to come
  // after the array.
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

// The ipuz file of a 4 x 4 arrow-word whose solver saved a letter.
std::string IpuzWithSavedLetter() {
  // A 4 x 4 grid whose first row and column are blocks, with one letter in its "saved" grid;
  // importing it writes a progress file beside OUT, as the end of the next test checks.
  return R"({"kind": ["http://ipuz.org/crossword/arrowword#1"],
    "dimensions": {"width": 4, "height": 4},
    "puzzle": [["#", "#", "#", "#"], ["#", 0, 0, 0], ["#", 0, 0, 0], ["#", 0, 0, 0]],
    "solution": [["#", "#", "#", "#"], ["#", "A", "B", "C"], ["#", "D", "E", "F"],
                 ["#", "G", "H", "I"]],
    "saved": [["#", "#", "#", "#"], ["#", "A", 0, 0], ["#", 0, 0, 0], ["#", 0, 0, 0]]})";
}

// OUT is a regular file or no file at all, never one the command reads, and a refused command
// writes nothing: not a FIFO, not the scores files, not the old OUT of an import.
TEST_F(CliOutputFiles, OutIsARegularFileTheCommandDoesNotRead) {
  const std::string layout = Write("l.plo", FileBytes(kLayout));
  const std::string words = Write("w.cwl", "a,ab\r\nb,ac\r\nc,bd\r\nd,cd\r\n");
  Write("w.scores", "AB;50\n");
  // Passed both as OUT and as --scores, so the same-file check has to cover the scores file
  // whatever its extension.
  Write("s.plo", "AB;60\n");  // a scores file, whatever its name
  const std::string ipuz = Write("saved.ipuz", IpuzWithSavedLetter());
  const std::string old = Write("old.plo", "old layout");
  // A FIFO must be refused before it is opened, since opening one for writing blocks until a
  // reader appears.
  ASSERT_EQ(::mkfifo(Path("pipe.plo").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo(Path("pipe.ipuz").c_str(), 0644), 0);
  std::filesystem::create_directory(Path("folder.pzl"));
  // The fill case through this link passes no --scores yet expects w.scores named as an input, so
  // the scores file beside the word list w.cwl is read as well.
  std::filesystem::create_symlink(Path("w.scores"), Path("scores-link.plo"));
  std::filesystem::create_symlink(Path("pipe.plo"), Path("pipe-link.plo"));
  // The progress file beside OUT cannot be made: a link into a missing folder, a name too long.
  std::filesystem::create_symlink(Path("missing/x"), Path("old.plo.progress"));
  // The name plus ".plo" fits within NAME_MAX but plus ".progress" does not: with NAME_MAX 255,
  // 247 + 4 = 251 characters fit while 251 + 9 = 260 do not.
  const std::string longName(NAME_MAX - 8, 'n');
  const std::string longOld = Write(longName + ".plo", "old layout");

  const std::string fifo = "It is a FIFO (named pipe), not a regular file";
  const struct {
    std::vector<std::string> Args;
    std::string Err;
  } cases[] = {
      {{"fill", layout, words, Path("pipe.plo")}, fifo},
      {{"fill", layout, words, Path("pipe-link.plo")}, fifo},
      {{"export", layout, Path("pipe.ipuz")}, fifo},
      {{"generate", "8x8", words, Path("pipe.ipuz")}, fifo},
      {{"puzzle", layout, Path("folder.pzl")}, "Is a directory"},
      {{"import", ipuz, Path("folder.pzl")}, "Is a directory"},
      {{"fill", layout, words, Path("scores-link.plo")},
       "OUT is the input file '" + Path("w.scores") + "'"},
      {{"fill", layout, words, Path("s.plo"), "--scores", Path("s.plo")},
       "OUT is the input file '" + Path("s.plo") + "'"},
      {{"generate", "8x8", words, Path("s.plo"), "--scores", Path("s.plo")},
       "OUT is the input file '" + Path("s.plo") + "'"},
      {{"generate", "8x8", words, layout, "--keep", layout},
       "OUT is the input file '" + layout + "'"},
      {{"import", ipuz, old}, "Cannot write file \"" + Path("old.plo.progress") + "\""},
      {{"import", ipuz, longOld}, "File name too long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Args));
    const CliRun r = RunCli(c.Args);
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_EQ(r.Out, "");
    // Exactly one stderr line: the error alone, with no warning or second message.
    EXPECT_EQ(std::count(r.Err.begin(), r.Err.end(), '\n'), 1) << r.Err;
    EXPECT_NE(r.Err.find(c.Err), std::string::npos) << r.Err;
  }
  // After the refusals the FIFOs, the folder, the scores and layout files and the dangling link
  // are all as they were, so nothing was replaced or removed.
  struct stat st {};
  ASSERT_EQ(::stat(Path("pipe.plo").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(::stat(Path("pipe.ipuz").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(std::filesystem::is_directory(Path("folder.pzl")));
  EXPECT_EQ(Read("w.scores"), "AB;50\n");
  EXPECT_EQ(Read("s.plo"), "AB;60\n");
  EXPECT_EQ(Read("l.plo"), FileBytes(kLayout));
  EXPECT_EQ(Read("old.plo"), "old layout");
  EXPECT_EQ(Read(longName + ".plo"), "old layout");
  EXPECT_TRUE(std::filesystem::is_symlink(Path("old.plo.progress")));

  // Where both files can be written, both are.
  std::filesystem::remove(Path("old.plo.progress"));
  // With the link gone the same import succeeds and writes both OUT and its progress file.
  const CliRun r = RunCli({"import", ipuz, old});
  EXPECT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_NE(Read("old.plo"), "old layout");
  EXPECT_TRUE(Exists("old.plo.progress"));
}

// The path is reported as it was given, followed by the system's error text, as the whole of
// stderr.
TEST_F(CliOutputFiles, ErrorsNameThePathAskedFor) {
  const CliRun r = RunCli({"export", kLayout, Path("no-such-folder/x.ipuz")});
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_EQ(r.Err, "error: Cannot write file \"" + Path("no-such-folder/x.ipuz") +
                       "\". No such file or directory\n");
}

TEST_F(CliOutputFiles, ImportWritesOnlyLayoutsAndPuzzles) {
  ASSERT_EQ(RunCli({"export", kLayout, Path("a.ipuz")}).ExitCode, 0);
  // Any OUT but .plo or .pzl is refused, one with no extension too, and nothing is created.
  for (const char* out : {"x.png", "x.ipuz", "x", "x.json"}) {
    const CliRun r = RunCli({"import", Path("a.ipuz"), Path(out)});
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_EQ(r.Err, "error: OUT must end in .plo or .pzl: '" + Path(out) + "'\n");
    EXPECT_FALSE(Exists(out));
  }
  ASSERT_EQ(RunCli({"import", Path("a.ipuz"), Path("a.plo")}).ExitCode, 0);
  ASSERT_EQ(RunCli({"puzzle", Path("a.plo"), Path("expected.pzl")}).ExitCode, 0);
  // A .pzl written by import must equal, byte for byte, the one that puzzle makes from the
  // imported layout.
  const CliRun r = RunCli({"import", Path("a.ipuz"), Path("a.pzl")});
  ASSERT_EQ(r.ExitCode, 0) << r.Err;
  EXPECT_EQ(Read("a.pzl"), Read("expected.pzl"));
}

// 0xE9 is followed by no continuation byte and 0xFF never occurs in UTF-8, so these names are not
// UTF-8; they must pass through export and import byte for byte.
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
