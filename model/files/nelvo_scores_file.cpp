#include "nelvo_scores_file.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "nelvo_crosswordlist.h"
#include "nelvo_puzzle.h"
#include "vek_files.h"
#include "vek_utils.h"

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// Digits beyond these make no difference: the score is out of range and clamped anyway.
constexpr long long kScoreCeiling = 1000000;
// Bytes of a line that hold its first kQuoteLimit characters, however they are encoded.
constexpr size_t kQuotedBytes = 4 * (kQuoteLimit + 1);

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && IsBlank(text[first])) {
    ++first;
  }
  while (last > first && IsBlank(text[last - 1])) {
    --last;
  }
  return text.substr(first, last - first);
}

char16_t UpperCased(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

// A whole number with an optional sign, saturated far outside the score range; false when
// `text` is not one.
bool ParseScore(std::string_view text, long long& value) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) {
    text.remove_prefix(1);
  }
  if (text.empty()) {
    return false;
  }
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') {
      return false;
    }
    value = std::min(kScoreCeiling, value * 10 + (c - '0'));
  }
  value = negative ? -value : value;
  return true;
}

// Reads the lines of a scores file from its bytes. Everything the format looks at (line ends,
// ';', blanks, digits) is ASCII, and in UTF-8 as in Windows-1252 an ASCII byte is always that
// character, so a line is cut up as bytes and only its answer is decoded, into one buffer that
// every line reuses.
class TScoresReader {
 public:
  TScoresReader(bool utf8, TScoresFile& file) : FUtf8(utf8), FFile(file) {}

  // `semicolon`: where the line's first ';' is, or npos.
  void ReadLine(std::string_view line, size_t semicolon, size_t number) {
    if (Trimmed(line).empty()) {
      return;
    }
    const std::string_view answer = Trimmed(line.substr(0, semicolon));
    long long score = 0;
    if (semicolon == std::string_view::npos || answer.empty() ||
        !ParseScore(Trimmed(line.substr(semicolon + 1)), score)) {
      Warn(number, [&] {
        return u"not ANSWER;SCORE: " + QuotedLine(Decoded(line.substr(0, kQuotedBytes)));
      });
      return;
    }
    if (score < TWordScores::kMinScore || score > TWordScores::kMaxScore) {
      score = std::clamp<long long>(score, TWordScores::kMinScore, TWordScores::kMaxScore);
      Warn(number, [&] { return u"score out of range 0 to 100, taken as " + IntToStr(score); });
    }
    FFile.Scores.Insert(UpperCasedAnswer(answer), 0) = static_cast<int>(score);
  }

 private:
  // Most answers are ASCII: widened and upper-cased in one go.
  std::u16string& UpperCasedAnswer(std::string_view answer) {
    FText.resize(answer.size());
    for (size_t i = 0; i < answer.size(); ++i) {
      const auto byte = static_cast<unsigned char>(answer[i]);
      if (byte >= 0x80) {
        for (char16_t& c : Decoded(answer)) {
          c = UpperCased(c);
        }
        return FText;
      }
      FText[i] = UpperCased(byte);
    }
    return FText;
  }

  std::u16string& Decoded(std::string_view bytes) {
    if (FUtf8) {
      Utf8ToUtf16(bytes, FText);
    } else {
      DecodeCp1252(bytes, FText);
    }
    return FText;
  }

  // The text is made only for the warnings that are kept.
  template <class Text>
  void Warn(size_t number, Text what) {
    if (FFile.Warnings.size() < TScoresFile::kWarningsKept) {
      FFile.Warnings.push_back(u"scores line " + IntToStr(static_cast<long long>(number)) + u": " +
                               what());
    }
    ++FFile.WarningCount;
  }

  bool FUtf8;
  TScoresFile& FFile;
  std::u16string FText;
};

}  // namespace

std::u16string ScoresFileFor(const std::u16string& wordListFile) {
  const size_t delim = wordListFile.find_last_of(u"/\\");
  const size_t nameStart = delim == std::u16string::npos ? 0 : delim + 1;
  const size_t dot = wordListFile.rfind(u'.');
  const bool hasExtension = dot != std::u16string::npos && dot > nameStart;
  return (hasExtension ? wordListFile.substr(0, dot) : wordListFile) + u".scores";
}

// Lines end with CR LF, LF or CR and are numbered from 1; an end at the very end starts no new
// line.
TScoresFile ParseScoresFile(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Bom)) {
    bytes.remove_prefix(kUtf8Bom.size());
  }
  TScoresFile file;
  TScoresReader reader(IsValidUtf8(bytes), file);
  size_t number = 1;
  for (size_t start = 0; start < bytes.size(); ++number) {
    size_t end = start;
    size_t semicolon = std::string_view::npos;
    for (; end < bytes.size(); ++end) {
      const char c = bytes[end];
      if (c == '\r' || c == '\n') {
        break;
      }
      if (c == ';' && semicolon == std::string_view::npos) {
        semicolon = end - start;
      }
    }
    reader.ReadLine(bytes.substr(start, end - start), semicolon, number);
    start = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
  }
  return file;
}

std::string EncodeScoresFile(const TCrossWordList& list) {
  std::vector<const TCrossWord*> words;
  words.reserve(list.Count());
  for (int i = 0; i < list.Count(); ++i) {
    words.push_back(list.GetCrossWord(i));
  }
  std::sort(words.begin(), words.end(), [](const TCrossWord* a, const TCrossWord* b) {
    return a->NumCells != b->NumCells ? a->NumCells < b->NumCells : a->Solution < b->Solution;
  });
  std::string bytes;
  const std::u16string* last = nullptr;
  for (const TCrossWord* word : words) {
    if (last != nullptr && *last == word->Solution) {
      continue;
    }
    last = &word->Solution;
    // No line could name it so that it reads back: it keeps the default score.
    if (word->Solution.empty() || word->Solution.find_first_of(u";\r\n") != std::u16string::npos) {
      continue;
    }
    bytes += Utf16ToUtf8(word->Solution);
    bytes += ';';
    bytes += std::to_string(list.Scores().Of(word->Solution));
    bytes += '\n';
  }
  return bytes;
}

// Each word's answer is looked up among the file's answers, and an answer found is marked taken,
// so an answer that several words share is scored and counted once.
TScoresApplied ApplyScores(TScoresFile scores, TCrossWordList& list) {
  constexpr TVekTextMap::TValue kTaken = -1;
  TWordScores& listScores = list.Scores();
  listScores.Reserve(listScores.Count() + scores.Scores.Count());
  int scored = 0;
  for (int i = 0; i < list.Count(); ++i) {
    const std::u16string& answer = list.GetCrossWord(i)->Solution;
    TVekTextMap::TValue* score = scores.Scores.Find(answer);
    if (score != nullptr && *score != kTaken) {
      listScores.Set(answer, *score);
      *score = kTaken;
      ++scored;
    }
  }
  return {scored, static_cast<int>(scores.Scores.Count()) - scored};
}

// ---- the puzzle's scores operations ----

namespace {

// All warnings of one file in one message, one line each: those kept, and how many more.
std::u16string WarningsMessage(const std::u16string& file, const TScoresFile& scores) {
  const size_t delim = file.find_last_of(u"/\\");
  std::u16string text = file.substr(delim == std::u16string::npos ? 0 : delim + 1) + u":";
  for (const std::u16string& warning : scores.Warnings) {
    text += u"\n" + warning;
  }
  if (scores.WarningCount > scores.Warnings.size()) {
    text += u"\n... and " +
            IntToStr(static_cast<long long>(scores.WarningCount - scores.Warnings.size())) +
            u" more";
  }
  return text;
}

}  // namespace

TScoresApplied TPuzzle::ReadScores(const std::u16string& file, TCrossWordList& list) const {
  TScoresFile scores = ParseScoresFile(ReadFileBytes(file));
  if (!scores.Warnings.empty()) {
    ShowMessage(WarningsMessage(file, scores), u"Warning");
  }
  return ApplyScores(std::move(scores), list);
}

TScoresApplied TPuzzle::LoadScores(const std::u16string& fnm) {
  return ReadScores(fnm, *FCWList);
}
