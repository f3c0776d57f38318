// nelvo-cli import: an arrow-word ipuz file made into a Nelvo layout file.
#include <string>
#include <vector>

#include "cli_command.h"
#include "nelvo_ipuz.h"
#include "nelvo_puzzle.h"
#include "vek_utils.h"

namespace {

const char kImportHelp[] =
    "usage: nelvo-cli import IN.ipuz OUT.plo\n"
    "\n"
    "Reads the arrow-word ipuz file IN and writes its grid to the layout file OUT: the blocks\n"
    "become clue cells, the solution the letters, and every clue is placed on the entry Nelvo\n"
    "derives for its clue cell over the same cells (clue text and answer). A file that does not\n"
    "map onto a Nelvo grid is refused with a message naming the clue or cell. No word list is\n"
    "read.\n"
    "\n"
    "exit status: 0 written, 2 error (one stderr line 'error: <message>'; OUT is not written).\n";

int RunImport(const std::vector<std::string>& args) {
  if (args.size() != 2 || args[0].starts_with("--") || args[1].starts_with("--")) {
    return CliError("import wants IN.ipuz and OUT.plo (see nelvo-cli import --help)");
  }
  TPuzzleSetup setup;
  setup.ReadDefaultList = false;
  TPuzzle puzzle(setup);
  LoadIpuzFile(puzzle, Utf8ToUtf16(args[0]));
  puzzle.SaveToFile(Utf8ToUtf16(args[1]));
  return 0;
}

}  // namespace

NELVO_CLI_COMMAND({"import", "import IN.ipuz OUT.plo", kImportHelp, RunImport});
