// Hyphenation by the patterns of the system's hyphenation dictionaries (libhyphen, with the
// Debian packages hyphen-en-us and hyphen-nl), chosen by the language of the clue texts.
#pragma once

#include <memory>
#include <string>

#include "hyphenation.h"
#include "nelvo_puzzle.h"

enum class TClueLanguage { English, Dutch };

class TPatternHyphenator : public THyphenator {
 public:
  // Reads the dictionary `dicFile`; without it (not installed) no word breaks.
  TPatternHyphenator(const std::string& dicFile, bool dutch);
  ~TPatternHyphenator() override;
  TPatternHyphenator(const TPatternHyphenator&) = delete;
  TPatternHyphenator& operator=(const TPatternHyphenator&) = delete;

  bool Loaded() const { return FDict != nullptr; }
  std::vector<size_t> BreakPoints(std::u16string_view word) const override;

 private:
  struct TDict;
  TDict* FDict = nullptr;
  bool FDutch = false;
};

// The hyphenator of `language`, read once for the whole program.
const THyphenator& HyphenatorFor(TClueLanguage language);

// The language the clue texts of `puzzle` are written in, told by their commonest small words
// ("de", "het", "een" … against "the", "of", "a" …); English when nothing tells.
TClueLanguage GuessClueLanguage(const TPuzzle& puzzle);
