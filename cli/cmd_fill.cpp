// nelvo-cli fill: fills every slot of a layout from a word list, as the window's Fill does (or
// with the smart fill, which also proves a grid unfillable and names where), and writes the
// result as a layout file.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli_command.h"
#include "cli_files.h"
#include "cli_language.h"
#include "cli_options.h"
#include "cli_word_list.h"
#include "nelvo_answer_variety.h"
#include "nelvo_fill_quality.h"
#include "nelvo_fill_run.h"
#include "nelvo_puzzle.h"
#include "vek_files.h"
#include "vek_message_patterns.h"
#include "vek_utils.h"

namespace {

// The help is built from four parts in order: the fill text, the shared --scores lines, the shared
// --language lines, then the output and exit-status text.
const std::vector<const char*> kFillHelp{
    VEK_MESSAGE("CliHelp",
    "usage: nelvo-cli fill LAYOUT WORDS OUT [--no-clear] [--max-failures N] [--seconds S]\n"
    "                                       [--scores FILE] [--language nl|en]\n"
    "       nelvo-cli fill LAYOUT WORDS OUT --smart [--seconds S] [--min-score N] [--seed N]\n"
    "                                             [--no-clear] [--scores FILE] [--language nl|en]\n"
    "\n"
    "Fills every clue entry of the layout file LAYOUT (.plo or .pzl) with words of the word-list\n"
    "file WORDS (.cwl) by the program's automatic filler, and writes the grid to OUT, whatever\n"
    "the outcome, by its extension: a layout (.plo), a puzzle to play (.pzl, letters emptied)\n"
    "or an arrow-word ipuz file (.ipuz); any other name is an error.\n"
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
    "  --seconds S       stop after S seconds (S > 0, decimals allowed: 0.5 or .5), the result\n"
    "                    'stopped'; with --smart taking the grid and the word list apart included\n"
    "  --min-score N     with --smart: leave out answers scoring below N (0 to 100); answers\n"
    "                    are always tried best score first\n"
    "  --seed N          with --smart: a different fill for every N (a whole number), the same\n"
    "                    for the same N; without it the one fill of the list's order\n"),
    kWordListOptionsHelp,
    kLanguageOptionHelp,
    VEK_MESSAGE("CliHelp",
    "\n"
    "output (stdout), exactly three lines:\n"
    "  result: filled | no solution | stopped\n"
    "  failures: <number of failed attempts>\n"
    "  seconds: <wall time of the fill, three decimals>\n"
    "With --smart the output is instead:\n"
    "  result: filled | no solution | stopped\n"
    "  seconds: <wall time of the fill, three decimals>\n"
    "  score: MEAN MIN     (when filled: the mean, one decimal, and the lowest score of the\n"
    "                       answers the fill placed)\n"
    "  quality: answers N, mean length L, 2-3 letters P%, 7+ letters K, longest M, repeats R\n"
    "                      (when filled: of every answer of the grid)\n"
    "  blocked: X,Y DIRECTION   (for no solution: one line per clue entry it names, in scan\n"
    "                           order; X,Y the clue cell, DIRECTION 0 right, 1 down,\n"
    "                           2 right then down, 3 down then right)\n"
    "and OUT is written only when the grid is filled. A grid and word list that would take the\n"
    "smart fill more than 2 GB of memory are an error.\n"
    "A line of WORDS without a solution is a stderr line 'warning: line N has no solution'.\n"
    "A WORDS file that is missing or cannot be read is an error, and so is an OUT that is\n"
    "LAYOUT, WORDS, the scores file beside WORDS or the --scores file, a read-only file, or\n"
    "anything but a regular file (a folder, FIFO or device).\n"
    "\n"
    "exit status: 0 filled, 1 no solution or stopped, 2 error (one stderr line\n"
    "'error: <message>'; OUT is not written).\n"),
};

// Filled by ParseFillArgs and read by LoadPuzzle and Fill. The three names are set only once their
// count is right.
struct FillOptions {
  std::string Layout;
  std::string Words;
  std::string Out;
  bool DoClear = true;
  long long MaxFailures = 0;  // 0: no limit
  bool Smart = false;
  double Seconds = 0;  // 0: no limit
  long long MinScore = -1;  // -1: not given
  // Empty unless --seed is given; then the smart fill keeps its own default seed.
  std::optional<uint64_t> Seed;
  CliWordListOptions WordList;
  std::optional<TLanguage> Language;
};

// A whole number from 0 to `most`; false for anything else.
bool ParseWhole(const std::string& text, long long& value, long long most) {
  // Only the upper bound is checked here; ParseNumber decides the rest. With `most` 100, "100"
  // passes and "101" fails.
  return ParseNumber(text, value) && value <= most;
}

// An empty string when the arguments are good, else the error message.
std::string ParseFillArgs(const std::vector<std::string>& args, FillOptions& options) {
  // The positional arguments in the order given: LAYOUT, WORDS, OUT.
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--no-clear") {
      options.DoClear = false;
    } else if (args[i] == "--max-failures") {
      // The value at i + 1 is checked first, and `i` is advanced only when it parses.
      if (i + 1 >= args.size() || !ParseCount(args[i + 1], options.MaxFailures)) {
        return "--max-failures wants a whole number of at least 1";
      }
      ++i;
    } else if (args[i] == "--smart") {
      options.Smart = true;
    } else if (args[i] == "--seconds") {
      if (i + 1 >= args.size() || !ParseSeconds(args[i + 1], options.Seconds)) {
        return kSecondsWanted;
      }
      ++i;
    } else if (args[i] == "--min-score") {
      if (i + 1 >= args.size() || !ParseWhole(args[i + 1], options.MinScore, 100)) {
        return "--min-score wants a whole number from 0 to 100";
      }
      ++i;
    } else if (args[i] == "--seed") {
      uint64_t seed = 0;
      if (i + 1 >= args.size() || !ParseSeed(args[i + 1], seed)) {
        return kSeedWanted;
      }
      options.Seed = seed;
      ++i;
    } else if (TakeWordListOption(args, i, options.WordList) ||
               TakeLanguageOption(args, i, options.Language)) {
      continue;
    } else if (args[i].starts_with("--")) {
      return "unknown option '" + QuotedArgument(args[i]) + "'";
    } else {
      files.push_back(args[i]);
    }
  }
  // Exactly three names; any other count is an error before any option combination is judged.
  if (files.size() != 3) {
    return "fill wants LAYOUT, WORDS and OUT (see nelvo-cli fill --help)";
  }
  // These checks follow the loop, so option order does not matter. MaxFailures is nonzero only
  // when --max-failures was given, because its value must be at least 1.
  if (options.Smart && options.MaxFailures != 0) {
    return "--max-failures does not go with --smart";
  }
  // MinScore stays at -1 unless --min-score was given, so this check means "was given".
  if (!options.Smart && options.MinScore >= 0) {
    return "--min-score goes only with --smart";
  }
  if (!options.Smart && options.Seed) {
    return "--seed goes only with --smart";
  }
  options.Layout = files[0];
  options.Words = files[1];
  options.Out = files[2];
  // OUT's name is checked here, before any file is opened or read.
  RequireGridOutput(options.Out);
  return "";
}

// Filled and NoSolution have their own words; every other outcome prints "stopped".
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
  LoadCliLayout(puzzle, options.Layout);
  puzzle.ChangeState({-1, -1});
  ApplyLanguageOption(puzzle, options.Language);
  // The word list is read after the layout and after the language is applied, into the same
  // puzzle.
  LoadCliWordList(puzzle, options.Words, options.WordList);
}

// Runs the fill the options ask for on `puzzle` and leaves its outcome there.
std::unique_ptr<TFillRun> Fill(const FillOptions& options, TPuzzle& puzzle, double& seconds) {
  // The time limit goes into both the general and the smart settings. That way --seconds holds
  // whichever method the fill uses.
  TFillOptions fill;
  fill.Method = options.Smart ? TFillMethod::Smart : TFillMethod::Exact;
  fill.DoClear = options.DoClear;
  fill.MaxFailures = options.MaxFailures;
  fill.Seconds = options.Seconds;
  fill.Smart.Seconds = options.Seconds;
  // Without --seed, fill.Smart.Seed keeps its default.
  if (options.Seed) {
    fill.Smart.Seed = *options.Seed;
  }
  // The -1 meaning "not given" becomes 0. For example, --min-score 40 gives 40, and no option
  // gives 0.
  fill.SmartProblem.MinScore = static_cast<int>(std::max(options.MinScore, 0LL));
  // The clock starts before the run is built. The printed seconds therefore include building the
  // run, applying the result to the puzzle, and, under --smart, taking the grid and word list
  // apart.
  const auto start = std::chrono::steady_clock::now();
  auto run = std::make_unique<TFillRun>(puzzle, fill);
  run->Run();
  run->RaiseError();
  run->ApplyTo(puzzle);
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The run is returned so the caller can read its outcome, failures, score and blocked entries.
  return run;
}

int RunSmartFill(const FillOptions& options, TPuzzle& puzzle) {
  double seconds = 0;
  const std::unique_ptr<TFillRun> run = Fill(options, puzzle, seconds);
  const bool filled = run->Outcome() == TFillOutcome::Filled;
  // The smart fill writes OUT only when filled. The plain fill in RunFill writes it for every
  // outcome.
  if (filled) {
    WriteGridFile(puzzle, options.Out);
  }
  std::printf("result: %s\nseconds: %.3f\n", ResultText(run->Outcome()), seconds);
  if (filled) {
    // The score line is printed only when filled, from the run's mean and lowest answer score.
    std::printf("score: %.1f %d\n", run->Score().Mean, run->Score().Min);
    // The variety measure is built over the puzzle's word list, for the quality line of the filled
    // grid.
    TAnswerVariety variety(*puzzle.CWList());
    std::printf("quality: %s\n", QualityText(MeasureFill(puzzle, variety)).c_str());
  }
  // Printed for every outcome, one line per entry the run lists. The direction is printed as its
  // integer value.
  for (const TSmartSlotRef& slot : run->Blocked()) {
    std::printf("blocked: %d,%d %d\n", slot.Pos.X, slot.Pos.Y, static_cast<int>(slot.Direction));
  }
  // Exit 0 only when filled; "no solution" and "stopped" both give 1.
  return filled ? 0 : 1;
}

int RunFill(const std::vector<std::string>& args) {
  FillOptions options;
  const std::string error = ParseFillArgs(args, options);
  if (!error.empty()) {
    return CliError(error);
  }

  // All files are checked before the puzzle is built. LAYOUT is passed as another input, so OUT
  // may not be LAYOUT either.
  CheckWordListCommandFiles(options.Words, options.WordList, options.Out, {options.Layout});
  TPuzzle puzzle(CliPuzzleSetup());
  LoadPuzzle(options, puzzle);
  // The smart fill has its own output lines and write rule, so it branches off here.
  if (options.Smart) {
    return RunSmartFill(options, puzzle);
  }

  double seconds = 0;
  const std::unique_ptr<TFillRun> run = Fill(options, puzzle, seconds);
  // The plain fill writes OUT whatever the outcome, before the three output lines.
  WriteGridFile(puzzle, options.Out);
  std::printf("result: %s\nfailures: %lld\nseconds: %.3f\n", ResultText(run->Outcome()),
              run->Failures(), seconds);
  return run->Outcome() == TFillOutcome::Filled ? 0 : 1;
}

}  // namespace

// Registers fill with its two usage forms, the help above and RunFill.
NELVO_CLI_COMMAND({"fill",
                   "fill LAYOUT WORDS OUT [--no-clear] [--max-failures N] [--seconds S]\n"
                   "      [--scores FILE] [--language nl|en]\n"
                   "  fill LAYOUT WORDS OUT --smart [--seconds S] [--min-score N] [--seed N]\n"
                   "      [--no-clear] [--scores FILE] [--language nl|en]",
                   kFillHelp, RunFill});
