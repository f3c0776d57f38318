/*
 * Reads the --language option, either at one place during an argument scan or by removing it from
 * a list whose other arguments count by place, and gives it to a puzzle only when one was named.
 */
#include "cli_language.h"

#include <stdexcept>

bool TakeLanguageOption(const std::vector<std::string>& args, size_t& i,
                        std::optional<TLanguage>& language) {
  if (args[i] != "--language") {
    return false;
  }
  // A missing value or any other text, "NL" included, raises, since the comparison is exact.
  if (i + 1 >= args.size() || (args[i + 1] != "nl" && args[i + 1] != "en")) {
    throw std::runtime_error("--language wants nl or en");
  }
  language = args[++i] == "nl" ? TLanguage::Dutch : TLanguage::English;
  return true;
}

std::optional<TLanguage> TakeLanguageOptionOutOf(std::vector<std::string>& args) {
  std::optional<TLanguage> language;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    // When the option is taken, `i` has moved onto its value, so neither lands in `rest`; if the
    // option is repeated, the last value wins.
    if (!TakeLanguageOption(args, i, language)) {
      rest.push_back(args[i]);
    }
  }
  args = std::move(rest);
  return language;
}

void ApplyLanguageOption(TPuzzle& puzzle, const std::optional<TLanguage>& language) {
  if (language) {
    puzzle.SetLanguage(*language);
  }
}
