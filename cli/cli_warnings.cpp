/*
 * Turns the word list's reading messages into stderr warning lines, translating each through
 * CliMessage.
 */
#include "cli_warnings.h"

#include <cstdio>
#include <string>

#include "cli_messages.h"
#include "vek_utils.h"

namespace {

std::string WarningText(const std::u16string& text) {
  const bool lineNumber =
      !text.empty() && text.find_first_not_of(u"0123456789") == std::u16string::npos;
  return CliMessage(lineNumber ? "line " + Utf16ToUtf8(text) + " has no solution"
                               : Utf16ToUtf8(text));
}

}  // namespace

// A message of several lines (the scores file's warnings) is one warning line each.
TMessageEvent CliWarningPrinter() {
  return [](const std::u16string& text, const std::u16string&) {
    size_t start = 0;
    while (true) {
      const size_t end = text.find(u'\n', start);
      // On the last piece `end` is npos, and substr then takes everything to the end.
      std::fprintf(stderr, "warning: %s\n", WarningText(text.substr(start, end - start)).c_str());
      if (end == std::u16string::npos) {
        return;
      }
      start = end + 1;
    }
  };
}
