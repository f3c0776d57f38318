// Feeds arbitrary bytes to the scores-file reader. Its warnings must be few (the first ones and a
// count), short and free of control characters; every score it reads must lie in range, every
// answer be one a line can name; and the answers with their scores must write as a scores file
// that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "nelvo_crosswordlist.h"
#include "nelvo_letters.h"
#include "nelvo_scores_file.h"
#include "vek_utils.h"

namespace {

bool IsControl(char16_t c) {
  return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

void CheckWarnings(const TScoresFile& file) {
  if (file.Warnings.size() > TScoresFile::kWarningsKept ||
      file.WarningCount < file.Warnings.size()) {
    std::abort();
  }
  for (const std::u16string& warning : file.Warnings) {
    // "scores line N: " and a reason around at most kQuoteLimit characters, each escaped in at
    // most 6 ("\u0085")
    if (warning.size() > 60 + 6 * kQuoteLimit) {
      std::abort();
    }
    for (char16_t c : warning) {
      if (IsControl(c)) {
        std::abort();
      }
    }
  }
}

bool Nameable(std::u16string_view answer) {
  return !answer.empty() && answer.find_first_of(u";\r\n") == std::u16string_view::npos &&
         answer.find_first_of(u" \t") != 0 && answer.find_last_of(u" \t") != answer.size() - 1 &&
         answer.find_first_of(u"abcdefghijklmnopqrstuvwxyz") == std::u16string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TScoresFile file =
      ParseScoresFile(std::string_view(reinterpret_cast<const char*>(data), size));
  CheckWarnings(file);

  auto* list = new TCrossWordList;
  bool startsWithMark = false;  // a first line that begins with U+FEFF reads as a byte-order mark
  file.Scores.ForEach([&](std::u16string_view answer, int score) {
    if (!Nameable(answer) || score < TWordScores::kMinScore || score > TWordScores::kMaxScore) {
      std::abort();
    }
    auto* word = new TCrossWord;
    word->Solution = answer;
    word->NumCells = LetterCount(word->Solution);
    list->Add(word);
    startsWithMark = startsWithMark || answer.starts_with(u'\uFEFF');
  });
  const TScoresApplied applied = ApplyScores(file, *list);
  if (applied.Scored != list->Count() || applied.Missing != 0) {
    std::abort();
  }
  const TScoresFile back = ParseScoresFile(EncodeScoresFile(*list));
  if (!startsWithMark) {
    if (back.WarningCount != 0 || back.Scores.Count() != file.Scores.Count()) {
      std::abort();
    }
    file.Scores.ForEach([&](std::u16string_view answer, int score) {
      const int* read = back.Scores.Find(answer);
      if (read == nullptr || *read != score) {
        std::abort();
      }
    });
  }
  TVekList::FreeAll(list);
  return 0;
}
