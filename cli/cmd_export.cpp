// nelvo-cli export: a layout, puzzle or ipuz file handed on as a puzzle or answer sheet (PDF,
// PNG, SVG, EPS), as an ipuz file, as a clue list (text) or as a web page that plays it.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli_command.h"
#include "cli_files.h"
#include "cli_language.h"
#include "cli_messages.h"
#include "cli_options.h"
#include "cli_file_date.h"
#include "cli_sheet_writer.h"
#include "cli_web_page_writer.h"
#include "nelvo_clue_list.h"
#include "nelvo_ipuz.h"
#include "nelvo_missing_clues.h"
#include "nelvo_puzzle.h"
#include "vek_files.h"
#include "vek_message_patterns.h"
#include "vek_utils.h"

namespace {

// A column of a newspaper page is narrower; 180 mm is the type area of an A4 page.
constexpr double kDefaultGridWidthMm = 180;

// The whole --help text of export as one translatable VEK_MESSAGE of the CliHelp group. It is
// handed to the command's registration at the end of the file together with RunExport.
const std::vector<const char*> kExportHelp{
    VEK_MESSAGE("CliHelp",
    "usage: nelvo-cli export FILE OUT [--sheet puzzle|answer|small-solution] [--size WxH]\n"
    "                        [--page A4|Letter] [--landscape|--portrait] [--both] [--grey]\n"
    "                        [--solution-word|--no-solution-word] [--grid-only [--width LENGTH]]\n"
    "                        [--colour grey] [--outline-text] [--strict] [--no-answers]\n"
    "                        [--title TEXT] [--author TEXT] [--line TEXT] [--copyright TEXT]\n"
    "                        [--language nl|en] [--allow-missing-clues]\n"
    "\n"
    "Reads FILE (a layout .plo, a puzzle .pzl or an arrow-word .ipuz) and writes OUT in the\n"
    "format of its extension:\n"
    "  .pdf        one page (--page, default A4; turned the way the grid is larger unless\n"
    "              --landscape or --portrait), the grid centred in margins of 5 %;\n"
    "              --both writes the puzzle page and the solution page\n"
    "  .png, .svg  an image of WxH pixels (--size, default 1600x1200)\n"
    "  .eps        the page of the PDF as Encapsulated PostScript (needs Ghostscript)\n"
    "  .ipuz       the arrow-word ipuz file, with puzzle and solution (--sheet does not apply)\n"
    "  .txt        the clues in reading order, each with its cell (A1 is the top left), an\n"
    "              arrow for its direction and its answer, or with --no-answers the number of\n"
    "              its letters (UTF-8 text)\n"
    "  .html       one web page that plays the puzzle in a browser, asking the network for\n"
    "              nothing: click or Tab selects an answer, typing fills it (I then J is IJ),\n"
    "              Check, Reveal, a clock, progress kept in the browser, an on-screen keyboard\n"
    "              on phones; each cell's answer is in it only as a salted hash (--sheet,\n"
    "              --size and the page options do not apply)\n"
    "The puzzle sheet (the default) shows the clues and arrows and empty letter cells; the\n"
    "answer sheet, headed \"Solution\", every letter, taken from the clue entries' solutions;\n"
    "small-solution the answer grid with letters only (clue cells shaded, no clue text), its\n"
    "cells 5 mm wide on a page.\n"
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
    "For the press: --grid-only writes the grid alone (and its solution word's boxes) on a\n"
    "page just its size, --width LENGTH wide (with its unit: 180mm, 18cm, 7in or 510pt; the\n"
    "default 180mm; a PNG at 508 pixels per inch); --colour grey writes grey and black only\n"
    "(a PDF or EPS in DeviceGray, needs Ghostscript; PNG and SVG in shades of grey);\n"
    "--outline-text writes an SVG's letters as outlines, so it looks the same without its\n"
    "fonts. A PDF or EPS is dated SOURCE_DATE_EPOCH when it is set, else with FILE's time of\n"
    "change, so the same FILE gives the same bytes.\n"
    "A clue text that does not fit its cell even hyphenated and at 6 points is reported on a\n"
    "stderr line 'warning: clue ...'; with --strict it is an error and OUT is not written.\n"
    "PDF, PNG, SVG, EPS and HTML need nelvo-cli built with the desktop program, and are made of\n"
    "grids of at most 100000 cells and images of at most 100000000 pixels.\n"
    "What 'nelvo-cli import' would refuse is left out of an ipuz file, each with a stderr line\n"
    "'warning: <message>': a clue entry that runs past the grid, an answer that does not spell\n"
    "the letters of its cells (longer than its entry, or an I and a J in two cells), a cell\n"
    "letter that is no single letter. A web page needs a filled grid. OUT may not be FILE,\n"
    "nor a read-only file, nor anything but a regular file (a folder, FIFO or device).\n"
    "\n"
    "exit status: 0 written, 2 error (one stderr line 'error: <message>'; OUT is not written).\n"),
};

// This slot holds the writer that RegisterCliSheetWriter stores. It stays null until that call,
// and RunExport treats null as a build without the desktop program. Being a function-local static,
// it is constructed on the first call, whichever code runs first: the register function or
// RunExport.
CliSheetWriter& SheetWriter() {
  static CliSheetWriter writer = nullptr;
  return writer;
}

CliSheetWriter& WebPageWriter() {
  static CliSheetWriter writer = nullptr;
  return writer;
}

// The value after option args[i]; false when there is none.
bool TakeValue(const std::vector<std::string>& args, size_t& i, std::string& value) {
  // When the option is the last argument there is no value; `i` is left where it was and the
  // caller reports the error.
  if (i + 1 >= args.size()) {
    return false;
  }
  // The pre-increment moves `i` onto the value, so the caller's loop step then skips past it. For
  // example, args {"--page", "A4"} with i 0 yields "A4" and leaves i at 1.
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

// On an unknown value, `sheet` is left untouched and false tells the caller to report the --sheet
// error.
bool ParseSheet(const std::string& value, CliSheetRequest::TSheet& sheet) {
  if (value == "puzzle" || value == "answer" || value == "small-solution") {
    sheet = value == "puzzle"   ? CliSheetRequest::Puzzle
            : value == "answer" ? CliSheetRequest::Answer
                                : CliSheetRequest::SmallSolution;
    return true;
  }
  return false;
}

// What the options say beside the sheet.
struct ExportChoices {
  // Empty when --language was not given; it is passed as-is to ApplyLanguageOption after FILE is
  // loaded.
  std::optional<TLanguage> Language;
  bool AllowMissingClues = false;
};

// Reads the options into `request` and the file names into `files`; returns an error message,
// or empty.

std::string ParseArguments(const std::vector<std::string>& args, CliSheetRequest& request,
                           bool& noAnswers, std::vector<std::string>& files,
                           ExportChoices& choices) {
  // Options may come in any order, and a repeated flag or value option simply overwrites the
  // earlier one. For example, "--landscape --portrait" ends as Portrait, and "--page Letter --page
  // A4" ends as A4.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::string value;
    if (arg == "--sheet") {
      if (!TakeValue(args, i, value) || !ParseSheet(value, request.Sheet)) {
        return "--sheet wants puzzle, answer or small-solution";
      }
    } else if (arg == "--size") {
      if (!TakeValue(args, i, value) || !ParseImageSize(value, request.Width, request.Height)) {
        return "--size wants WIDTHxHEIGHT, each 1 to " + std::to_string(kMaxImageSide);
      }
    } else if (arg == "--page") {
      if (!TakeValue(args, i, value) || (value != "A4" && value != "Letter")) {
        return "--page wants A4 or Letter";
      }
      // This is reached only after the value was checked to be A4 or Letter, so anything but
      // Letter here means A4.
      request.Letter = value == "Letter";
    } else if (arg == "--landscape" || arg == "--portrait") {
      request.Orientation =
          arg == "--landscape" ? CliSheetRequest::Landscape : CliSheetRequest::Portrait;
    } else if (arg == "--both") {
      request.Both = true;
    } else if (arg == "--grey") {
      request.Grey = true;
    } else if (arg == "--grid-only") {
      request.GridOnly = true;
    } else if (arg == "--width") {
      if (!TakeValue(args, i, value) || !ParseLength(value, request.GridWidthMm)) {
        return "--width wants a length with its unit (180mm, 18cm, 7in, 510pt), at most " +
               std::to_string(int(kMaxLengthMm)) + "mm";
      }
    } else if (arg == "--colour") {
      if (!TakeValue(args, i, value) || value != "grey") {
        return "--colour wants grey";
      }
      request.GreyOnly = true;
    } else if (arg == "--outline-text") {
      request.OutlineText = true;
    } else if (arg == "--strict") {
      request.Strict = true;
    } else if (arg == "--no-answers") {
      noAnswers = true;
    } else if (arg == "--solution-word" || arg == "--no-solution-word") {
      // The last of --solution-word and --no-solution-word wins. When neither is given,
      // SolutionWord keeps the request's own default.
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
  // Exactly two names are wanted, FILE then OUT; one or three names give this message.
  if (files.size() != 2) {
    return "export wants FILE and OUT (see nelvo-cli export --help)";
  }
  // These checks run after the loop, so --width may come before or after --grid-only. A nonzero
  // width without --grid-only is refused. --grid-only without --width gets 180 mm.
  if (request.GridWidthMm > 0 && !request.GridOnly) {
    return "--width goes with --grid-only";
  }
  if (request.GridOnly && request.GridWidthMm == 0) {
    request.GridWidthMm = kDefaultGridWidthMm;
  }
  return "";
}

// The grid of FILE, and the texts it names (title, author, copyright, notes).
TIpuzInfo LoadAnyGrid(TPuzzle& puzzle, const std::string& file) {
  // The reader is chosen by the file name alone. A name the ipuz test accepts goes to
  // LoadIpuzFile; every other name (.plo, .pzl or anything else) goes to LoadCliLayout.
  if (IsIpuzFileName(PathFromNative(file))) {
    LoadIpuzFile(puzzle, PathFromNative(file));
  } else {
    LoadCliLayout(puzzle, file);
  }
  // The texts are read from the puzzle after either reader has run, so a layout returns whatever
  // texts it carries.
  return puzzle.Info();
}

// What an option names replaces what FILE names.
void TakeOption(std::u16string& text, std::string& option) {
  // This works in both directions. A non-empty option replaces FILE's text, and the option is then
  // set back from the text, so both end up equal. For example, --title "X" over a file titled "Y"
  // gives "X" in both; no --title over "Y" fills request.Title with "Y" for the sheet heading.
  if (!option.empty()) {
    text = Utf8ToUtf16(option);
  }
  option = Utf16ToUtf8(text);
}

// .html counts as a sheet format because it is drawn through a CliSheetWriter (the web-page
// writer), so it passes the same writer and size checks.
bool IsSheetExtension(const std::string& extension) {
  return extension == ".pdf" || extension == ".png" || extension == ".svg" || extension == ".eps" ||
         extension == ".html";
}

void WriteClueList(const TPuzzle& puzzle, const CliSheetRequest& request, bool answers) {
  const std::u16string text =
      ClueListText(puzzle, {.Answers = answers,
                            .Title = Utf8ToUtf16(request.Title),
                            .Author = Utf8ToUtf16(request.Author),
                            .Line = Utf8ToUtf16(request.Line)});
  WriteFileAtomic(PathFromNative(request.Out), Utf16ToUtf8(text));
}

// Draws the sheet; false when --strict kept it from being written.
bool WriteSheet(CliSheetWriter writer, const TPuzzle& puzzle, const CliSheetRequest& request) {
  // Warnings are printed even when --strict kept the sheet from being written, so the failing
  // clues are still named before the error line.
  const CliSheetOutcome outcome = writer(puzzle, request);
  for (const std::string& message : outcome.Warnings) {
    std::fprintf(stderr, "warning: %s\n", CliMessage(message).c_str());
  }
  return outcome.Written;
}

int RunExport(const std::vector<std::string>& args) {
  CliSheetRequest request;
  bool noAnswers = false;
  std::vector<std::string> files;
  ExportChoices choices;
  const std::string problem = ParseArguments(args, request, noAnswers, files, choices);
  if (!problem.empty()) {
    return CliError(problem);
  }
  // ParseArguments has already ensured exactly two names, so files[1] exists.
  request.Out = files[1];
  request.Extension = FileExtension(request.Out);
  const bool ipuz = request.Extension == ".ipuz";
  const bool text = request.Extension == ".txt";
  if (!ipuz && !text && !IsSheetExtension(request.Extension)) {
    return CliError("OUT must end in .pdf, .png, .svg, .eps, .html, .ipuz or .txt: '" +
                    QuotedName(request.Out) + "'");
  }
  // The writer is looked up for every extension but used only for sheet formats. For .ipuz and
  // .txt, a null writer is accepted by the test below.
  const CliSheetWriter writer = request.Extension == ".html" ? WebPageWriter() : SheetWriter();
  if (!ipuz && !text && writer == nullptr) {
    return CliError("this nelvo-cli was built without the desktop program and writes no " +
                    request.Extension + " files; .ipuz and .txt work");
  }

  // OUT is checked against FILE, and for being writable, before anything is loaded. A bad OUT
  // therefore fails before the grid is read.
  CheckOutputFile(request.Out, {files[0]});
  // The date comes from FILE before loading; per the help, SOURCE_DATE_EPOCH or else FILE's time
  // of change, so repeated exports give the same bytes.
  request.Date = ReproducibleDate(files[0]);

  TPuzzleSetup setup;
  // Export only reads a grid, so no default word list is loaded.
  setup.ReadDefaultList = false;
  TPuzzle puzzle(setup);
  TIpuzInfo info = LoadAnyGrid(puzzle, files[0]);
  // Applied after loading, so a given --language overrides the language FILE names.
  ApplyLanguageOption(puzzle, choices.Language);
  // This check comes before any writing and before the texts are merged. For example, 3 missing
  // gives "3 answers have no clue yet"; 1 gives "1 answer has".
  if (const int missing = CountMissingClues(puzzle); missing > 0 && !choices.AllowMissingClues) {
    return CliError(std::to_string(missing) + (missing == 1 ? " answer has" : " answers have") +
                    " no clue yet; write the clues, or export with --allow-missing-clues");
  }
  TakeOption(info.Title, request.Title);
  TakeOption(info.Author, request.Author);
  TakeOption(info.Copyright, request.Copyright);
  // The ipuz output skips the size check. The width is cast to long long before multiplying, so a
  // very wide and tall grid's cell count cannot overflow int.
  const std::string tooLarge =
      ipuz ? "" : WhyNotDrawn(static_cast<long long>(puzzle.FieldWidth()) * puzzle.FieldHeight(),
                              request.Extension, request.Width, request.Height);
  if (!tooLarge.empty()) {
    return CliError(tooLarge);
  }
  if (ipuz) {
    // Each warning SaveIpuzFile reports for content it leaves out becomes a translated "warning:"
    // line on stderr. The file is still written.
    SaveIpuzFile(puzzle, PathFromNative(request.Out), info,
                 [](const std::u16string& warning) {
                   std::fprintf(stderr, "warning: %s\n", CliMessage(Utf16ToUtf8(warning)).c_str());
                 });
  } else if (text) {
    WriteClueList(puzzle, request, !noAnswers);
  } else if (!WriteSheet(writer, puzzle, request)) {
    return CliError("a clue does not fit its cell (--strict): '" + QuotedName(request.Out) +
                    "' is not written");
  }
  return 0;
}

}  // namespace

// Replaces any writer stored before and always returns true.
bool RegisterCliSheetWriter(CliSheetWriter writer) {
  SheetWriter() = writer;
  return true;
}

// Like RegisterCliSheetWriter, but fills the slot used for .html OUT files.
bool RegisterCliWebPageWriter(CliSheetWriter writer) {
  WebPageWriter() = writer;
  return true;
}

// Registers export under its name with the one-paragraph usage shown in command lists, the full
// help above and RunExport as its entry.
NELVO_CLI_COMMAND({"export",
                   "export FILE OUT [--sheet puzzle|answer|small-solution] [--size WxH] "
                   "[--page A4|Letter] [--landscape|--portrait] [--both] [--grey] "
                   "[--solution-word|--no-solution-word] [--grid-only] [--width LENGTH] "
                   "[--colour grey] [--outline-text] [--strict] [--no-answers] "
                   "[--title TEXT] [--author TEXT] [--line TEXT] [--copyright TEXT] "
                   "[--language nl|en] [--allow-missing-clues]",
                   kExportHelp, RunExport});
