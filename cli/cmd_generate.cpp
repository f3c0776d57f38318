// nelvo-cli generate: a whole arrow-word of a given size, layout and answers chosen together,
// written as a layout, puzzle or ipuz file.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli_command.h"
#include "cli_files.h"
#include "cli_generate.h"
#include "cli_language.h"
#include "cli_options.h"
#include "cli_word_list.h"
#include "nelvo_generator.h"
#include "nelvo_ipuz.h"
#include "nelvo_puzzle.h"
#include "vek_files.h"
#include "vek_message_patterns.h"
#include "vek_utils.h"

namespace {

// The upper bound for both --grids and --count.
constexpr long long kMaxBatch = 999;

// The help is built from three parts: the generate text, the shared --scores lines, then the
// language, output and exit-status text.
const std::vector<const char*> kGenerateHelp{
    VEK_MESSAGE("CliHelp",
    "usage: nelvo-cli generate WxH WORDS OUT [--seed N] [--seconds S] [--min-score N]\n"
    "                                         [--min-length N] [--max-length N]\n"
    "                                         [--avoid FILE]... [--solution-word WORD]\n"
    "                                         [--keep LAYOUT] [--scores FILE]\n"
    "                                         [--language nl|en]\n"
    "       nelvo-cli generate WxH WORDS DIR --count N [the options above]\n"
    "\n"
    "Makes a whole arrow-word of W columns and H rows (4 to 100 each) from the words of the\n"
    "word-list file WORDS (.cwl): it places the clue cells and chooses the answers together,\n"
    "writes the clues as a fill does, and writes the grid to OUT by its extension: a layout\n"
    "(.plo), a puzzle to play (.pzl, letters emptied) or an arrow-word ipuz file (.ipuz).\n"
    "\n"
    "Every grid it writes keeps these rules: clue cells on every other cell of the top row and\n"
    "of the left column and inside only where a run of letters would be too long, at most 30 %\n"
    "clue cells; every letter cell in an entry and at least 85 % in two; every entry at least 2\n"
    "letters, no two over the same cells, every clue cell starting one, the entries derived from\n"
    "the cell types as the program derives them; every answer once, and no two answers with\n"
    "the same clue, of one root (SEE and SEEING, IS and ARE, a stem of 5 letters) or with\n"
    "near-twin clues (a clue the list gives both, clues alike but for one word).\n"
    "It makes a few grids and writes the best: long answers, few of 2 or 3 letters, well\n"
    "scored. The same size, word list, options and seed give the same grid on every machine.\n"
    "\n"
    "options:\n"
    "  --seed N       the seed of the layout (a whole number, default 1)\n"
    "  --seconds S    give up after S seconds (S > 0, decimals allowed; default 60)\n"
    "  --min-score N  use no answer the word list scores below N (0 to 100; default 0)\n"
    "  --min-length N use no answer shorter than N letters (2 to 6; default 2)\n"
    "  --max-length N use no answer longer than N letters (at least 2 x --min-length + 1;\n"
    "                 default: as long as the grid allows, in runs of up to 9 letters)\n"
    "  --grids N      make N grids and write the best (default 3)\n"
    "  --avoid FILE   use none of the answers of 4 letters or more, and none of the exact\n"
    "                 (clue, answer) pairs, of FILE: a .plo, .pzl or .ipuz puzzle, or a list\n"
    "                 of one answer (or 'clue,answer') a line; may be given again\n"
    "  --solution-word WORD  mark letter cells that spell WORD in order as the solution word\n"
    "                 of a prize puzzle\n"
    "  --count N      write N grids into the folder DIR (made if missing), named\n"
    "                 puzzle-01.plo and on (.pzl or .ipuz with --format), each with the\n"
    "                 seed one more than the one before and none of the answers of 4 letters\n"
    "                 or more of those before it, on every processor core\n"
    "  --format EXT   with --count: plo (default), pzl or ipuz\n"
    "  --keep LAYOUT  keep the cells placed in the layout file LAYOUT (.plo or .pzl) where\n"
    "                 they are: its clue cells, and its letters for the answers through them\n"
    "                 (a picture, theme words); LAYOUT fits in WxH, and its top row and left\n"
    "                 column have clue cells only on every other cell from the corner\n"),
    kWordListOptionsHelp,
    VEK_MESSAGE("CliHelp",
    "  --language nl|en  the language of the puzzle (Dutch or English, the default): OUT keeps\n"
    "                    it, and clue words break by its hyphenation\n"
    "\n"
    "output (stdout):\n"
    "  result: generated | stopped\n"
    "  seconds: <wall time, three decimals>\n"
    "and when a grid is written also\n"
    "  score: <mean score of the answers, one decimal> <least score>\n"
    "  clue cells: <clue cells> of <cells>\n"
    "  checked twice: <share of the letter cells in two entries, one decimal>%\n"
    "  quality: answers N, mean length L, 2-3 letters P%, 7+ letters K, longest M, repeats R\n"
    "OUT is written when generated, and when stopped (by --seconds) after a grid was found:\n"
    "the best found so far. With --count: a 'puzzle K:' line before each puzzle's lines, a\n"
    "'progress: K of N' line on stderr as each is done, and a last line\n"
    "  summary: <generated> of N generated, <answers of 4+ letters in two puzzles> shared\n"
    "A line of WORDS without a solution is a stderr line 'warning: line N has no solution'.\n"
    "A WORDS file that is missing or cannot be read is an error, and so is an OUT that is a\n"
    "file the command reads (WORDS, its scores file, --scores, LAYOUT, --avoid) or no regular\n"
    "file, a size too small for the rules, a word list without answers of the shortest lengths\n"
    "or with fewer answers than the grid has entries, and kept cells that do not fit; each is\n"
    "said before the search starts.\n"
    "\n"
    "exit status: 0 generated (with --count: all), 1 stopped, 2 error (one stderr line\n"
    "'error: <message>'; OUT is not written).\n"),
};

// An empty string when the arguments are good, else the error message.
std::string ParseGenerateArgs(const std::vector<std::string>& args, GenerateArgs& parsed) {
  // The positional arguments: WxH, WORDS and OUT (a folder under --count).
  std::vector<std::string> plain;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Computed once per argument. Every value option checks it before reading args[i + 1].
    const bool hasValue = i + 1 < args.size();
    // Shared by the numeric options and then narrowed to int for the option's field.
    long long number = 0;
    if (arg == "--seed") {
      if (!hasValue || !ParseSeed(args[i + 1], parsed.Options.Seed)) {
        return kSeedWanted;
      }
      ++i;
    } else if (arg == "--seconds") {
      if (!hasValue || !ParseSeconds(args[i + 1], parsed.Seconds)) {
        return kSecondsWanted;
      }
      ++i;
    } else if (arg == "--min-score") {
      // Only the upper bound is tested here; 101 is refused and 100 is taken.
      if (!hasValue || !ParseNumber(args[i + 1], number) || number > TWordScores::kMaxScore) {
        return "--min-score wants a whole number from 0 to 100";
      }
      parsed.Options.MinScore = static_cast<int>(number);
      ++i;
    } else if (arg == "--min-length" || arg == "--max-length") {
      // The only bound tested for either length here is kMaxGenerateSide. Whether min and max suit
      // each other is not tested in this function.
      if (!hasValue || !ParseNumber(args[i + 1], number) || number > kMaxGenerateSide) {
        return arg + " wants a whole number of letters";
      }
      (arg == "--min-length" ? parsed.Options.MinLength : parsed.Options.MaxLength) =
          static_cast<int>(number);
      ++i;
    } else if (arg == "--grids") {
      // ParseCount accepts no value below 1, so --grids ranges from 1 to kMaxBatch.
      if (!hasValue || !ParseCount(args[i + 1], number) || number > kMaxBatch) {
        return "--grids wants a number of grids from 1 to " + std::to_string(kMaxBatch);
      }
      parsed.Options.Grids = static_cast<int>(number);
      ++i;
    } else if (arg == "--avoid") {
      // An empty file name is refused here, not left to fail later when the file is opened.
      if (!hasValue || args[i + 1].empty()) {
        return "--avoid wants a file";
      }
      // --avoid may be repeated; each file is added in the order given.
      parsed.Avoid.push_back(args[++i]);
    } else if (arg == "--solution-word") {
      if (!hasValue || args[i + 1].empty()) {
        return "--solution-word wants a word";
      }
      // The word is kept as UTF-16 for the generator's options.
      parsed.Options.SolutionWord = Utf8ToUtf16(args[++i]);
    } else if (arg == "--count") {
      if (!hasValue || !ParseCount(args[i + 1], parsed.Count) || parsed.Count > kMaxBatch) {
        return "--count wants a number of grids from 1 to " + std::to_string(kMaxBatch);
      }
      ++i;
    } else if (arg == "--format") {
      if (!hasValue || (args[i + 1] != "plo" && args[i + 1] != "pzl" && args[i + 1] != "ipuz")) {
        return "--format wants plo, pzl or ipuz";
      }
      // Kept with its leading dot, so "ipuz" becomes ".ipuz".
      parsed.Format = "." + args[++i];
    } else if (arg == "--keep") {
      if (!hasValue || args[i + 1].empty()) {
        return "--keep wants a layout file";
      }
      // A second --keep replaces the first.
      parsed.Keep = args[++i];
    } else if (TakeWordListOption(args, i, parsed.WordList) ||
               TakeLanguageOption(args, i, parsed.Language)) {
      continue;
    } else if (arg.starts_with("--")) {
      return "unknown option '" + QuotedArgument(arg) + "'";
    } else {
      plain.push_back(arg);
    }
  }
  if (plain.size() != 3) {
    return "generate wants WxH, WORDS and OUT (see nelvo-cli generate --help)";
  }
  // The size uses the same WxH parser as export's --size; for example, "17x12" gives width 17 and
  // height 12.
  if (!ParseImageSize(plain[0], parsed.Options.Width, parsed.Options.Height)) {
    return "the size must be WxH, e.g. 17x12";
  }
  parsed.Words = plain[1];
  parsed.Out = plain[2];
  // With --count, OUT names a folder, so the grid-file name check is skipped.
  if (parsed.Count > 0) {
    return "";
  }
  RequireGridOutput(parsed.Out);
  return "";
}

// The cells placed in the layout file `layout`.
std::vector<TKeptCell> KeptCells(const std::string& layout) {
  // A separate puzzle without a default word list, used only to read the cells the layout places.
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  TPuzzle placed(setup);
  LoadCliLayout(placed, layout);
  return PlacedCells(placed);
}

int RunGenerate(const std::vector<std::string>& args) {
  GenerateArgs parsed;
  const std::string error = ParseGenerateArgs(args, parsed);
  if (!error.empty()) {
    return CliError(error);
  }
  // Batch runs leave here, before the single-grid file checks and loading below.
  if (parsed.Count > 0) {
    return RunGenerateBatch(parsed);
  }
  // WORDS, the --keep layout and every --avoid file are passed as inputs, so OUT may be none of
  // them.
  std::vector<std::string> inputs = {parsed.Words};
  if (!parsed.Keep.empty()) {
    inputs.push_back(parsed.Keep);
  }
  inputs.insert(inputs.end(), parsed.Avoid.begin(), parsed.Avoid.end());
  CheckWordListCommandFiles(parsed.Words, parsed.WordList, parsed.Out, inputs);
  if (!parsed.Keep.empty()) {
    // The kept cells are read only after the files have passed the checks.
    parsed.Options.Kept = KeptCells(parsed.Keep);
  }
  if (!parsed.Avoid.empty()) {
    // The lambda copies the shared pointer, so the avoid list lives as long as the Refuse function
    // holds it.
    const std::shared_ptr<TAvoidList> avoid = ReadAvoidFiles(parsed.Avoid);
    parsed.Options.Refuse = [avoid](const TCrossWord& word) { return avoid->Avoids(word); };
  }
  TPuzzle puzzle(CliPuzzleSetup());
  // The language is set before the word list is loaded into the same puzzle.
  ApplyLanguageOption(puzzle, parsed.Language);
  LoadCliWordList(puzzle, parsed.Words, parsed.WordList);
  // The word list and options are checked against each other before the search starts, so such
  // errors come before any time is spent.
  const std::string why = WhyNoArrowWord(*puzzle.CWList(), parsed.Options);
  if (!why.empty()) {
    return CliError(why);
  }

  TGenerateControl control;
  // The --seconds limit reaches the generator only through this control.
  control.Seconds = parsed.Seconds;
  const auto start = std::chrono::steady_clock::now();
  const TGenerateResult result = GenerateArrowWord(puzzle, parsed.Options, control);
  // The clock covers only GenerateArrowWord, not the loading and checks before it.
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

  const bool generated = result.Outcome == TGenerateOutcome::Generated;
  // A stopped run can still have a grid; the best one found is written as it is.
  if (result.HasGrid) {
    WriteGridFile(puzzle, parsed.Out);
  }
  std::printf("result: %s\nseconds: %.3f\n", generated ? "generated" : "stopped",
              seconds.count());
  if (result.HasGrid) {
    PrintGeneratedFigures(result);
  }
  // Exit 0 only for "generated"; "stopped" gives 1, even when a grid was written.
  return generated ? 0 : 1;
}

}  // namespace

// Registers generate with its usage, the help above and RunGenerate.
NELVO_CLI_COMMAND({"generate",
                   "generate WxH WORDS OUT [--seed N] [--seconds S] [--min-score N]\n"
                   "      [--min-length N] [--max-length N] [--avoid FILE]...\n"
                   "      [--solution-word WORD] [--grids N] [--count N] [--format plo|pzl|ipuz]\n"
                   "      [--keep LAYOUT] [--scores FILE]\n"
                   "      [--language nl|en]",
                   kGenerateHelp, RunGenerate});
