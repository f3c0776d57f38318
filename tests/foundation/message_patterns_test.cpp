// Messages given in another language by their patterns: the parts of the message go into the
// translated pattern, in whatever order it puts them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vek_message_patterns.h"

namespace {

// A part may hold the pattern's own closing quote ("it's"), and a pattern without placeholders
// gives an empty list. Text with more after the pattern, or text that does not fit it, gives
// nullopt.
TEST(MessagePatterns, PartsOfAMessage) {
  const struct {
    const char* Text;
    const char* Pattern;
    std::optional<std::vector<std::string>> Parts;
  } cases[] = {
      {"File does not exist: 'a.plo'", "File does not exist: '%1'", {{"a.plo"}}},
      {"File does not exist: 'it's'", "File does not exist: '%1'", {{"it's"}}},
      {"OUT must end in .plo or .pzl: 'x'", "OUT must end in %1: '%2'", {{".plo or .pzl", "x"}}},
      {"Invalid \"W\" value 0: it must lie between 1 and 9",
       "Invalid \"%1\" value %2: it must lie between %3 and %4", {{"W", "0", "1", "9"}}},
      {"no parts", "no parts", {{}}},
      {"unknown option '--x' and more", "unknown option '%1'", std::nullopt},
      {"File gone", "File does not exist: '%1'", std::nullopt},
  };
  // The text is printed with a failure so the case can be found.
  for (const auto& c : cases) {
    EXPECT_EQ(MessageParts(c.Text, c.Pattern), c.Parts) << c.Text;
  }
}

// The patterns are tried in order. The first that matches is translated, and its parts go in by
// number, so the Dutch form can put %2 before %1. Text that no pattern matches comes back
// unchanged.
TEST(MessagePatterns, TheFirstMatchingPatternTranslatedWithTheSameParts) {
  const std::vector<const char*> patterns{"Invalid \"%1\" value %2", "unknown option '%1'"};
  // Maps each of the two patterns to its Dutch form.
  const auto dutch = [](const char* pattern) -> std::string {
    return std::string(pattern) == "Invalid \"%1\" value %2" ? "Ongeldige waarde %2 voor \"%1\""
                                                             : "onbekende optie '%1'";
  };
  EXPECT_EQ(TranslatedMessage("Invalid \"W\" value 0", patterns, dutch),
            "Ongeldige waarde 0 voor \"W\"");
  EXPECT_EQ(TranslatedMessage("unknown option '--x'", patterns, dutch), "onbekende optie '--x'");
  EXPECT_EQ(TranslatedMessage("something else", patterns, dutch), "something else");
}

}  // namespace
