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
