// The word list's order on loading and sorting, checked against the plain way of getting it:
// every line decoded on its own, split, and the words sorted with CompareCrossWords.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "model_test_util.h"
#include "nelvo_cwl_file.h"
#include "vek_files.h"

namespace {

// The four fields compared between the loaded list and the plain reading; the defaulted == lets
// ASSERT_EQ compare whole vectors of them, field by field.
struct PlainWord {
  std::u16string Description;
  std::u16string Solution;
  int NumCells;
  int usedcount;
  friend bool operator==(const PlainWord&, const PlainWord&) = default;
};

struct PlainList {
  std::vector<PlainWord> Words;
  std::vector<std::u16string> Messages;
};

// Takes ownership of the words and sorts them stably, so words that CompareCrossWords ranks equal
// keep their reading order. It then copies their fields into PlainWords, and the words themselves
// are freed when the vector goes out of scope.
std::vector<PlainWord> SortedPlainly(std::vector<std::unique_ptr<TCrossWord>> words) {
  std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
    return CompareCrossWords(a.get(), b.get()) < 0;
  });
  std::vector<PlainWord> result;
  for (const auto& cw : words) {
    result.push_back({cw->Description, cw->Solution, cw->NumCells, cw->usedcount});
  }
  return result;
}

// Builds the expected result line by line from the decoded lines, with no use of the loading code.
PlainList ReadPlainly(const std::string& bytes) {
  PlainList list;
  std::vector<std::unique_ptr<TCrossWord>> words;
  const TStringList lines = DecodeCwlLines(bytes);
  std::u16string description;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::u16string& line = lines[i];
    if (line.empty()) {
      continue;
    }
    const size_t first = line.find(u',');
    // A line that starts with a comma keeps the description of the line before it. Otherwise the
    // text before the first comma replaces it, and even a line with no comma sets it to its whole
    // text before being reported, so a later comma-first line takes that text.
    if (first != 0) {
      description = line.substr(0, first);
    }
    const size_t second = first == std::u16string::npos ? first : line.find(u',', first + 1);
    // The solution runs from the first comma to the second, or to the end of the line: "Clue
    // 1,ab,rest" gives "ab", and with no second comma, npos - first - 1 is huge and substr stops
    // at the line's end.
    const std::u16string solution =
        first == std::u16string::npos ? u"" : line.substr(first + 1, second - first - 1);
    // "a," has an empty solution and no second comma, so it is reported, while "a,,rest" still
    // yields a word with an empty solution.
    if (first == std::u16string::npos || (second == std::u16string::npos && solution.empty())) {
      // The message is the zero-based index of the line among all decoded lines, counting the
      // skipped empty ones.
      list.Messages.push_back(IntToStr(static_cast<long long>(i)));
      continue;
    }
    words.emplace_back(NewWord(description, UpperCaseAscii(solution)));
  }
  // The loaded list is expected to come out in this stable sorted order.
  list.Words = SortedPlainly(std::move(words));
  return list;
}

// Copies the list's words in index order into the same four fields, for comparison with the plain
// reading.
std::vector<PlainWord> WordsOf(const TCrossWordList& list) {
  std::vector<PlainWord> words;
  for (int i = 0; i < list.Count(); ++i) {
    const TCrossWord* cw = list.GetCrossWord(i);
    words.push_back({cw->Description, cw->Solution, cw->NumCells, cw->usedcount});
  }
  return words;
}

// Descriptions that sort differently by 16-bit units than by code points or bytes, repeat, or
// are prefixes of each other; solutions with IJ in both cases, letters beyond ASCII and commas.
std::u16string RandomLine(std::mt19937& random) {
  static const std::u16string kDescriptions[] = {
      u"",  u"a",         u"A",          u"ab",     u"Clue 1", u"Clue 10", u"Clue 2",
      u"é", u"\u20ACuro", u"\U0001F600", u"\uFFFD", u"b c",    u"Ab"};
  static const std::u16string kLetters = u"abijIJxyzé";
  // One line in ten is a bare description with no comma and one in ten is empty. The rest get a
  // comma and 0 to 6 letters, and zero letters gives a line that the plain reading reports.
  std::u16string line = kDescriptions[random() % std::size(kDescriptions)];
  switch (random() % 10) {
    case 0:
      return line;  // no comma
    case 1:
      return u"";
    default:
      break;
  }
  line += u',';
  for (int n = static_cast<int>(random() % 7); n > 0; --n) {
    line += kLetters[random() % kLetters.size()];
  }
  // One line in six gets a second comma and text after the solution, which the plain reading
  // ignores.
  if (random() % 6 == 0) {
    line += u",rest";
  }
  return line;
}

std::string RandomFile(std::mt19937& random) {
  static const std::u16string kEnds[] = {u"\r\n", u"\n", u"\r"};
  std::u16string text;
  // Writes up to 299 lines, each ended by CR LF, LF or CR at random.
  for (int i = static_cast<int>(random() % 300); i > 0; --i) {
    text += RandomLine(random) + kEnds[random() % 3];
  }
  // The same text goes out as UTF-8, as UTF-8 after its byte order mark, or as UTF-16
  // little-endian after its mark, with the low byte of each unit first.
  switch (random() % 3) {
    case 0:
      return Utf16ToUtf8(text);
    case 1:
      return "\xEF\xBB\xBF" + Utf16ToUtf8(text);
    default: {
      std::string bytes = "\xFF\xFE";
      for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
      }
      return bytes;
    }
  }
}

}  // namespace

TEST(WordListOrder, LoadGivesTheWordsAndMessagesOfThePlainReading) {
  // The fixed seed makes the 200 random files the same on every run.
  std::mt19937 random(20261216);
  TempDir dir;
  const std::u16string file = dir.File("words.cwl");
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    const std::string bytes = RandomFile(random);
    WriteFileAtomic(file, bytes);
    // A fresh TestPuzzle each round, so its Messages hold only the reports of this load; only the
    // first part of each message is compared.
    TestPuzzle t;
    t.Puzzle.LoadCrossWordList(file);
    const PlainList expected = ReadPlainly(bytes);
    ASSERT_EQ(WordsOf(*t.Puzzle.CWList()), expected.Words);
    std::vector<std::u16string> messages;
    for (const auto& message : t.Messages) {
      messages.push_back(message.first);
    }
    ASSERT_EQ(messages, expected.Messages);
  }
}

TEST(WordListOrder, SortGivesTheOrderOfAStableSortWithCompareCrossWords) {
  std::mt19937 random(7);
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::unique_ptr<TCrossWord>> plain;
    auto* list = new TCrossWordList;
    // Up to 199 words are made, each twice: once for the plain sort and once added to the list.
    // Descriptions are a, b or c and solutions are 1 to 3 X's plus the counter, so the sorts meet
    // many ties in description.
    for (int i = static_cast<int>(random() % 200); i > 0; --i) {
      std::u16string description(1, static_cast<char16_t>(u'a' + random() % 3));
      std::u16string solution(1 + random() % 3, u'X');
      solution += IntToStr(i);  // tells ties apart
      const int used = static_cast<int>(random() % 3);
      plain.emplace_back(NewWord(description, solution, used));
      list->Add(NewWord(description, solution, used));
    }
    // The list's own sort must give the same order as the stable sort with CompareCrossWords.
    list->SortCrossWords();
    EXPECT_EQ(WordsOf(*list), SortedPlainly(std::move(plain)));
    TVekList::FreeAll(list);
  }
}
