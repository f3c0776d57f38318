#include "nelvo_answer_variety.h"

#include <algorithm>
#include <unordered_set>

#include "nelvo_crosswordlist.h"
#include "vek_utils.h"

namespace {

// Forms that share no letters with their root, by the root they belong to.
const std::unordered_map<std::u16string, std::u16string>& IrregularRoots() {
  static const std::unordered_map<std::u16string, std::u16string> roots = [] {
    const std::vector<std::vector<std::u16string>> families = {
        {u"BE", u"AM", u"IS", u"ARE", u"WAS", u"WERE", u"BEEN", u"BEING"},
        {u"HAVE", u"HAS", u"HAD", u"HAVING"},
        {u"DO", u"DOES", u"DID", u"DONE", u"DOING"},
        {u"GO", u"GOES", u"WENT", u"GONE", u"GOING"},
        {u"SEE", u"SAW", u"SEEN"},
        {u"I", u"ME", u"MY", u"MINE"},
        {u"WE", u"US", u"OUR", u"OURS"},
        {u"HE", u"HIM", u"HIS"},
        {u"SHE", u"HER", u"HERS"},
        {u"THEY", u"THEM", u"THEIR", u"THEIRS"},
        {u"YOU", u"YOUR", u"YOURS"},
    };
    std::unordered_map<std::u16string, std::u16string> map;
    for (const std::vector<std::u16string>& family : families) {
      for (const std::u16string& form : family) {
        map.emplace(form, family.front());
      }
    }
    return map;
  }();
  return roots;
}

bool EndsWith(const std::u16string& word, std::u16string_view ending) {
  return word.size() >= ending.size() &&
         std::u16string_view(word).substr(word.size() - ending.size()) == ending;
}

bool IsVowel(char16_t c) {
  return c == u'A' || c == u'E' || c == u'I' || c == u'O' || c == u'U';
}

// The root of an upper-case answer: inflection endings taken off (keeping at least 3 letters),
// then a suffix that derives a word (keeping 4), a doubled last consonant and a final E dropped,
// so SEE, SEES and SEEING, or MAKE and MAKING, or RUN and RUNNING, or NEAR and NEARLY meet.
std::u16string Root(std::u16string word) {
  const auto irregular = IrregularRoots().find(word);
  if (irregular != IrregularRoots().end()) {
    return irregular->second;
  }
  struct TEnding {
    std::u16string_view Text;
    std::u16string_view Restore;
  };
  static constexpr TEnding kEndings[] = {
      {u"INGS", u""}, {u"ING", u""}, {u"IEST", u"Y"}, {u"IER", u"Y"}, {u"IES", u"Y"},
      {u"IED", u"Y"}, {u"EST", u""}, {u"ERS", u""},   {u"ER", u""},   {u"ED", u""},
      {u"ES", u""},   {u"S", u""}};
  for (const TEnding& ending : kEndings) {
    if (EndsWith(word, ending.Text) &&
        word.size() - ending.Text.size() + ending.Restore.size() >= 3 && !EndsWith(word, u"SS")) {
      word.resize(word.size() - ending.Text.size());
      word += ending.Restore;
      break;
    }
  }
  // Words made from another by a suffix (NEARLY, KINDNESS, HOPELESS): a solver reads them as
  // the same word. The base keeps 4 letters at least, so ONLY and EARLY stay words of their own.
  static constexpr std::u16string_view kDerivations[] = {u"NESS", u"LESS", u"MENT", u"FUL",
                                                         u"LY"};
  for (std::u16string_view suffix : kDerivations) {
    if (EndsWith(word, suffix) && word.size() >= suffix.size() + 4) {
      word.resize(word.size() - suffix.size());
      break;
    }
  }
  const size_t n = word.size();
  if (n >= 4 && word[n - 1] == word[n - 2] && !IsVowel(word[n - 1])) {
    word.pop_back();
  } else if (n >= 4 && word[n - 1] == u'E') {
    word.pop_back();
  }
  return word;
}

// A clue as words: lower case, letters and digits only.
std::vector<std::u16string> ClueWords(const std::u16string& clue) {
  std::vector<std::u16string> words(1);
  for (char16_t c : LowerCaseAscii(clue)) {
    const bool part = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c > 0x7f;
    if (part) {
      words.back() += c;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  if (words.back().empty()) {
    words.pop_back();
  }
  return words;
}

constexpr size_t kStemLetters = 5;
constexpr size_t kTwinClueWords = 3;

}  // namespace

std::vector<std::u16string> VarietyKeys(const std::u16string& solution,
                                        const std::vector<std::u16string>& clues) {
  const std::u16string answer = UpperCaseAscii(solution);
  std::vector<std::u16string> keys = {u"R:" + Root(answer)};
  if (answer.size() >= kStemLetters) {
    keys.push_back(u"F:" + answer.substr(0, kStemLetters));
  }
  for (const std::u16string& clue : clues) {
    const std::vector<std::u16string> words = ClueWords(clue);
    if (words.empty()) {
      continue;
    }
    const std::u16string whole = JoinStrings(words, u" ");
    keys.push_back(u"C:" + whole);
    if (words.size() < kTwinClueWords) {
      continue;
    }
    for (size_t i = 0; i < words.size(); ++i) {
      std::vector<std::u16string> starred = words;
      starred[i] = u"*";
      keys.push_back(u"T:" + JoinStrings(starred, u" "));
    }
  }
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  return keys;
}

TAnswerVariety::TAnswerVariety(const TCrossWordList& list) {
  FAnswers.Reserve(static_cast<size_t>(list.Count()));
  FClues.reserve(static_cast<size_t>(list.Count()));
  std::u16string upper;  // one buffer for every answer: the list is long
  for (int i = 0; i < list.Count(); ++i) {
    const TCrossWord* word = list.GetCrossWord(i);
    upper.assign(word->Solution);
    upper = UpperCaseAscii(std::move(upper));
    bool added = false;
    const int answer =
        FAnswers.Insert(upper, static_cast<int32_t>(FFirstClue.size()), &added);
    if (added) {
      FFirstClue.push_back(-1);
    }
    // Chained in front: the clues of an answer are read in the reverse of list order, which
    // the keys, a sorted set, do not see.
    FClues.push_back({static_cast<uint32_t>(FClueTexts.size()),
                      static_cast<uint32_t>(word->Description.size()), FFirstClue[answer]});
    FFirstClue[answer] = static_cast<int32_t>(FClues.size() - 1);
    FClueTexts += word->Description;
  }
  FKeys.resize(FFirstClue.size());
  FKnown.assign(FFirstClue.size(), false);
}

std::vector<int> TAnswerVariety::WorkOutKeys(int answer, const std::u16string& solution) const {
  std::vector<std::u16string> clues;
  for (int32_t c = FFirstClue[answer]; c >= 0; c = FClues[c].Next) {
    clues.push_back(FClueTexts.substr(FClues[c].Start, FClues[c].Length));
  }
  std::vector<int> ids;
  for (const std::u16string& key : VarietyKeys(solution, clues)) {
    ids.push_back(IdOf(key));
  }
  return ids;
}

int TAnswerVariety::IdOf(const std::u16string& key) const {
  return FIds.Insert(key, static_cast<int32_t>(FIds.Count()));
}

const std::vector<int>& TAnswerVariety::KeysOf(const std::u16string& solution) const {
  static const std::vector<int> none;
  const std::u16string upper = UpperCaseAscii(solution);
  const int32_t* answer = FAnswers.Find(upper);
  if (answer == nullptr) {
    return none;
  }
  if (!FKnown[*answer]) {
    FKeys[*answer] = WorkOutKeys(*answer, upper);
    FKnown[*answer] = true;
  }
  return FKeys[*answer];
}

std::vector<int> TAnswerVariety::KeysOf(const std::u16string& solution,
                                        const std::u16string& clue) {
  std::vector<int> ids = KeysOf(solution);
  for (const std::u16string& key : VarietyKeys(solution, {clue})) {
    ids.push_back(IdOf(key));
  }
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}

int CountRepeats(const std::vector<std::pair<std::u16string, std::u16string>>& answers,
                 TAnswerVariety& variety) {
  std::unordered_set<int> seen;
  int repeats = 0;
  for (const auto& [clue, solution] : answers) {
    const std::vector<int> keys = variety.KeysOf(solution, clue);
    bool repeat = false;
    for (int key : keys) {
      repeat = !seen.insert(key).second || repeat;
    }
    repeats += repeat ? 1 : 0;
  }
  return repeats;
}
