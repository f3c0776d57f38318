// nelvo-cli histogram, run as a user runs it, on word lists in every encoding the reader knows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "vek_utils.h"

namespace {

using CliHistogram = CliTest;

std::string Utf16Bytes(const std::u16string& text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t c : text) {
    const char hi = static_cast<char>(c >> 8);
    const char lo = static_cast<char>(c & 0xFF);
    bytes += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
  }
  return bytes;
}

// Continuation lines, an empty line (counted) and a line without a solution (line 4), and the
// letter IJ counting as one cell: MARS 4, VENUS 5, IJSSEL 5, NOORDZEE 8, ZEE 3.
const std::u16string kMixedList =
    u"Planet,mars\r\n,venus\r\n\r\nRivier,ijssel\r\nbroken\r\nZee,noordzee\r\n,zee\r\n";
const char kMixedHistogram[] = "3       1\n4       1\n5       2\n8       1\n";
const char kMixedWarnings[] = "warning: line 4 has no solution\n";

TEST_F(CliHistogram, ReadsEveryEncoding) {
  const struct {
    const char* Name;
    std::string Bytes;
  } cases[] = {
      {"UTF-8", Utf16ToUtf8(kMixedList)},
      {"UTF-8 with mark", "\xEF\xBB\xBF" + Utf16ToUtf8(kMixedList)},
      {"UTF-16LE", Utf16Bytes(kMixedList, false)},
      {"UTF-16BE", Utf16Bytes(kMixedList, true)},
      {"LF line ends", "Planet,mars\n,venus\n\nRivier,ijssel\nbroken\nZee,noordzee\n,zee"},
      {"CR line ends", "Planet,mars\r,venus\r\rRivier,ijssel\rbroken\rZee,noordzee\r,zee\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const CliRun r = RunCli({"histogram", Write("words.cwl", c.Bytes)});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Out, kMixedHistogram);
    EXPECT_EQ(r.Err, kMixedWarnings);
  }
}

// Letters outside ASCII count as one cell each, however the file spells them.
TEST_F(CliHistogram, CountsLettersBeyondAscii) {
  const std::u16string list = u"Caf\u00e9,th\u00e9\r\n,\u00e9t\u00e9\r\nEuro,\u20acuro\r\n";
  const struct {
    const char* Name;
    std::string Bytes;
  } cases[] = {
      {"Windows-1252", "Caf\xE9,th\xE9\r\n,\xE9t\xE9\r\nEuro,\x80uro\r\n"},
      {"UTF-8", Utf16ToUtf8(list)},
      {"UTF-16LE", Utf16Bytes(list, false)},
      {"UTF-16BE", Utf16Bytes(list, true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const CliRun r = RunCli({"histogram", Write("accents.cwl", c.Bytes)});
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Out, "3       2\n4       1\n");
    EXPECT_EQ(r.Err, "");
  }
}

TEST_F(CliHistogram, WarnsAboutEveryFaultyLine) {
  const CliRun r = RunCli(
      {"histogram", Write("faulty.cwl", "Planet\r\n,venus\r\n\r\nx,\r\nSea,,\r\nok,ab\r\n")});
  EXPECT_EQ(r.ExitCode, 0);
  // "Sea,," makes a word with an empty solution, which the histogram leaves out.
  EXPECT_EQ(r.Out, "2       1\n5       1\n");
  EXPECT_EQ(r.Err, "warning: line 0 has no solution\nwarning: line 3 has no solution\n");
}

TEST_F(CliHistogram, EmptyAndMissingFilesGiveAnEmptyHistogram) {
  CliRun r = RunCli({"histogram", Write("empty.cwl", "")});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(r.Err, "");

  r = RunCli({"histogram", Path("missing.cwl")});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Out, "");
  EXPECT_EQ(r.Err, "warning: CrossWordList file not found\n");
}

TEST_F(CliHistogram, ReportsErrors) {
  // The first page of a process's memory is never mapped: the file exists, reading it fails.
  CliRun r = RunCli({"histogram", "/proc/self/mem"});
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_EQ(r.Out, "");
  EXPECT_TRUE(r.Err.starts_with("error: ")) << r.Err;
  EXPECT_EQ(r.Err.find('\n'), r.Err.size() - 1) << r.Err;

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"histogram"}, {"histogram", "a.cwl", "b.cwl"}}) {
    r = RunCli(args);
    EXPECT_EQ(r.ExitCode, 2);
    EXPECT_TRUE(r.Err.starts_with("error: ")) << r.Err;
  }
}

TEST_F(CliHistogram, ExplainsItself) {
  const CliRun r = RunCli({"histogram", "--help"});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_TRUE(r.Out.starts_with("usage: nelvo-cli histogram WORDS [--scores FILE]\n")) << r.Out;
}

}  // namespace
