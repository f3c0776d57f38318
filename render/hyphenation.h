// Where a word may break at the end of a line. The clue layout asks an THyphenator, so tests
// can give it break points of their own; the program's hyphenators read the hyphenation
// patterns installed on the system (pattern_hyphenator.h).
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

class THyphenator {
 public:
  virtual ~THyphenator() = default;
  // The positions i (0 < i < word.size()) at which `word` may break, the part before i ending
  // its line with a hyphen; ascending. `word` holds letters only.
  virtual std::vector<size_t> BreakPoints(std::u16string_view word) const = 0;
};

// A hyphenator that never breaks a word.
class TNoHyphenation : public THyphenator {
 public:
  std::vector<size_t> BreakPoints(std::u16string_view) const override { return {}; }
};
