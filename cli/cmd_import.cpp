// nelvo-cli import: an arrow-word ipuz file made into a Nelvo layout file.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli_command.h"
#include "cli_files.h"
#include "cli_language.h"
#include "cli_messages.h"
#include "nelvo_ipuz.h"
#include "nelvo_progress.h"
#include "cli_options.h"
#include "nelvo_puzzle.h"
#include "vek_files.h"
#include "vek_message_patterns.h"
#include "vek_json.h"
#include "vek_utils.h"

namespace {

// The solver's progress of the file, with a warning for each letter left out.
TSolvingProgress SavedProgress(const TPuzzle& puzzle, const TLetterGrid& saved) {
  // ProgressFromLetters collects the cell of every saved letter it could not take into leftOut.
  std::vector<TPoint> leftOut;
  TSolvingProgress progress = ProgressFromLetters(puzzle, saved, &leftOut);
  for (TPoint p : leftOut) {
    // The grid is indexed row first, so cell (X=3, Y=1) is saved[1][3]. The message prints X and Y
    // as stored, without adding 1.
    const std::string warning = "the saved letter \"" + Utf16ToUtf8(QuotedInput(saved[p.Y][p.X])) +
                                "\" of cell [" + std::to_string(p.X) + ", " + std::to_string(p.Y) +
                                "] is no letter of the puzzle and is left out of the solving "
                                "progress";
    // A left-out letter is only a warning: the import goes on and still ends with status 0.
    std::fprintf(stderr, "warning: %s\n", CliMessage(warning).c_str());
  }
  return progress;
}

const std::vector<const char*> kImportHelp{
    VEK_MESSAGE("CliHelp",
    "usage: nelvo-cli import IN.ipuz OUT.plo|OUT.pzl [--language nl|en]\n"
    "\n"
    "Reads the arrow-word ipuz file IN and writes its grid to OUT: the blocks become clue\n"
    "cells, the solution the letters, and every clue is placed on the entry Nelvo derives for\n"
    "its clue cell over the same cells (clue text and answer; HTML in clues becomes plain\n"
    "text). OUT ending in .plo is the layout with its letters, .pzl the puzzle with every\n"
    "letter emptied (as 'nelvo-cli puzzle' writes it); any other name, or OUT being IN, is an\n"
    "error. A file that does not map onto a Nelvo grid, or would lose something on the way (a\n"
    "clue that is not a text, an answer the solution contradicts), is refused with a message\n"
    "naming the clue or cell. No word list is read.\n"
    "A solver's progress in IN (its \"saved\" letters) is written beside OUT as the solving\n"
    "progress file OUT.progress, which Nelvo offers to resume when OUT is opened for solving;\n"
    "a saved letter no player could have typed there is left out with a stderr line\n"
    "'warning: <message>'. OUT and OUT.progress are written both or neither, and neither may\n"
    "be IN or anything but a regular file.\n"
    "\n"
    "options:\n"),
    kLanguageOptionHelp,
    VEK_MESSAGE("CliHelp",
    "\n"
    "exit status: 0 written, 2 error (one stderr line 'error: <message>'; OUT is not written).\n"),
};

// args is taken by value because TakeLanguageOptionOutOf removes the language option from it.
int RunImport(std::vector<std::string> args) {
  const std::optional<TLanguage> language = TakeLanguageOptionOutOf(args);
  // After the language option is removed, exactly IN and OUT must remain. Any other leftover
  // option, such as --size, is refused here because it starts with "--".
  if (args.size() != 2 || args[0].starts_with("--") || args[1].starts_with("--")) {
    return CliError("import wants IN.ipuz and OUT.plo (see nelvo-cli import --help)");
  }
  // The extension of OUT and its writability are checked before IN is read, so a bad OUT fails
  // without any reading. Listing args[0] refuses an OUT that is IN.
  RequireOutputExtension(args[1], {".plo", ".pzl"});
  CheckOutputFile(args[1], {args[0]});
  TPuzzleSetup setup;
  // The default word list is not read: import needs no word list.
  setup.ReadDefaultList = false;
  TPuzzle puzzle(setup);
  const TIpuzContent content = LoadIpuzFile(puzzle, PathFromNative(args[0]));
  ApplyLanguageOption(puzzle, language);
  const std::u16string out = PathFromNative(args[1]);
  std::optional<TSolvingProgress> progress;
  // The progress file is checked only when IN holds saved letters. It must be neither IN nor OUT.
  if (HasLetters(content.Saved)) {
    CheckOutputFile(PathToNative(ProgressFileFor(out)), {args[0], args[1]});
    // The progress is taken while the puzzle still holds its letters, before a .pzl output empties
    // them below.
    progress = SavedProgress(puzzle, content.Saved);
  }
  if (FileExtension(args[1]) == ".pzl") {
    puzzle.ClearContent();
  }
  const std::unique_ptr<TJsonValue> document(puzzle.AsJson());
  // OUT comes first and its progress file second. WriteFilesAtomic replaces them together or
  // leaves both as they were.
  std::vector<std::pair<std::u16string, std::string>> files = {{out, document->FileBytes()}};
  if (progress) {
    files.emplace_back(ProgressFileFor(out), ProgressFileBytes(*progress));
  }
  WriteFilesAtomic(files);  // both files or neither
  return 0;
}

}  // namespace

// The lambda copies the const arguments into RunImport's by-value parameter, which RunImport then
// changes.
NELVO_CLI_COMMAND({"import", "import IN.ipuz OUT.plo|OUT.pzl [--language nl|en]", kImportHelp,
                   [](const std::vector<std::string>& args) { return RunImport(args); }});
