/*
 * Turns the model's English messages into the user's language by matching a message against fixed
 * patterns whose open places (%1, %2 ...) hold the parts that differ from one message to the next.
 * The three lists are built once, on first use, and handed out by reference.
 * TranslatedModelMessage tries the composed patterns first. Each part of a composed message after
 * the first goes through TranslatedPart, which matches it against ModelMessageParts and, depending
 * on the result, translates it again in the same way. A message that is not composed goes to
 * TranslatedMessage with the front end's patterns ahead of the model's own.
 */
#include "nelvo_message_texts.h"

#include <optional>

// The plain model messages, whose open places hold numbers, positions or names that are never
// translated. Several are the exact texts the model composes, such as the integer conversion's
// "'%1' is not a valid integer value" carried by ELayoutValueError and the "Invalid \"%1\" value
// %2: it must lie between %3 and %4" of a bounded member. These reach the user in their own
// language only while both sides spell them alike.
const std::vector<const char*>& ModelMessagePatterns() {
  // A function-local static is built on the first call only, and the language makes that first
  // build happen once even when several threads call at the same time.
  static const std::vector<const char*> patterns{
      VEK_MESSAGE("ModelMessages", "CrossWordList file not found"),
      VEK_MESSAGE("ModelMessages", "Error"),
      VEK_MESSAGE("ModelMessages", "Warning"),
      VEK_MESSAGE("ModelMessages", "File does not exist: '%1'"),
      VEK_MESSAGE("ModelMessages", "'%1' is not a valid integer value"),
      VEK_MESSAGE("ModelMessages", "'%1' is not a valid floating point value"),
      VEK_MESSAGE("ModelMessages", "Invalid \"%1\" value %2: it must lie between %3 and %4"),
      VEK_MESSAGE("ModelMessages", "The member \"Language\" is not \"en\" or \"nl\""),
      VEK_MESSAGE("ModelMessages", "The member \"%1\" is not a text"),
      VEK_MESSAGE("ModelMessages", "The ipuz file is not valid JSON at position %1: %2"),
      VEK_MESSAGE("ModelMessages", "The ipuz file has no \"puzzle\""),
      VEK_MESSAGE("ModelMessages", "An ipuz file holds one JSON object"),
      VEK_MESSAGE("ModelMessages", "This ipuz file holds no arrow-word puzzle (kind: %1)"),
      VEK_MESSAGE("ModelMessages", "The ipuz file is UTF-16 or UTF-32 text; ipuz files are UTF-8"),
      VEK_MESSAGE("ModelMessages", "The ipuz \"%1\" is not a text"),
      VEK_MESSAGE("ModelMessages", "A grid must be a rectangle of at least one cell"),
      VEK_MESSAGE("ModelMessages", "Every place of a grid must hold a cell of its own"),
      VEK_MESSAGE("ModelMessages",
                  "Grid size %1 x %2 is not allowed: columns and rows must lie between 1 and %3"),
      // A layout or puzzle file that is no JSON text.
      VEK_MESSAGE("ModelMessages", "Illegal character at position %1"),
      VEK_MESSAGE("ModelMessages", "Trailing , at position %1"),
      VEK_MESSAGE("ModelMessages", "Trailing characters at position %1"),
      VEK_MESSAGE("ModelMessages", "Missing } at position %1"),
      VEK_MESSAGE("ModelMessages", "Missing ] at position %1"),
      VEK_MESSAGE("ModelMessages", "Missing , or ] at position %1"),
      VEK_MESSAGE("ModelMessages", "Unexpected end after , in array at position %1"),
      VEK_MESSAGE("ModelMessages", "Missing : in string:value pair at position %1"),
      VEK_MESSAGE("ModelMessages", "Missing string element in string:value pair at position %1"),
      VEK_MESSAGE("ModelMessages", "Missing exponent part in number at position %1"),
      VEK_MESSAGE("ModelMessages", "Missing integer part in number at position %1"),
      VEK_MESSAGE("ModelMessages", "Missing decimal part in number at position %1"),
      VEK_MESSAGE("ModelMessages", "Illegal or missing hex digit in \\u escape at position %1"),
      VEK_MESSAGE("ModelMessages", "Unknown escape character %1 at position %2"),
      VEK_MESSAGE("ModelMessages", "Missing escape character"),
      VEK_MESSAGE("ModelMessages", "Missing \" after '%1'"),
      VEK_MESSAGE("ModelMessages", "Json object too deeply nested"),
      // ipuz files.
      VEK_MESSAGE("ModelMessages", "The ipuz file nests lists and objects more than %1 deep"),
      VEK_MESSAGE("ModelMessages", "The ipuz file starts with two byte-order marks"),
      VEK_MESSAGE("ModelMessages",
                  "The ipuz file is not UTF-8: byte 0x%1 at offset %2 (a Latin-1 or "
                  "Windows-1252 file must be saved as UTF-8 first)"),
      VEK_MESSAGE("ModelMessages", "The ipuz file is %1 MB; files over %2 MB are not read"),
      VEK_MESSAGE("ModelMessages", "The ipuz \"dimensions\" need a \"%1\" between 1 and %2"),
      VEK_MESSAGE("ModelMessages",
                  "The ipuz \"dimensions\" %1 × %2 are more cells than the file of %3 bytes holds"),
      VEK_MESSAGE("ModelMessages", "The ipuz \"%1\" is not a list of rows"),
      VEK_MESSAGE("ModelMessages", "The ipuz \"%1\" row %2 is not a list of cells"),
      VEK_MESSAGE("ModelMessages", "The ipuz \"%1\" has more rows than the %2 of its \"dimensions\""),
      VEK_MESSAGE("ModelMessages",
                  "The ipuz \"%1\" row %2 has more cells than the %3 of its \"dimensions\""),
      VEK_MESSAGE("ModelMessages", "The ipuz solution word has more cells than the grid"),
      VEK_MESSAGE("ModelMessages", "The ipuz file has more clues than its %1 × %2 cells can hold"),
      VEK_MESSAGE("ModelMessages",
                  "The ipuz clue %1 has more cells than a row or column of the grid"),
      VEK_MESSAGE("ModelMessages", "The ipuz \"puzzle\" has no cell [%1, %2]"),
      VEK_MESSAGE("ModelMessages",
                  "The ipuz cell [%1, %2] is left out of the grid (null), which a Nelvo grid "
                  "cannot hold"),
      VEK_MESSAGE("ModelMessages",
                  "The solution of ipuz cell [%1, %2] is \"%3\", the mark of a block, in a "
                  "letter cell"),
      VEK_MESSAGE("ModelMessages",
                  "The solution of ipuz cell [%1, %2] is \"%3\", more than the one letter a "
                  "Nelvo cell holds"),
      VEK_MESSAGE("ModelMessages",
                  "The solution of ipuz cell [%1, %2] is a control character, not a letter"),
      VEK_MESSAGE("ModelMessages", "The ipuz solution word's cell [%1, %2] is outside the grid"),
      VEK_MESSAGE("ModelMessages",
                  "The ipuz solution word's cell [%1, %2] is not a letter cell of the grid"),
      VEK_MESSAGE("ModelMessages", "The ipuz solution word's cell [%1, %2] is named twice"),
      VEK_MESSAGE("ModelMessages", "The ipuz \"%1\" is not a list of [column, row] pairs"),
      // Solving progress, scores files and the smart fill.
      VEK_MESSAGE("ModelMessages", "scores line %1: not ANSWER;SCORE: %2"),
      VEK_MESSAGE("ModelMessages", "scores line %1: score out of range 0 to 100, taken as %2"),
      VEK_MESSAGE("ModelMessages", "... and %1 more"),
      VEK_MESSAGE("ModelMessages",
                  "The smart fill would need more than %1 MB of memory for this grid and word "
                  "list; it may take %2 MB. Fill a smaller grid, or use a shorter word list."),
      // Why no arrow-word can be generated, said before the search starts.
      VEK_MESSAGE("ModelMessages", "the size must be %1 to %2 cells each way"),
      VEK_MESSAGE("ModelMessages",
                  "a grid of %1x%2 is too small: the letters between the clue cells of its top "
                  "row and left column alone are more than 15 % of its letter cells, and each "
                  "lies in one entry only"),
      VEK_MESSAGE("ModelMessages", "the kept cell %1 lies outside a grid of %2x%3"),
      VEK_MESSAGE("ModelMessages",
                  "the kept cell %1 would break the clue cells of the top row and left column: "
                  "a clue cell on every other cell from the corner"),
      VEK_MESSAGE("ModelMessages", "the shortest answer must be 2 to %1 letters"),
      VEK_MESSAGE("ModelMessages",
                  "the longest answer must be at least %1 letters: a longer run is cut into two "
                  "answers of %2 letters or more"),
      VEK_MESSAGE("ModelMessages",
                  "the word list has no answers of %1 letters (scored at least %2), and a "
                  "generated grid needs them"),
      VEK_MESSAGE("ModelMessages",
                  "the word list has %1 answers of %2 to %3 letters scored at least %4, and a "
                  "grid of %5x%6 needs at least %7"),
      VEK_MESSAGE("ModelMessages",
                  "the word list has %1 answers of %2 to %3 letters, and a grid of %4x%5 needs "
                  "at least %6"),
  };
  // The vector lives until the program ends, so a caller may keep the reference or take iterators
  // from two calls and mix them.
  return patterns;
}

// Messages that put a user-given name in %1 and a reason or a kind in the later places.
// TranslatedModelMessage tries these before any other pattern.
const std::vector<const char*>& ModelComposedMessagePatterns() {
  static const std::vector<const char*> patterns{
      VEK_MESSAGE("ModelMessages", "Cannot open file \"%1\". %2"),
      VEK_MESSAGE("ModelMessages", "Cannot read file \"%1\". %2"),
      VEK_MESSAGE("ModelMessages", "Cannot write file \"%1\". %2"),
      VEK_MESSAGE("ModelMessages", "The ipuz \"%1\" cell [%2, %3] is %4, not a number or a text"),
      VEK_MESSAGE("ModelMessages", "The ipuz clue \"%1\" cannot be placed: %2"),
      VEK_MESSAGE("ModelMessages", "The ipuz clue %1 cannot be placed: %2"),
      VEK_MESSAGE("ModelMessages", "The ipuz clue list \"%1\" is %2, not %3"),
      VEK_MESSAGE("ModelMessages", "The ipuz \"%1\" is %2, not %3"),
      VEK_MESSAGE("ModelMessages", "Not a solving progress file: '%1' (%2); it is left aside."),
  };
  return patterns;
}

// Only parts of composed messages, and parts of these parts, are matched against this list, never
// a whole message. Some entries have open places of their own: "its \"clue\" is %1, not a text"
// takes a kind such as "a number" from further down the list.
const std::vector<const char*>& ModelMessageParts() {
  static const std::vector<const char*> parts{
      // Why an ipuz clue cannot be placed.
      VEK_MESSAGE("ModelMessages", "another clue of the file stands on the same cells"),
      VEK_MESSAGE("ModelMessages", "it is no clue object with \"location\" and \"cells\""),
      VEK_MESSAGE("ModelMessages", "its \"clue\" is %1, not a text"),
      VEK_MESSAGE("ModelMessages", "its \"answer\" is %1, not a text"),
      VEK_MESSAGE("ModelMessages", "it has no \"location\" of the form [column, row]"),
      VEK_MESSAGE("ModelMessages", "it has no \"cells[%1]\" of the form [column, row]"),
      VEK_MESSAGE("ModelMessages", "it has no \"cells\""),
      VEK_MESSAGE("ModelMessages", "its location [%1, %2] is not a block of the grid"),
      VEK_MESSAGE("ModelMessages", "its cell [%1, %2] is not a letter cell of the grid"),
      VEK_MESSAGE("ModelMessages", "its cells do not start next to its clue cell [%1, %2]"),
      VEK_MESSAGE("ModelMessages",
                  "its cells are not a run of two or more cells to the right or down, which is "
                  "all a clue cell holds"),
      VEK_MESSAGE("ModelMessages",
                  "the grid gives its clue cell [%1, %2] no entry over exactly these cells"),
      VEK_MESSAGE("ModelMessages", "its answer \"%1\" has %2 letters for %3 cells"),
      VEK_MESSAGE("ModelMessages",
                  "its answer \"%1\" has \"%2\" where another clue's answer has \"%3\" (cell "
                  "[%4, %5])"),
      VEK_MESSAGE("ModelMessages",
                  "its answer \"%1\" has \"%2\" where the solution has \"%3\" (cell [%4, %5])"),
      // What an ipuz member holds, and what it should.
      VEK_MESSAGE("ModelMessages", "a number"),
      VEK_MESSAGE("ModelMessages", "null"),
      VEK_MESSAGE("ModelMessages", "true or false"),
      VEK_MESSAGE("ModelMessages", "an object"),
      VEK_MESSAGE("ModelMessages", "a list"),
      VEK_MESSAGE("ModelMessages", "missing"),
      VEK_MESSAGE("ModelMessages", "a text"),
      VEK_MESSAGE("ModelMessages", "a cell object without its value"),
      VEK_MESSAGE("ModelMessages", "a list of clues"),
      VEK_MESSAGE("ModelMessages", "an object of clue lists such as {\"Clues\": [...]}"),
      // Why a file is no solving progress file.
      VEK_MESSAGE("ModelMessages", "it is not a JSON document"),
      VEK_MESSAGE("ModelMessages", "\"%1\" is not a whole number"),
      VEK_MESSAGE("ModelMessages", "it names no puzzle"),
      VEK_MESSAGE("ModelMessages", "its grid size is out of range"),
      VEK_MESSAGE("ModelMessages", "its time is below 0"),
      VEK_MESSAGE("ModelMessages", "a cell holds more than one letter"),
      VEK_MESSAGE("ModelMessages", "a revealed cell lies outside the grid"),
      VEK_MESSAGE("ModelMessages", "it is larger than %1 MB, more than the largest grid needs"),
      // Why the system could not open, read or write a file.
      VEK_MESSAGE("ModelMessages", "No such file or directory"),
      VEK_MESSAGE("ModelMessages", "Permission denied"),
      VEK_MESSAGE("ModelMessages", "Is a directory"),
      VEK_MESSAGE("ModelMessages", "Read-only file system"),
      VEK_MESSAGE("ModelMessages", "No space left on device"),
  };
  return parts;
}

namespace {

// `text` given by the first of the model's parts it matches, and its own parts likewise (a
// reason holds a kind: "its \"clue\" is a number, not a text"); nullopt when none matches. A
// part is shorter than its text, so this ends.
std::optional<std::string> TranslatedPart(const std::string& text,
                                          const std::function<std::string(const char*)>& translate) {
  // The first pattern that matches wins, so where two patterns could fit the same text, the one
  // listed earlier decides.
  for (const char* pattern : ModelMessageParts()) {
    // When `text` fits the pattern, the texts that stand in its open places come back in order;
    // otherwise the result is empty and the next pattern is tried.
    if (auto parts = MessageParts(text, pattern)) {
      for (std::string& part : *parts) {
        // Example: "its \"clue\" is a number, not a text" matches with the single part "a number".
        // That part matches the pattern "a number", which has no parts, so it comes back as
        // translate("a number") and fills the outer pattern's %1.
        part = TranslatedPart(part, translate).value_or(part);
      }
      // The pattern itself, and not the text, goes to `translate`, so a translation is looked up
      // once per pattern whatever was filled in. The translated parts are then put into the
      // translated pattern's places.
      return FillMessage(translate(pattern), *parts);
    }
  }
  // Returning nullopt rather than `text` lets each caller choose with value_or, and it keeps
  // "nothing matched" apart from a translation that happens to equal the English.
  return std::nullopt;
}

}  // namespace

std::string TranslatedModelMessage(const std::string& text,
                                   const std::vector<const char*>& frontEndPatterns,
                                   const std::function<std::string(const char*)>& translate) {
  // A composed message is handled here in full and never reaches the plain patterns, even if one
  // of them would also match it.
  for (const char* pattern : ModelComposedMessagePatterns()) {
    // Example: "Cannot open file \"a.ipuz\". Permission denied" gives the parts "a.ipuz" and
    // "Permission denied". The file name is kept, and "Permission denied" is found among
    // ModelMessageParts and translated.
    if (auto parts = MessageParts(text, pattern)) {
      // The first part names what the user gave (a file, a clue, a member) and stays as it is.
      for (size_t i = 1; i < parts->size(); ++i) {
        (*parts)[i] = TranslatedPart((*parts)[i], translate).value_or((*parts)[i]);
      }
      // Any part after the first that matches no pattern is put back as it was read, for instance
      // an error text from the system that is missing from the parts list.
      return FillMessage(translate(pattern), *parts);
    }
  }
  // The list is copied and rebuilt on every call so that the caller's vector stays as it is. The
  // front end's patterns come first and so win over a model pattern that fits the same text.
  std::vector<const char*> patterns = frontEndPatterns;
  // Both begin() and end() come from the same static vector, because ModelMessagePatterns returns
  // a reference; each call to a function that returned by value would make its own copy, and the
  // two iterators would belong to different vectors.
  patterns.insert(patterns.end(), ModelMessagePatterns().begin(), ModelMessagePatterns().end());
  // When no front-end or model pattern matches, the message comes back as it was made, in English.
  return TranslatedMessage(text, patterns, translate);
}
