// A long hostile value, given as an argument or held by an input file, is quoted in an error
// line by at most 80 of its characters.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli_run.h"

namespace {

// 100000 characters, far past the 80-character quote and the 200-character bound on each error
// line; used as an argument, a file name, a JSON value and a line of a file.
const std::string kLong(100000, 'Z');
const std::string kQuoted = std::string(80, 'Z') + "...";

// Replaces the first occurrence of from; if it is absent the test fails naming from and text is
// returned unchanged, so a changed example layout cannot quietly leave a case running on the
// unmodified file.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

using CliLongValues = CliTest;

// A quote's 80 characters include the value's leading marks: a JSON string's opening double quote
// leaves room for 79 'Z's, an option's "--" for 78, and "0." plus 78 fives makes 80. A short
// Quoted pins only the kind of message.
TEST_F(CliLongValues, ErrorLinesQuoteAtMostEightyCharacters) {
  const std::string layout = FileBytes(std::filesystem::path(NELVO_SOURCE_DIR) / "examples" /
                                       "arrow-08x07.plo");
  const std::string plain = Write("a.plo", layout);
  const std::string words = Write("w.cwl", "Fine,OK\r\n");
  Write("long.scores", kLong + "\n");
  // Its case expects "..." right after the path's first 40 characters.
  const std::string longPath = Path(std::string(200, 'd') + ".plo");
  const struct {
    std::vector<std::string> Args;
    std::string Quoted;  // what the error line quotes
  } cases[] = {
      {{"puzzle", Write("w.plo", Replaced(layout, "\"FieldWidth\" : 8",
                                          "\"FieldWidth\" : \"" + kLong + "\"")),
        Path("o.pzl")},
       "'\"" + std::string(79, 'Z') + "...' is not a valid integer value"},
      {{"puzzle", Write("d.plo", Replaced(layout, "\"Direction\" : 0", "\"Direction\" : 0." + std::string(100000, '5'))),
        Path("o.pzl")},
       "'0." + std::string(78, '5') + "...' is not a valid integer value"},
      {{"puzzle", Write("s.plo", Replaced(layout, "\"Direction\" : 0", "\"Direction\" : \"" + kLong)),
        Path("o.pzl")},
       "Missing"},
      {{kLong}, "unknown command '" + kQuoted + "'"},
      {{"fill", plain, words, Path("o.plo"), "--" + kLong}, "unknown option '--" + std::string(78, 'Z') + "...'"},
      {{"generate", "8x7", words, Path("o.plo"), "--" + kLong}, "unknown option"},
      {{"export", plain, Path("o.ipuz"), "--" + kLong}, "unknown option"},
      {{"export", plain, Path("o." + kLong)}, "OUT must end in"},
      {{"import", Path(kLong + ".ipuz"), Path("o.plo")}, "File does not exist: '"},
      {{"puzzle", longPath, Path("o.pzl")}, "File does not exist: '" + longPath.substr(0, 40) + "..."},
      {{"fill", plain, Path(kLong), Path("o.plo")}, "word list not found"},
      {{"fill", plain, words, Path("o.plo"), "--scores", Path(kLong)}, "scores file not found"},
  };
  // Each case must exit with 2, contain its quote and keep every stderr line within 200
  // characters.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Quoted);
    const CliRun r = RunCli(c.Args);
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_NE(r.Err.find(c.Quoted), std::string::npos) << r.Err.substr(0, 300);
    std::istringstream lines(r.Err);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_LE(line.size(), 200u) << line.substr(0, 300);
    }
  }
  // A warning about a line of an input file quotes no more.
  const CliRun r = RunCli({"histogram", words, "--scores", Path("long.scores")});
  // long.scores holds one line without ';', and its quote must end the warning line.
  EXPECT_NE(r.Err.find("not ANSWER;SCORE: " + kQuoted + "\n"), std::string::npos) << r.Err.substr(0, 300);
}

}  // namespace
