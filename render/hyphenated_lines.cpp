#include "hyphenated_lines.h"

#include <algorithm>
#include <string>

namespace {

bool IsLetter(char16_t c) {
  if (c < 0x80) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  }
  if (c < 0x100) {
    return c >= 0xC0 && c != 0xD7 && c != 0xF7;
  }
  // Beyond Latin-1 only the general punctuation block and the surrogates are taken as
  // non-letters: enough to keep dashes and quotes out of the words looked up.
  return !(c >= 0x2000 && c <= 0x206F) && !(c >= 0xD800 && c <= 0xDFFF);
}

// A break between an upper-case I and J would split the letter "IJ".
bool SplitsIJ(std::u16string_view word, size_t at) {
  return word[at - 1] == u'I' && word[at] == u'J';
}

class TLineBuilder {
 public:
  TLineBuilder(TCanvas& cv, int width, const THyphenator& hyphenator, size_t maxLines)
      : FCv(cv), FWidth(width), FHyphenator(hyphenator), FMaxLines(maxLines) {}

  // Adds one word; false once maxLines lines are full and more text follows.
  bool AddWord(std::u16string_view word) {
    FWord = word;
    FConsumed = 0;
    FPointsKnown = false;
    while (true) {
      const std::u16string rest(word.substr(FConsumed));
      if (FHasLine && JoinsLine(FLine + u" " + rest)) {
        FLine += u" " + rest;
        return true;
      }
      if (FCv.TextWidth(rest) <= FWidth || !BreakWord()) {
        return StartLine(rest);
      }
      if (FFull) {
        return false;
      }
    }
  }

  TStringList Finish() {
    if (FHasLine) {
      FLines.push_back(FLine);
    }
    return std::move(FLines);
  }

 private:
  bool JoinsLine(const std::u16string& candidate) { return FCv.TextWidth(candidate) < FWidth - 1; }

  bool StartLine(const std::u16string& word) {
    if (FHasLine && !Push(FLine)) {
      return false;
    }
    FLine = word;
    FHasLine = true;
    return true;
  }

  bool Push(const std::u16string& line) {
    FLines.push_back(line);
    FHasLine = false;
    FFull = FLines.size() >= FMaxLines;
    return !FFull;
  }

  // The word's break points are looked up once, on the whole word, so a tail breaks where the
  // word does.
  const std::vector<size_t>& Points() {
    if (!FPointsKnown) {
      FPoints = WordBreakPoints(FWord, FHyphenator);
      FPointsKnown = true;
    }
    return FPoints;
  }

  // Puts the longest head of the word's rest that fits on the current line (or on a new one)
  // and keeps the tail; false when no break point gives a head that fits even a line alone.
  bool BreakWord() {
    const std::vector<size_t>& points = Points();
    const std::u16string lead = FHasLine ? FLine + u" " : std::u16string();
    for (auto p = points.rbegin(); p != points.rend() && *p > FConsumed; ++p) {
      std::u16string head(FWord.substr(FConsumed, *p - FConsumed));
      if (head.back() != u'-') {
        head += u'-';
      }
      const bool fits = FHasLine ? JoinsLine(lead + head) : FCv.TextWidth(head) <= FWidth;
      if (fits) {
        FConsumed = *p;
        Push(lead + head);
        return true;
      }
    }
    if (!FHasLine) {
      return false;
    }
    // No head fits beside the line's words: the line ends and the word tries a line of its own.
    Push(FLine);
    return !FFull;
  }

  TCanvas& FCv;
  int FWidth;
  const THyphenator& FHyphenator;
  size_t FMaxLines;
  TStringList FLines;
  std::u16string FLine;
  bool FHasLine = false;
  bool FFull = false;
  std::u16string_view FWord;  // the word being added, and how much of it is on earlier lines
  size_t FConsumed = 0;
  std::vector<size_t> FPoints;
  bool FPointsKnown = false;
};

}  // namespace

std::vector<size_t> WordBreakPoints(std::u16string_view word, const THyphenator& hyphenator) {
  std::vector<size_t> points;
  size_t i = 0;
  while (i < word.size()) {
    if (!IsLetter(word[i])) {
      if (word[i] == u'-' && i > 0 && i + 1 < word.size()) {
        points.push_back(i + 1);
      }
      ++i;
      continue;
    }
    size_t end = i;
    while (end < word.size() && IsLetter(word[end])) {
      ++end;
    }
    for (size_t p : hyphenator.BreakPoints(word.substr(i, end - i))) {
      if (p > 0 && p < end - i && !SplitsIJ(word, i + p)) {
        points.push_back(i + p);
      }
    }
    i = end;
  }
  std::sort(points.begin(), points.end());
  return points;
}

TStringList BreakLinesHyphenated(TCanvas& cv, std::u16string_view txt, int width,
                                 const THyphenator& hyphenator, size_t maxLines, bool& complete) {
  complete = true;
  if (maxLines == 0) {
    complete = txt.empty();
    return {};
  }
  if (txt.empty()) {
    return {};
  }
  TLineBuilder builder(cv, width, hyphenator, maxLines);
  size_t pos = 0;
  while (pos <= txt.size()) {
    const size_t space = txt.find(u' ', pos);
    const size_t end = space == std::u16string_view::npos ? txt.size() : space;
    if (!builder.AddWord(txt.substr(pos, end - pos))) {
      complete = false;
      break;
    }
    if (space == std::u16string_view::npos || space + 1 == txt.size()) {
      break;
    }
    pos = space + 1;
  }
  TStringList lines = builder.Finish();
  if (lines.size() > maxLines) {
    lines.resize(maxLines);
    complete = false;
  }
  return lines;
}
