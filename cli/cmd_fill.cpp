// nelvo-cli fill: fills every slot of a layout from a word list, as the window's Fill does (or
// with the smart fill, which also proves a grid unfillable and names where), and writes the
// result as a layout file.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli_command.h"
#include "cli_files.h"
#include "cli_warnings.h"
#include "nelvo_fill_run.h"
#include "nelvo_puzzle.h"
#include "vek_files.h"
#include "vek_utils.h"

namespace {

const char kFillHelp[] =
    "usage: nelvo-cli fill LAYOUT WORDS OUT [--no-clear] [--max-failures N]\n"
    "       nelvo-cli fill LAYOUT WORDS OUT --smart [--seconds S] [--no-clear]\n"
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
    "  --smart           fill with the smart fill: a complete search on the letters of the\n"
    "                    cells, each answer at most once; when no fill exists it says so and\n"
    "                    names the clue entries the proof rests on\n"
    "  --seconds S       with --smart: stop after S seconds (S > 0, decimals allowed)\n"
    "\n"
    "output (stdout), exactly three lines:\n"
    "  result: filled | no solution | stopped\n"
    "  failures: <number of failed attempts>\n"
    "  seconds: <wall time of the fill, three decimals>\n"
    "With --smart the output is instead:\n"
    "  result: filled | no solution | stopped\n"
    "  seconds: <wall time of the fill, three decimals>\n"
    "  blocked: X,Y DIRECTION   (for no solution: one line per clue entry it names, in scan\n"
    "                           order; X,Y the clue cell, DIRECTION 0 right, 1 down,\n"
    "                           2 right then down, 3 down then right)\n"
    "and OUT is written only when the grid is filled.\n"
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
  bool Smart = false;
  double Seconds = 0;  // 0: no limit
};

bool ParseCount(const std::string& text, long long& value) {
  if (text.empty() || text.size() > 18 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  value = std::stoll(text);
  return value >= 1;
}

bool ParseSeconds(const std::string& text, double& value) {
  const size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string fraction = point == std::string::npos ? "0" : text.substr(point + 1);
  if (whole.empty() || whole.size() > 9 || fraction.empty() ||
      (whole + fraction).find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  value = std::stod(whole + "." + fraction);
  return value > 0;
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
    } else if (args[i] == "--smart") {
      options.Smart = true;
    } else if (args[i] == "--seconds") {
      if (i + 1 >= args.size() || !ParseSeconds(args[i + 1], options.Seconds)) {
        return "--seconds wants a number of seconds above 0";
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
  if (options.Smart && options.MaxFailures != 0) {
    return "--max-failures does not go with --smart";
  }
  if (!options.Smart && options.Seconds != 0) {
    return "--seconds goes only with --smart";
  }
  options.Layout = files[0];
  options.Words = files[1];
  options.Out = files[2];
  return "";
}

const char* ResultText(TFillOutcome outcome) {
  switch (outcome) {
    case TFillOutcome::Filled:
      return "filled";
    case TFillOutcome::NoSolution:
      return "no solution";
    default:
      return "stopped";
  }
}

// The layout with its entries derived anew and the word list of the options.
void LoadPuzzle(const FillOptions& options, TPuzzle& puzzle) {
  puzzle.LoadFromFile(PathFromNative(options.Layout));
  puzzle.ChangeState({-1, -1});
  puzzle.LoadCrossWordList(PathFromNative(options.Words));
}

// Runs the fill the options ask for on `puzzle` and leaves its outcome there.
std::unique_ptr<TFillRun> Fill(const FillOptions& options, TPuzzle& puzzle, double& seconds) {
  TFillOptions fill;
  fill.Method = options.Smart ? TFillMethod::Smart : TFillMethod::Exact;
  fill.DoClear = options.DoClear;
  fill.MaxFailures = options.MaxFailures;
  fill.Smart.Seconds = options.Seconds;
  const auto start = std::chrono::steady_clock::now();
  auto run = std::make_unique<TFillRun>(puzzle, fill);
  run->Run();
  run->RaiseError();
  run->ApplyTo(puzzle);
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return run;
}

int RunSmartFill(const FillOptions& options, TPuzzle& puzzle) {
  double seconds = 0;
  const std::unique_ptr<TFillRun> run = Fill(options, puzzle, seconds);
  const bool filled = run->Outcome() == TFillOutcome::Filled;
  if (filled) {
    puzzle.SaveToFile(PathFromNative(options.Out));
  }
  std::printf("result: %s\nseconds: %.3f\n", ResultText(run->Outcome()), seconds);
  for (const TSmartSlotRef& slot : run->Blocked()) {
    std::printf("blocked: %d,%d %d\n", slot.Pos.X, slot.Pos.Y, static_cast<int>(slot.Direction));
  }
  return filled ? 0 : 1;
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
  LoadPuzzle(options, puzzle);
  if (options.Smart) {
    return RunSmartFill(options, puzzle);
  }

  double seconds = 0;
  const std::unique_ptr<TFillRun> run = Fill(options, puzzle, seconds);
  puzzle.SaveToFile(PathFromNative(options.Out));
  std::printf("result: %s\nfailures: %lld\nseconds: %.3f\n", ResultText(run->Outcome()),
              run->Failures(), seconds);
  return run->Outcome() == TFillOutcome::Filled ? 0 : 1;
}

}  // namespace

NELVO_CLI_COMMAND({"fill",
                   "fill LAYOUT WORDS OUT [--no-clear] [--max-failures N]\n"
                   "  fill LAYOUT WORDS OUT --smart [--seconds S] [--no-clear]",
                   kFillHelp, RunFill});
