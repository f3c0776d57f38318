// nelvo-cli export: a layout, puzzle or ipuz file handed on as a puzzle or answer sheet (PDF,
// PNG, SVG) or as an ipuz file.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli_command.h"
#include "cli_files.h"
#include "cli_language.h"
#include "cli_messages.h"
#include "cli_options.h"
#include "cli_sheet_writer.h"
#include "nelvo_ipuz.h"
#include "nelvo_missing_clues.h"
#include "nelvo_puzzle.h"
#include "vek_files.h"
#include "vek_utils.h"

namespace {

const char kExportHelp[] =
    "usage: nelvo-cli export FILE OUT [--sheet puzzle|answer] [--size WxH]\n"
    "                        [--page A4|Letter] [--landscape|--portrait] [--both] [--grey]\n"
    "                        [--solution-word|--no-solution-word]\n"
    "                        [--title TEXT] [--author TEXT] [--line TEXT] [--copyright TEXT]\n"
    "                        [--language nl|en] [--allow-missing-clues]\n"
    "\n"
    "Reads FILE (a layout .plo, a puzzle .pzl or an arrow-word .ipuz) and writes OUT in the\n"
    "format of its extension:\n"
    "  .pdf        one page (--page, default A4; turned the way the grid is larger unless\n"
    "              --landscape or --portrait), the grid centred in margins of 5 %;\n"
    "              --both writes the puzzle page and the solution page\n"
    "  .png, .svg  an image of WxH pixels (--size, default 1600x1200)\n"
    "  .ipuz       the arrow-word ipuz file, with puzzle and solution (--sheet does not apply)\n"
    "The puzzle sheet (the default) shows the clues and arrows and empty letter cells; the\n"
    "answer sheet, headed \"Solution\", every letter, taken from the clue entries' solutions.\n"
    "--title, --author and --line (a date or issue number) make the heading above the grid\n"
    "(--title and --author also name the ipuz file's title and author); --copyright a line at\n"
    "the foot (and the ipuz file's copyright). Where an option names none, FILE's own title,\n"
    "author and copyright are used (an ipuz file's, or those a layout kept from one); an ipuz\n"
    "OUT also keeps FILE's notes. --grey prints the clue cells grey. A grid with a solution\n"
    "word gets a row of numbered boxes under it (filled in on the answer sheet) unless\n"
    "--no-solution-word. --language nl or en says the puzzle's language (default: FILE's own,\n"
    "English for a file that names none): clue words break by its hyphenation, and an ipuz\n"
    "OUT names it.\n"
    "A grid with answers that have no clue yet (filled from a word list without clues) is an\n"
    "error naming how many; --allow-missing-clues exports it all the same.\n"
    "A clue text that does not fit its cell even hyphenated and at 6 points is reported on a\n"
    "stderr line 'warning: clue ...'.\n"
    "PDF, PNG and SVG need nelvo-cli built with the desktop program. A clue entry that runs\n"
    "past the grid is left out of an ipuz file with a stderr line 'warning: <message>'. OUT\n"
    "may not be FILE, nor a read-only file.\n"
    "\n"
    "exit status: 0 written, 2 error (one stderr line 'error: <message>'; OUT is not written).\n";

CliSheetWriter& SheetWriter() {
  static CliSheetWriter writer = nullptr;
  return writer;
}

// The value after option args[i]; false when there is none.
bool TakeValue(const std::vector<std::string>& args, size_t& i, std::string& value) {
  if (i + 1 >= args.size()) {
    return false;
  }
  value = args[++i];
  return true;
}

std::string& TextOption(CliSheetRequest& request, const std::string& option) {
  if (option == "--title") {
    return request.Title;
  }
  if (option == "--author") {
    return request.Author;
  }
  return option == "--line" ? request.Line : request.Copyright;
}

// Reads the options into `request` and the file names into `files`; returns an error message,
// or empty.
// What the options say beside the sheet.
struct ExportChoices {
  std::optional<TLanguage> Language;
  bool AllowMissingClues = false;
};

std::string ParseArguments(const std::vector<std::string>& args, CliSheetRequest& request,
                           std::vector<std::string>& files, ExportChoices& choices) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string value;
    if (arg == "--sheet") {
      if (!TakeValue(args, i, value) || (value != "puzzle" && value != "answer")) {
        return "--sheet wants puzzle or answer";
      }
      request.Answer = value == "answer";
    } else if (arg == "--size") {
      if (!TakeValue(args, i, value) || !ParseImageSize(value, request.Width, request.Height)) {
        return "--size wants WIDTHxHEIGHT, each 1 to " + std::to_string(kMaxImageSide);
      }
    } else if (arg == "--page") {
      if (!TakeValue(args, i, value) || (value != "A4" && value != "Letter")) {
        return "--page wants A4 or Letter";
      }
      request.Letter = value == "Letter";
    } else if (arg == "--landscape" || arg == "--portrait") {
      request.Orientation =
          arg == "--landscape" ? CliSheetRequest::Landscape : CliSheetRequest::Portrait;
    } else if (arg == "--both") {
      request.Both = true;
    } else if (arg == "--grey") {
      request.Grey = true;
    } else if (arg == "--solution-word" || arg == "--no-solution-word") {
      request.SolutionWord = arg == "--solution-word";
    } else if (arg == "--title" || arg == "--author" || arg == "--line" ||
               arg == "--copyright") {
      if (!TakeValue(args, i, value)) {
        return arg + " wants a text";
      }
      TextOption(request, arg) = value;
    } else if (arg == "--allow-missing-clues") {
      choices.AllowMissingClues = true;
    } else if (TakeLanguageOption(args, i, choices.Language)) {
      continue;
    } else if (arg.starts_with("--")) {
      return "unknown option '" + QuotedArgument(arg) + "'";
    } else {
      files.push_back(arg);
    }
  }
  if (files.size() != 2) {
    return "export wants FILE and OUT (see nelvo-cli export --help)";
  }
  return "";
}

// The grid of FILE, and the texts it names (title, author, copyright, notes).
TIpuzInfo LoadAnyGrid(TPuzzle& puzzle, const std::string& file) {
  if (IsIpuzFileName(PathFromNative(file))) {
    LoadIpuzFile(puzzle, PathFromNative(file));
  } else {
    puzzle.LoadFromFile(PathFromNative(file));
  }
  return puzzle.Info();
}

// What an option names replaces what FILE names.
void TakeOption(std::u16string& text, std::string& option) {
  if (!option.empty()) {
    text = Utf8ToUtf16(option);
  }
  option = Utf16ToUtf8(text);
}

int RunExport(const std::vector<std::string>& args) {
  CliSheetRequest request;
  std::vector<std::string> files;
  ExportChoices choices;
  const std::string problem = ParseArguments(args, request, files, choices);
  if (!problem.empty()) {
    return CliError(problem);
  }
  request.Out = files[1];
  request.Extension = FileExtension(request.Out);
  const bool ipuz = request.Extension == ".ipuz";
  if (!ipuz && request.Extension != ".pdf" && request.Extension != ".png" &&
      request.Extension != ".svg") {
    return CliError("OUT must end in .pdf, .png, .svg or .ipuz: '" + QuotedName(request.Out) + "'");
  }
  if (!ipuz && SheetWriter() == nullptr) {
    return CliError("this nelvo-cli was built without the desktop program and writes no " +
                    request.Extension + " files; .ipuz works");
  }

  CheckOutputFile(request.Out, {files[0]});

  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  TPuzzle puzzle(setup);
  TIpuzInfo info = LoadAnyGrid(puzzle, files[0]);
  ApplyLanguageOption(puzzle, choices.Language);
  if (const int missing = CountMissingClues(puzzle); missing > 0 && !choices.AllowMissingClues) {
    return CliError(std::to_string(missing) + (missing == 1 ? " answer has" : " answers have") +
                    " no clue yet; write the clues, or export with --allow-missing-clues");
  }
  TakeOption(info.Title, request.Title);
  TakeOption(info.Author, request.Author);
  TakeOption(info.Copyright, request.Copyright);
  if (ipuz) {
    SaveIpuzFile(puzzle, PathFromNative(request.Out), info,
                 [](const std::u16string& warning) {
                   std::fprintf(stderr, "warning: %s\n", CliMessage(Utf16ToUtf8(warning)).c_str());
                 });
  } else {
    for (const std::string& message : SheetWriter()(puzzle, request)) {
      std::fprintf(stderr, "warning: %s\n", CliMessage(message).c_str());
    }
  }
  return 0;
}

}  // namespace

bool RegisterCliSheetWriter(CliSheetWriter writer) {
  SheetWriter() = writer;
  return true;
}

NELVO_CLI_COMMAND({"export",
                   "export FILE OUT [--sheet puzzle|answer] [--size WxH] [--page A4|Letter] "
                   "[--landscape|--portrait] [--both] [--grey] [--solution-word|--no-solution-word] "
                   "[--title TEXT] [--author TEXT] "
                   "[--line TEXT] [--copyright TEXT] [--language nl|en] [--allow-missing-clues]",
                   kExportHelp, RunExport});
