// The letter rule: an upper-case "I" directly followed by an upper-case "J" is one letter, "IJ",
// and fills one cell. Everything that counts, splits, places, types or checks letters uses these.
#pragma once

#include <string>
#include <string_view>

#include "nelvo_types.h"

// Whether the text at `i` (0-based) starts the letter "IJ". Inline: the word index asks it for
// every letter of every word.
inline bool IsIJAt(std::u16string_view s, size_t i) {
  return i + 1 < s.size() && s[i] == u'I' && s[i + 1] == u'J';
}
// The number of letters (cells) of `s`.
int LetterCount(const std::u16string& s);
// One element per letter of `s`: a single character, or "IJ" for the pair.
void SplitLetters(const std::u16string& s, TLongStringArray& letters);
// The letter IJ of a cell as other programs spell it: "ij", "Ij", "iJ" and the ligatures
// "\u0132" and "\u0133" give "IJ"; any other text is given back as it is.
std::u16string IJSpelledAsOne(const std::u16string& cell);
