#include "nelvo_scores_file.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "nelvo_crosswordlist.h"
#include "nelvo_puzzle.h"
#include "vek_files.h"
#include "vek_utils.h"

namespace {

const std::string kUtf8Bom = "\xEF\xBB\xBF";
// Digits beyond these make no difference: the score is out of range and clamped anyway.
constexpr long long kScoreCeiling = 1000000;

std::u16string DecodeScoresText(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Bom)) {
    bytes.remove_prefix(kUtf8Bom.size());
  }
  return IsValidUtf8(bytes) ? Utf8ToUtf16(bytes) : DecodeCp1252(bytes);
}

std::u16string_view Trimmed(std::u16string_view text) {
  const size_t first = text.find_first_not_of(u" \t");
  if (first == std::u16string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(u" \t") - first + 1);
}

// A whole number with an optional sign, saturated far outside the score range; false when
// `text` is not one.
bool ParseScore(std::u16string_view text, long long& value) {
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) {
    text.remove_prefix(1);
  }
  if (text.empty()) {
    return false;
  }
  value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') {
      return false;
    }
    value = std::min(kScoreCeiling, value * 10 + (c - u'0'));
  }
  value = negative ? -value : value;
  return true;
}

std::u16string LineWarning(size_t number, const std::u16string& what) {
  return u"scores line " + IntToStr(static_cast<long long>(number)) + u": " + what;
}

void ParseScoresLine(std::u16string_view line, size_t number, TScoresFile& file) {
  if (Trimmed(line).empty()) {
    return;
  }
  const size_t semicolon = line.find(u';');
  const std::u16string_view answer =
      Trimmed(line.substr(0, semicolon == std::u16string_view::npos ? line.size() : semicolon));
  long long score = 0;
  if (semicolon == std::u16string_view::npos || answer.empty() ||
      !ParseScore(Trimmed(line.substr(semicolon + 1)), score)) {
    file.Warnings.push_back(LineWarning(number, u"not ANSWER;SCORE: " + QuotedInput(std::u16string(line))));
    return;
  }
  if (score < TWordScores::kMinScore || score > TWordScores::kMaxScore) {
    score = std::clamp<long long>(score, TWordScores::kMinScore, TWordScores::kMaxScore);
    file.Warnings.push_back(LineWarning(number, u"score out of range 0 to 100, taken as " +
                                                    IntToStr(score)));
  }
  file.Scores.emplace_back(UpperCaseAscii(std::u16string(answer)), static_cast<int>(score));
}

}  // namespace

std::u16string ScoresFileFor(const std::u16string& wordListFile) {
  const size_t delim = wordListFile.find_last_of(u"/\\");
  const size_t nameStart = delim == std::u16string::npos ? 0 : delim + 1;
  const size_t dot = wordListFile.rfind(u'.');
  const bool hasExtension = dot != std::u16string::npos && dot > nameStart;
  return (hasExtension ? wordListFile.substr(0, dot) : wordListFile) + u".scores";
}

TScoresFile ParseScoresFile(const std::string& bytes) {
  const std::u16string text = DecodeScoresText(bytes);
  TScoresFile file;
  size_t number = 1;
  for (size_t start = 0; start < text.size(); ++number) {
    size_t end = text.find(u'\n', start);
    if (end == std::u16string::npos) {
      end = text.size();
    }
    std::u16string_view line(text.data() + start, end - start);
    if (line.ends_with(u'\r')) {
      line.remove_suffix(1);
    }
    ParseScoresLine(line, number, file);
    start = end + 1;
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

// The sets hold views: of the list's answers, and of the answers of `scores`, which outlive them.
TScoresApplied ApplyScores(const TScoresFile& scores, TCrossWordList& list) {
  std::unordered_set<std::u16string_view> answers;
  answers.reserve(list.Count());
  for (int i = 0; i < list.Count(); ++i) {
    answers.insert(list.GetCrossWord(i)->Solution);
  }
  std::unordered_set<std::u16string_view> scored;
  std::unordered_set<std::u16string_view> missing;
  scored.reserve(scores.Scores.size());
  for (const auto& [answer, score] : scores.Scores) {
    if (answers.contains(answer)) {
      list.Scores().Set(answer, score);
      scored.insert(answer);
    } else {
      missing.insert(answer);
    }
  }
  return {static_cast<int>(scored.size()), static_cast<int>(missing.size())};
}

// ---- the puzzle's scores operations ----

namespace {

constexpr size_t kWarningsShown = 20;

// All warnings of one file in one message, one line each, the first kWarningsShown of them.
std::u16string WarningsMessage(const std::u16string& file, const TScoresFile& scores) {
  const size_t delim = file.find_last_of(u"/\\");
  std::u16string text = file.substr(delim == std::u16string::npos ? 0 : delim + 1) + u":";
  const size_t shown = std::min(scores.Warnings.size(), kWarningsShown);
  for (size_t i = 0; i < shown; ++i) {
    text += u"\n" + scores.Warnings[i];
  }
  if (scores.Warnings.size() > shown) {
    text += u"\n... and " + IntToStr(static_cast<long long>(scores.Warnings.size() - shown)) +
            u" more";
  }
  return text;
}

}  // namespace

TScoresApplied TPuzzle::ReadScores(const std::u16string& file, TCrossWordList& list) const {
  const TScoresFile scores = ParseScoresFile(ReadFileBytes(file));
  if (!scores.Warnings.empty()) {
    ShowMessage(WarningsMessage(file, scores), u"Warning");
  }
  return ApplyScores(scores, list);
}

TScoresApplied TPuzzle::LoadScores(const std::u16string& fnm) {
  return ReadScores(fnm, *FCWList);
}
