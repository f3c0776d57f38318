// Hyphenation by the patterns of the system's hyphenation dictionaries (libhyphen, with the
// Debian packages hyphen-en-us and hyphen-nl), chosen by the puzzle's language.
#pragma once

#include <memory>
#include <string>

#include "hyphenation.h"
#include "nelvo_language.h"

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
const THyphenator& HyphenatorFor(TLanguage language);
