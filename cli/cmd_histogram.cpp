// nelvo-cli histogram: the histogram of answer lengths of a word list, as the window shows it.
#include <cstdio>
#include <string>
#include <vector>

#include "cli_command.h"
#include "cli_word_list.h"
#include "nelvo_puzzle.h"
#include "vek_files.h"
#include "vek_message_patterns.h"
#include "vek_utils.h"

namespace {

// The help text is kept in three parts so that the shared word-list option lines sit between them.
// Each part is passed through the translator when it is printed.
const std::vector<const char*> kHistogramHelp{
    VEK_MESSAGE("CliHelp",
    "usage: nelvo-cli histogram WORDS [--scores FILE]\n"
    "\n"
    "Reads the word-list file WORDS (.cwl) as the program does and prints its histogram of\n"
    "answer lengths on stdout: one line per length present, in ascending order, the length\n"
    "padded with blanks to 8 characters followed by the number of words of that length.\n"
    "\n"
    "Messages of the reading go to stderr as 'warning: <message>' lines: a missing file gives\n"
    "'warning: CrossWordList file not found' and an empty histogram; a line without a solution\n"
    "gives 'warning: line N has no solution', N counting the file's lines from 0.\n"
    "\n"
    "options:\n"),
    kWordListOptionsHelp,
    VEK_MESSAGE("CliHelp",
    "\n"
    "exit status: 0 success (warnings included), 2 error (a file that exists but cannot be read,\n"
    "a scores file that is missing; one stderr line 'error: <message>').\n"),
};

int RunHistogram(const std::vector<std::string>& args) {
  CliWordListOptions options;
  std::vector<std::string> files;
  // Any argument that TakeWordListOption does not take counts as a file name. An unknown option
  // such as --foo therefore lands in files and fails the one-file check below.
  for (size_t i = 0; i < args.size(); ++i) {
    if (!TakeWordListOption(args, i, options)) {
      files.push_back(args[i]);
    }
  }
  // Both no file and two files (for example "a.cwl b.cwl") end here with status 2.
  if (files.size() != 1) {
    return CliError("histogram wants one word-list file (see nelvo-cli histogram --help)");
  }
  // The option files are checked before the puzzle is built, so a missing scores file stops the
  // command before WORDS is read.
  RequireWordListOptionFiles(options);
  TPuzzle puzzle(CliPuzzleSetup());
  LoadCliWordList(puzzle, files[0], options);
  // Each histogram line is 16-bit text. It is converted to UTF-8 for stdout.
  for (const std::u16string& line : puzzle.CWList()->Histogram()) {
    std::printf("%s\n", Utf16ToUtf8(line).c_str());
  }
  // Warnings printed while loading do not change the exit status.
  return 0;
}

}  // namespace

NELVO_CLI_COMMAND({"histogram", "histogram WORDS [--scores FILE]", kHistogramHelp, RunHistogram});
