// nelvo-cli puzzle: turns a layout file into a puzzle file to be played, as the window's
// "Save puzzle" does.
#include <optional>
#include <string>
#include <vector>

#include "cli_command.h"
#include "cli_files.h"
#include "cli_language.h"
#include "nelvo_puzzle.h"
#include "vek_files.h"
#include "vek_message_patterns.h"
#include "vek_utils.h"

namespace {

const std::vector<const char*> kPuzzleHelp{
    VEK_MESSAGE("CliHelp",
    "usage: nelvo-cli puzzle LAYOUT OUT [--language nl|en]\n"
    "\n"
    "Reads the layout file LAYOUT (.plo or .pzl) as it is - its clue entries are not derived\n"
    "anew - and writes it to the puzzle file OUT (.pzl) with every letter emptied; the clue\n"
    "texts and solutions stay. No word list is read. OUT may not be LAYOUT, nor a read-only\n"
    "file, nor anything but a regular file.\n"
    "\n"
    "options:\n"),
    kLanguageOptionHelp,
    VEK_MESSAGE("CliHelp",
    "\n"
    "exit status: 0 written, 2 error (one stderr line 'error: <message>'; OUT is not written).\n"),
};

// args is taken by value because TakeLanguageOptionOutOf removes the language option from it.
int RunPuzzle(std::vector<std::string> args) {
  const std::optional<TLanguage> language = TakeLanguageOptionOutOf(args);
  // Once the language option is gone, exactly LAYOUT and OUT must remain, and neither may be an
  // option.
  if (args.size() != 2 || args[0].starts_with("--") || args[1].starts_with("--")) {
    return CliError("puzzle wants LAYOUT and OUT (see nelvo-cli puzzle --help)");
  }
  // OUT is checked before LAYOUT is read. Listing args[0] refuses an OUT that names LAYOUT.
  CheckOutputFile(args[1], {args[0]});
  TPuzzleSetup setup;
  // No word list is read: the layout is written as it was loaded.
  setup.ReadDefaultList = false;
  TPuzzle puzzle(setup);
  LoadCliLayout(puzzle, args[0]);
  ApplyLanguageOption(puzzle, language);
  // The command-line path is converted to the model's 16-bit path form before saving.
  puzzle.SavePuzzleToFile(PathFromNative(args[1]));
  return 0;
}

}  // namespace

// The lambda copies the const arguments, since RunPuzzle changes its own.
NELVO_CLI_COMMAND({"puzzle", "puzzle LAYOUT OUT [--language nl|en]", kPuzzleHelp,
                   [](const std::vector<std::string>& args) { return RunPuzzle(args); }});
