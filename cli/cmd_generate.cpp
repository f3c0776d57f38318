// nelvo-cli generate: a whole arrow-word of a given size, layout and answers chosen together,
// written as a layout, puzzle or ipuz file.
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli_command.h"
#include "cli_language.h"
#include "cli_options.h"
#include "cli_word_list.h"
#include "nelvo_generator.h"
#include "nelvo_ipuz.h"
#include "nelvo_puzzle.h"
#include "vek_files.h"
#include "vek_utils.h"

namespace {

constexpr double kDefaultSeconds = 60;

const char kGenerateHelp[] =
    "usage: nelvo-cli generate WxH WORDS OUT [--seed N] [--seconds S] [--min-score N]\n"
    "                                         [--keep LAYOUT] [--scores FILE]\n"
    "                                         [--language nl|en]\n"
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
    "the cell types as the program derives them; every answer once.\n"
    "The same size, word list, --min-score and seed give the same grid on every machine.\n"
    "\n"
    "options:\n"
    "  --seed N       the seed of the layout (a whole number, default 1)\n"
    "  --seconds S    give up after S seconds (S > 0, decimals allowed; default 60)\n"
    "  --min-score N  use no answer the word list scores below N (0 to 100; default 0)\n"
    "  --keep LAYOUT  keep the cells placed in the layout file LAYOUT (.plo or .pzl) where\n"
    "                 they are: its clue cells, and its letters for the answers through them\n"
    "                 (a picture, theme words); LAYOUT fits in WxH, and its top row and left\n"
    "                 column have clue cells only on every other cell from the corner\n"
    NELVO_CLI_WORD_LIST_OPTIONS_HELP
    "  --language nl|en  the language of the puzzle (Dutch or English, the default): OUT keeps\n"
    "                    it, and clue words break by its hyphenation\n"
    "\n"
    "output (stdout):\n"
    "  result: generated | stopped\n"
    "  seconds: <wall time, three decimals>\n"
    "and when generated also\n"
    "  score: <mean score of the answers, one decimal> <least score>\n"
    "  clue cells: <clue cells> of <cells>\n"
    "  checked twice: <share of the letter cells in two entries, one decimal>%\n"
    "OUT is written only when generated.\n"
    "A line of WORDS without a solution is a stderr line 'warning: line N has no solution'.\n"
    "A WORDS file that is missing or cannot be read is an error, and so is an OUT that is the\n"
    "WORDS file or LAYOUT, a size too small for the rules, a word list without 2-letter\n"
    "answers and kept cells that do not fit.\n"
    "\n"
    "exit status: 0 generated, 1 stopped, 2 error (one stderr line 'error: <message>'; OUT is\n"
    "not written).\n";

struct GenerateArgs {
  TGenerateOptions Options;
  double Seconds = kDefaultSeconds;
  std::string Words;
  std::string Out;
  std::string Keep;  // a layout whose placed cells are kept; empty: none
  CliWordListOptions WordList;
  std::optional<TLanguage> Language;
};

// An empty string when the arguments are good, else the error message.
std::string ParseGenerateArgs(const std::vector<std::string>& args, GenerateArgs& parsed) {
  std::vector<std::string> plain;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    long long number = 0;
    if (arg == "--seed") {
      if (!hasValue || !ParseNumber(args[i + 1], number)) {
        return "--seed wants a whole number";
      }
      parsed.Options.Seed = static_cast<uint64_t>(number);
      ++i;
    } else if (arg == "--seconds") {
      if (!hasValue || !ParseSeconds(args[i + 1], parsed.Seconds)) {
        return "--seconds wants a number of seconds above 0";
      }
      ++i;
    } else if (arg == "--min-score") {
      if (!hasValue || !ParseNumber(args[i + 1], number) || number > TWordScores::kMaxScore) {
        return "--min-score wants a whole number from 0 to 100";
      }
      parsed.Options.MinScore = static_cast<int>(number);
      ++i;
    } else if (arg == "--keep") {
      if (!hasValue || args[i + 1].empty()) {
        return "--keep wants a layout file";
      }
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
  if (!ParseImageSize(plain[0], parsed.Options.Width, parsed.Options.Height)) {
    return "the size must be WxH, e.g. 17x12";
  }
  parsed.Words = plain[1];
  parsed.Out = plain[2];
  const std::string extension = FileExtension(parsed.Out);
  if (extension != ".plo" && extension != ".pzl" && extension != ".ipuz") {
    return "OUT must end in .plo, .pzl or .ipuz: '" + QuotedName(parsed.Out) + "'";
  }
  return "";
}

// The cells placed in the layout file `layout`.
std::vector<TKeptCell> KeptCells(const std::string& layout) {
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  TPuzzle placed(setup);
  placed.LoadFromFile(PathFromNative(layout));
  return PlacedCells(placed);
}

// Written by the extension of `out`, as export, puzzle and fill write these files.
void WriteGrid(TPuzzle& puzzle, const std::string& out) {
  const std::string extension = FileExtension(out);
  if (extension == ".ipuz") {
    SaveIpuzFile(puzzle, PathFromNative(out));
  } else if (extension == ".pzl") {
    puzzle.SavePuzzleToFile(PathFromNative(out));
  } else {
    puzzle.SaveToFile(PathFromNative(out));
  }
}

int RunGenerate(const std::vector<std::string>& args) {
  GenerateArgs parsed;
  const std::string error = ParseGenerateArgs(args, parsed);
  if (!error.empty()) {
    return CliError(error);
  }
  std::vector<std::string> inputs = {parsed.Words};
  if (!parsed.Keep.empty()) {
    inputs.push_back(parsed.Keep);
  }
  CheckWordListCommandFiles(parsed.Words, parsed.WordList, parsed.Out, inputs);
  if (!parsed.Keep.empty()) {
    parsed.Options.Kept = KeptCells(parsed.Keep);
  }
  TPuzzle puzzle(CliPuzzleSetup());
  ApplyLanguageOption(puzzle, parsed.Language);
  LoadCliWordList(puzzle, parsed.Words, parsed.WordList);
  const std::string why = WhyNoArrowWord(*puzzle.CWList(), parsed.Options);
  if (!why.empty()) {
    return CliError(why);
  }

  TGenerateControl control;
  control.Seconds = parsed.Seconds;
  const auto start = std::chrono::steady_clock::now();
  const TGenerateResult result = GenerateArrowWord(puzzle, parsed.Options, control);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

  const bool generated = result.Outcome == TGenerateOutcome::Generated;
  if (generated) {
    WriteGrid(puzzle, parsed.Out);
  }
  std::printf("result: %s\nseconds: %.3f\n", generated ? "generated" : "stopped",
              seconds.count());
  if (generated) {
    const TArrowWordFigures& f = result.Figures;
    std::printf("score: %.1f %d\nclue cells: %d of %d\nchecked twice: %.1f%%\n", f.MeanScore,
                f.MinScore, f.ClueCells, f.Cells, 100.0 * f.CheckedTwice / f.LetterCells);
  }
  return generated ? 0 : 1;
}

}  // namespace

NELVO_CLI_COMMAND({"generate",
                   "generate WxH WORDS OUT [--seed N] [--seconds S] [--min-score N]\n"
                   "      [--keep LAYOUT] [--scores FILE] [--language nl|en]",
                   kGenerateHelp, RunGenerate});
