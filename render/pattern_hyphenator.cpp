#include "pattern_hyphenator.h"

#include <hyphen.h>

#include <cstdlib>
#include <mutex>

namespace {

// Patterns are written in lower case; only the letters a dictionary's encoding can hold are
// looked up (a word with any other letter does not break).
char16_t LowerLetter(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
    return static_cast<char16_t>(c + 0x20);
  }
  return c;
}

bool EncodeWord(std::u16string_view word, bool utf8, std::string& out) {
  out.clear();
  for (char16_t c : word) {
    const char16_t lower = LowerLetter(c);
    if (lower < 0x80) {
      out.push_back(static_cast<char>(lower));
    } else if (!utf8 && lower <= 0xFF) {
      out.push_back(static_cast<char>(lower));
    } else if (utf8 && lower < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (lower >> 6)));
      out.push_back(static_cast<char>(0x80 | (lower & 0x3F)));
    } else if (utf8 && (lower < 0xD800 || lower > 0xDFFF)) {
      out.push_back(static_cast<char>(0xE0 | (lower >> 12)));
      out.push_back(static_cast<char>(0x80 | ((lower >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (lower & 0x3F)));
    } else {
      return false;
    }
  }
  return true;
}

// The arrays libhyphen allocates for non-standard breaks, freed when the lookup ends.
struct TReplacements {
  char** Rep = nullptr;
  int* Pos = nullptr;
  int* Cut = nullptr;
  size_t Count = 0;
  ~TReplacements() {
    if (Rep != nullptr) {
      for (size_t i = 0; i < Count; ++i) {
        std::free(Rep[i]);
      }
    }
    std::free(Rep);
    std::free(Pos);
    std::free(Cut);
  }
};

bool IsI(char16_t c) {
  return c == u'i' || c == u'I';
}

bool IsJ(char16_t c) {
  return c == u'j' || c == u'J';
}

}  // namespace

struct TPatternHyphenator::TDict {
  HyphenDict* Dict = nullptr;
  std::mutex Lock;  // libhyphen keeps no state per call, but guard it all the same
};

TPatternHyphenator::TPatternHyphenator(const std::string& dicFile, bool dutch) : FDutch(dutch) {
  if (HyphenDict* dict = hnj_hyphen_load(dicFile.c_str())) {
    FDict = new TDict;
    FDict->Dict = dict;
  }
}

TPatternHyphenator::~TPatternHyphenator() {
  if (FDict != nullptr) {
    hnj_hyphen_free(FDict->Dict);
    delete FDict;
  }
}

std::vector<size_t> TPatternHyphenator::BreakPoints(std::u16string_view word) const {
  std::vector<size_t> points;
  // Words of up to four letters stay whole; very long ones are not real words.
  if (FDict == nullptr || word.size() < 5 || word.size() > 200) {
    return points;
  }
  std::string encoded;
  if (!EncodeWord(word, FDict->Dict->utf8 != 0, encoded)) {
    return points;
  }
  std::vector<char> hyphens(encoded.size() + 5, '0');
  TReplacements replacements;
  replacements.Count = encoded.size();
  {
    std::lock_guard<std::mutex> guard(FDict->Lock);
    hnj_hyphen_hyphenate2(FDict->Dict, encoded.data(), static_cast<int>(encoded.size()),
                          hyphens.data(), nullptr, &replacements.Rep, &replacements.Pos,
                          &replacements.Cut);
  }
  // hyphens[i] is odd when the word may break after letter i (libhyphen counts letters).
  for (size_t i = 1; i + 2 < word.size(); ++i) {
    const bool standard = replacements.Rep == nullptr || replacements.Rep[i] == nullptr;
    const bool splitsIJ = FDutch && IsI(word[i]) && IsJ(word[i + 1]);
    if ((hyphens[i] - '0') % 2 == 1 && standard && !splitsIJ) {
      points.push_back(i + 1);
    }
  }
  return points;
}

const THyphenator& HyphenatorFor(TLanguage language) {
  static const TPatternHyphenator english("/usr/share/hyphen/hyph_en_US.dic", false);
  static const TPatternHyphenator dutch("/usr/share/hyphen/hyph_nl_NL.dic", true);
  return language == TLanguage::Dutch ? dutch : english;
}
