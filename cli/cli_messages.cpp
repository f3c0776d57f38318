/*
 * Puts nelvo-cli's messages into the user's language through one translator that a build may
 * register; until one is registered, every text passes through unchanged. CliText translates a
 * fixed text directly, while CliMessage hands a finished message, the command line's own patterns
 * and the translator to TranslatedModelMessage. Registration should come before any message is
 * made, since earlier messages stay as written.
 */
#include "cli_messages.h"

#include <vector>

#include "nelvo_message_texts.h"

namespace {

// One translator for the whole program, held in a function-local static so it exists at its first
// use whatever order files are initialised in; it starts empty.
TCliTranslate& Translate() {
  static TCliTranslate translate;
  return translate;
}

// The command line's own messages, matched before the model's; a more particular pattern comes
// before a more general one.
const std::vector<const char*>& CliPatterns() {
  // Built once, on first use. Each entry is the text a command raises, with its variable parts as
  // %1, %2, so "unknown option '%1'" stands for "unknown option '--foo'". The two --seed patterns
  // show the ordering: "at least 0" comes before the shorter one. "1 answer has no clue yet" is
  // spelled out for the singular, and "%1 answers" covers every other count.
  static const std::vector<const char*> patterns{
      VEK_MESSAGE("CliMessages", "word list not found: '%1'"),
      VEK_MESSAGE("CliMessages", "word list is not a file: '%1'"),
      VEK_MESSAGE("CliMessages", "OUT is the word list '%1'"),
      VEK_MESSAGE("CliMessages", "OUT is the input file '%1'; give the output another name"),
      VEK_MESSAGE("CliMessages", "OUT exists and is read-only; it is not replaced: '%1'"),
      VEK_MESSAGE("CliMessages", "OUT must end in %1: '%2'"),
      VEK_MESSAGE("CliMessages", "--language wants nl or en"),
      VEK_MESSAGE("CliMessages", "--scores wants a scores file"),
      VEK_MESSAGE("CliMessages", "scores file not found: '%1'"),
      VEK_MESSAGE("CliMessages", "--sheet wants puzzle or answer"),
      VEK_MESSAGE("CliMessages", "--size wants WIDTHxHEIGHT, each 1 to %1"),
      VEK_MESSAGE("CliMessages", "--page wants A4 or Letter"),
      VEK_MESSAGE("CliMessages", "unknown option '%1'"),
      VEK_MESSAGE("CliMessages", "unknown command '%1' (see nelvo-cli --help)"),
      VEK_MESSAGE("CliMessages", "export wants FILE and OUT (see nelvo-cli export --help)"),
      VEK_MESSAGE("CliMessages",
                  "this nelvo-cli was built without the desktop program and "
                  "writes no %1 files; .ipuz works"),
      VEK_MESSAGE("CliMessages",
                  "1 answer has no clue yet; write the clues, or export with "
                  "--allow-missing-clues"),
      VEK_MESSAGE("CliMessages",
                  "%1 answers have no clue yet; write the clues, or export with "
                  "--allow-missing-clues"),
      VEK_MESSAGE("CliMessages", "--max-failures wants a whole number of at least 1"),
      VEK_MESSAGE("CliMessages", "--seconds wants a number of seconds above 0"),
      VEK_MESSAGE("CliMessages", "--min-score wants a whole number from 0 to 100"),
      VEK_MESSAGE("CliMessages", "--seed wants a whole number of at least 0"),
      VEK_MESSAGE("CliMessages", "--seed wants a whole number"),
      VEK_MESSAGE("CliMessages", "fill wants LAYOUT, WORDS and OUT (see nelvo-cli fill --help)"),
      VEK_MESSAGE("CliMessages", "--max-failures does not go with --smart"),
      VEK_MESSAGE("CliMessages", "%1 goes only with --smart"),
      VEK_MESSAGE("CliMessages", "--keep wants a layout file"),
      VEK_MESSAGE("CliMessages",
                  "generate wants WxH, WORDS and OUT (see nelvo-cli generate --help)"),
      VEK_MESSAGE("CliMessages", "the size must be WxH, e.g. 17x12"),
      VEK_MESSAGE("CliMessages",
                  "histogram wants one word-list file (see nelvo-cli histogram --help)"),
      VEK_MESSAGE("CliMessages",
                  "import wants IN.ipuz and OUT.plo (see nelvo-cli import --help)"),
      VEK_MESSAGE("CliMessages", "the solving progress file is not a file: '%1'"),
      VEK_MESSAGE("CliMessages", "puzzle wants LAYOUT and OUT (see nelvo-cli puzzle --help)"),
      VEK_MESSAGE("CliMessages", "render wants FILE and OUT (see nelvo-cli render --help)"),
      VEK_MESSAGE("CliMessages", "could not draw '%1'"),
      VEK_MESSAGE("CliMessages", "clue \"%1\" (column %2, row %3) does not fit its cell"),
      VEK_MESSAGE("CliMessages", "line %1 has no solution"),
      VEK_MESSAGE("CliMessages",
                  "the saved letter \"%1\" of cell [%2, %3] is no letter of the "
                  "puzzle and is left out of the solving progress"),
      VEK_MESSAGE("CliMessages",
                  "the clue entry of cell [%1, %2] runs past the grid and is "
                  "left out of the ipuz file"),
      VEK_MESSAGE("CliMessages", "the layout file is empty: '%1'"),
      VEK_MESSAGE("CliMessages", "'%1' is not a valid integer value (member \"%2\")"),
      VEK_MESSAGE("CliMessages", "'%1' is not a valid floating point value (member \"%2\")"),
  };
  return patterns;
}

}  // namespace

// Replaces any translator set before. It always returns true.
bool RegisterCliTranslate(TCliTranslate translate) {
  Translate() = std::move(translate);
  return true;
}

std::string CliText(const char* text) {
  // An empty std::function tests false, so without a registered translator the text comes back as
  // given.
  return Translate() ? Translate()(text) : text;
}

std::string CliMessage(const std::string& message) {
  // Returns before any pattern matching when there is nothing to translate into.
  if (!Translate()) {
    return message;
  }
  // The command line's patterns are passed in so they are matched before the model's own.
  return TranslatedModelMessage(message, CliPatterns(), Translate());
}
