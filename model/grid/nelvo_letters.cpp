/*
 * Counts and splits text by letters, stepping two characters over each upper-case "IJ" and one
 * over any other.
 */
#include "nelvo_letters.h"

int LetterCount(const std::u16string& s) {
  int count = 0;
  for (size_t i = 0; i < s.size(); i += IsIJAt(s, i) ? 2 : 1) {
    ++count;
  }
  return count;
}

void SplitLetters(const std::u16string& s, TLongStringArray& letters) {
  letters.clear();
  for (size_t i = 0; i < s.size();) {
    size_t len = IsIJAt(s, i) ? 2 : 1;
    letters.push_back(s.substr(i, len));
    i += len;
  }
}

std::u16string IJSpelledAsOne(const std::u16string& cell) {
  // Only 'I' and 'i' give 'i' after OR-ing 0x20, so all four case mixes match.
  const bool pair = cell.size() == 2 && (cell[0] | 0x20) == u'i' && (cell[1] | 0x20) == u'j';
  const bool ligature = cell == u"\u0132" || cell == u"\u0133";
  return pair || ligature ? u"IJ" : cell;
}
