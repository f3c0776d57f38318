// nelvo-cli fill: fills every slot of a layout from a word list, as the window's Fill does, and
// writes the result as a layout file.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "cli_command.h"
#include "cli_files.h"
#include "cli_warnings.h"
#include "nelvo_puzzle.h"
#include "vek_utils.h"

namespace {

const char kFillHelp[] =
    "usage: nelvo-cli fill LAYOUT WORDS OUT [--no-clear] [--max-failures N]\n"
    "\n"
    "Fills every clue entry of the layout file LAYOUT (.plo or .pzl) with words of the word-list\n"
    "file WORDS (.cwl) by the program's automatic filler, and writes the grid to the layout file\n"
    "OUT, whatever the outcome.\n"
    "\n"
    "The clue entries are derived anew from the shape of LAYOUT, so clue texts and solutions\n"
    "stored in it are dropped; its letters stay. No default word list is read.\n"
    "\n"
    "options:\n"
    "  --no-clear        keep the letters of LAYOUT as seeds the fill must respect (without it,\n"
    "                    the grid is emptied first)\n"
    "  --max-failures N  stop the search at its N-th failed attempt (N >= 1)\n"
    "\n"
    "output (stdout), exactly three lines:\n"
    "  result: filled | no solution | stopped\n"
    "  failures: <number of failed attempts>\n"
    "  seconds: <wall time of the fill, three decimals>\n"
    "A line of WORDS without a solution is a stderr line 'warning: line N has no solution'.\n"
    "A WORDS file that is missing or cannot be read is an error, and so is an OUT that is\n"
    "the WORDS file; OUT may be LAYOUT itself.\n"
    "\n"
    "exit status: 0 filled, 1 no solution or stopped, 2 error (one stderr line\n"
    "'error: <message>'; OUT is not written).\n";

struct FillOptions {
  std::string Layout;
  std::string Words;
  std::string Out;
  bool DoClear = true;
  long long MaxFailures = 0;  // 0: no limit
};

bool ParseCount(const std::string& text, long long& value) {
  if (text.empty() || text.size() > 18 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  value = std::stoll(text);
  return value >= 1;
}

// An empty string when the arguments are good, else the error message.
std::string ParseFillArgs(const std::vector<std::string>& args, FillOptions& options) {
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--no-clear") {
      options.DoClear = false;
    } else if (args[i] == "--max-failures") {
      if (i + 1 >= args.size() || !ParseCount(args[i + 1], options.MaxFailures)) {
        return "--max-failures wants a whole number of at least 1";
      }
      ++i;
    } else if (args[i].starts_with("--")) {
      return "unknown option '" + args[i] + "'";
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() != 3) {
    return "fill wants LAYOUT, WORDS and OUT (see nelvo-cli fill --help)";
  }
  options.Layout = files[0];
  options.Words = files[1];
  options.Out = files[2];
  return "";
}

const char* ResultText(bool filled, const TPuzzle& puzzle) {
  if (filled) {
    return "filled";
  }
  return puzzle.DoContinue() ? "no solution" : "stopped";
}

int RunFill(const std::vector<std::string>& args) {
  FillOptions options;
  const std::string error = ParseFillArgs(args, options);
  if (!error.empty()) {
    return CliError(error);
  }

  RequireWordListFile(options.Words);
  RefuseWritingOverWordList(options.Out, options.Words);

  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  setup.OnMessage = CliWarningPrinter();
  TPuzzle puzzle(setup);
  puzzle.LoadFromFile(Utf8ToUtf16(options.Layout));
  puzzle.ChangeState({-1, -1});
  puzzle.LoadCrossWordList(Utf8ToUtf16(options.Words));

  long long failures = 0;
  puzzle.OnFailure = [&failures, &options](TPuzzle*, bool& docontinue) {
    ++failures;
    if (failures == options.MaxFailures) {
      docontinue = false;
    }
  };
  const auto start = std::chrono::steady_clock::now();
  const bool filled = puzzle.Fill(options.DoClear);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

  puzzle.SaveToFile(Utf8ToUtf16(options.Out));
  std::printf("result: %s\nfailures: %lld\nseconds: %.3f\n", ResultText(filled, puzzle), failures,
              seconds.count());
  return filled ? 0 : 1;
}

}  // namespace

NELVO_CLI_COMMAND({"fill", "fill LAYOUT WORDS OUT [--no-clear] [--max-failures N]", kFillHelp,
                   RunFill});
