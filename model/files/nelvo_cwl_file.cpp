// The word-list file and the puzzle's word-list operations.
#include "nelvo_cwl_file.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "nelvo_letters.h"
#include "nelvo_puzzle.h"
#include "nelvo_scores_file.h"
#include "vek_files.h"

namespace {

const std::string kUtf8Bom = "\xEF\xBB\xBF";
const std::u16string kErrorCaption = u"Error";

bool StartsWith(const std::string& bytes, const std::string& prefix) {
  return bytes.compare(0, prefix.size(), prefix) == 0;
}

// A trailing odd byte cannot form a 16-bit unit; it becomes U+FFFD rather than vanish.
std::u16string DecodeUtf16(const std::string& bytes, size_t start, bool bigEndian) {
  std::u16string text;
  size_t i = start;
  for (; i + 1 < bytes.size(); i += 2) {
    auto hi = static_cast<unsigned char>(bytes[bigEndian ? i : i + 1]);
    auto lo = static_cast<unsigned char>(bytes[bigEndian ? i + 1 : i]);
    text.push_back(static_cast<char16_t>(hi << 8 | lo));
  }
  if (i < bytes.size()) {
    text.push_back(u'\uFFFD');
  }
  return text;
}

// Whether Windows-1252 bytes are read back as Windows-1252: they must not begin like a
// byte-order mark, and beyond ASCII they must not happen to form UTF-8 ("\u00C3\u00A9" would
// come back as "\u00E9").
bool ReadsBackAsCp1252(const std::string& bytes) {
  for (const char* mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
    if (StartsWith(bytes, mark)) {
      return false;
    }
  }
  const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return ascii || !IsValidUtf8(bytes);
}

std::u16string DecodeCwlText(const std::string& bytes) {
  if (StartsWith(bytes, kUtf8Bom)) {
    return Utf8ToUtf16(std::string_view(bytes).substr(kUtf8Bom.size()));
  }
  if (StartsWith(bytes, "\xFF\xFE")) {
    return DecodeUtf16(bytes, 2, false);
  }
  if (StartsWith(bytes, "\xFE\xFF")) {
    return DecodeUtf16(bytes, 2, true);
  }
  return IsValidUtf8(bytes) ? Utf8ToUtf16(bytes) : DecodeCp1252(bytes);
}

// A line of the file, and where its first two commas are (npos where it has none).
struct TCwlRawLine {
  std::u16string_view Text;
  size_t FirstComma = std::u16string_view::npos;
  size_t SecondComma = std::u16string_view::npos;
};

// Calls `visit(index, line)` for every line of `text`, numbered from 0. Lines end with CR LF,
// LF or CR; a last line without an end counts too, an end at the very end starts no new line.
// One pass: each character is looked at once, and only those up to ',' (line ends, the comma,
// blanks and a little punctuation) more closely.
template <class Visit>
void ForEachCwlLine(std::u16string_view text, Visit visit) {
  size_t index = 0;
  size_t at = 0;
  while (at < text.size()) {
    TCwlRawLine line;
    const size_t start = at;
    for (; at < text.size(); ++at) {
      const char16_t c = text[at];
      if (c > u',') {
        continue;
      }
      if (c == u'\r' || c == u'\n') {
        break;
      }
      if (c == u',' && line.FirstComma == std::u16string_view::npos) {
        line.FirstComma = at - start;
      } else if (c == u',' && line.SecondComma == std::u16string_view::npos) {
        line.SecondComma = at - start;
      }
    }
    line.Text = text.substr(start, at - start);
    visit(index++, line);
    if (at == text.size()) {
      return;
    }
    at += text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' ? 2 : 1;
  }
}

// The line's pieces as the word list reads them: the description (before the first comma)
// and, when there is one, the solution (between the first and second comma, or after the first
// comma up to the end when that rest is not empty). Anything after a second comma is ignored.
// The pieces are views into the line.
struct TCwlLine {
  std::u16string_view Description;
  bool HasSolution = false;
  std::u16string_view Solution;
};

TCwlLine SplitCwlLine(const TCwlRawLine& line) {
  TCwlLine result;
  const size_t first = line.FirstComma;
  result.Description = line.Text.substr(0, first);
  if (first == std::u16string_view::npos) {
    return result;
  }
  const size_t second = line.SecondComma;
  result.Solution =
      line.Text.substr(first + 1, second == std::u16string_view::npos ? std::u16string_view::npos
                                                                      : second - first - 1);
  result.HasSolution = second != std::u16string_view::npos || !result.Solution.empty();
  return result;
}

// A word as read from its line, before it becomes a TCrossWord: views into the decoded file.
struct TCwlWord {
  int NumCells;
  std::u16string_view Description;
  std::u16string_view Solution;  // as written; upper-cased when the word is made
};

// LetterCount of `solution` upper-cased, without making the upper-cased text: "ij" in any case
// is the one letter IJ once upper-cased.
int LetterCountUpperCased(std::u16string_view solution) {
  auto is = [](char16_t c, char16_t upper) { return c == upper || c == upper + (u'a' - u'A'); };
  int count = 0;
  for (size_t i = 0; i < solution.size(); ++count) {
    i += is(solution[i], u'I') && i + 1 < solution.size() && is(solution[i + 1], u'J') ? 2 : 1;
  }
  return count;
}

// The words of the file's lines in file order. A line that has no solution becomes no word;
// its number (counted from 0) goes to `reportLine`.
template <class Report>
std::vector<TCwlWord> ReadCwlWords(std::u16string_view text, Report reportLine) {
  std::vector<TCwlWord> words;
  std::u16string_view description;
  ForEachCwlLine(text, [&](size_t i, const TCwlRawLine& raw) {
    if (raw.Text.empty()) {
      return;
    }
    const TCwlLine line = SplitCwlLine(raw);
    if (!line.Description.empty()) {
      description = line.Description;
    }
    if (!line.HasSolution) {
      reportLine(i);
      return;
    }
    words.push_back({LetterCountUpperCased(line.Solution), description, line.Solution});
  });
  return words;
}

bool InListOrder(const TCwlWord& a, const TCwlWord& b) {
  if (a.NumCells != b.NumCells) {
    return a.NumCells < b.NumCells;
  }
  return a.Description < b.Description;  // ordinal on 16-bit units
}

// Puts words just read (none in use) in the order the list's sort gives them: by NumCells,
// then Description, ties in file order. Sorting here, on small records side by side that point
// into the decoded file, lets the list's words be made in list order, so a large list lies in
// memory the way it is walked and freed. A file the program wrote is in that order already and
// is only checked.
void SortAsList(std::vector<TCwlWord>& words) {
  if (!std::is_sorted(words.begin(), words.end(), InListOrder)) {
    std::stable_sort(words.begin(), words.end(), InListOrder);
  }
}

TCrossWord* NewCrossWord(const TCwlWord& word) {
  auto* cw = new TCrossWord;
  cw->Description.assign(word.Description);
  cw->Solution.assign(word.Solution);
  for (char16_t& c : cw->Solution) {  // as UpperCaseAscii, in place
    if (c >= u'a' && c <= u'z') {
      c = static_cast<char16_t>(c - u'a' + u'A');
    }
  }
  cw->NumCells = word.NumCells;
  return cw;
}

}  // namespace

TStringList DecodeCwlLines(const std::string& bytes) {
  const std::u16string text = DecodeCwlText(bytes);
  TStringList lines;
  ForEachCwlLine(text, [&lines](size_t, const TCwlRawLine& line) { lines.emplace_back(line.Text); });
  return lines;
}

std::string EncodeCwlLines(const TStringList& lines) {
  std::u16string text;
  for (const std::u16string& line : lines) {
    text += line;
    text += u"\r\n";
  }
  bool fits = false;
  std::string bytes = EncodeCp1252(text, &fits);
  return fits && ReadsBackAsCp1252(bytes) ? bytes : kUtf8Bom + Utf16ToUtf8(text);
}

std::u16string DefaultWordListFileFor(const std::u16string& exePath) {
  size_t delim = exePath.find_last_of(u"/\\");
  std::u16string folder = delim == std::u16string::npos ? u"." : exePath.substr(0, delim);
  return folder + u"/" + FileBaseName(exePath) + u".cwl";
}

void TPuzzle::AddCrossWord(TCrossWord* cw) {
  FCWList->Add(cw);
  FCWList->SortCrossWords();
}

void TPuzzle::LoadCrossWordList(const std::u16string& fnm) {
  TVekList::FreeAll(FCWList);
  FCWList = new TCrossWordList;

  const std::u16string file = fnm.empty() ? FDefaultWordListFile : fnm;
  if (!FileExists(file)) {
    ShowMessage(u"CrossWordList file not found", kErrorCaption);
    return;
  }
  ReadCrossWordList(file, *FCWList);
}

bool TPuzzle::ReplaceCrossWordList(const std::u16string& fnm) {
  if (!FileExists(fnm)) {
    ShowMessage(u"CrossWordList file not found", kErrorCaption);
    return false;
  }
  std::unique_ptr<TCrossWordList, void (*)(TVekList*)> words(new TCrossWordList, TVekList::FreeAll);
  ReadCrossWordList(fnm, *words);
  if (words->Count() == 0) {
    return false;
  }
  TVekList::FreeAll(FCWList);
  FCWList = words.release();
  return true;
}

void TPuzzle::ReadCrossWordList(const std::u16string& file, TCrossWordList& list) const {
  const std::u16string text = DecodeCwlText(ReadFileBytes(file));
  std::vector<TCwlWord> words = ReadCwlWords(text, [this](size_t line) {
    ShowMessage(IntToStr(static_cast<long long>(line)), kErrorCaption);
  });
  SortAsList(words);
  list.SetCapacity(list.Count() + static_cast<int>(words.size()));
  for (const TCwlWord& word : words) {
    list.Add(NewCrossWord(word));
  }
  // Finds the words in order already; it stays the one place that defines the list's order.
  list.SortCrossWords();
  const std::u16string scores = ScoresFileFor(file);
  if (FileExists(scores)) {
    ReadScores(scores, list);
  }
}

// A description is written only when it differs, ignoring ASCII case, from the one before; a
// line beginning with a comma takes over the previous description on reading (a list of
// answers without clues, such as the Dutch one, reads back without clues).
void TPuzzle::SaveCrossWordList(const std::u16string& fnm) {
  TStringList lines;
  std::u16string last;
  const auto writeLine = [&](const TCrossWord* cw) {
    std::u16string upper = UpperCaseAscii(cw->Description);
    std::u16string start;
    if (upper != last) {
      last = upper;
      start = cw->Description;
    }
    lines.push_back(start + u"," + LowerCaseAscii(cw->Solution));
  };
  for (int i = 0; i < FCWList->Count(); ++i) {
    writeLine(FCWList->GetCrossWord(i));
  }
  WriteFileAtomic(ScoresFileFor(fnm), EncodeScoresFile(*FCWList));
  WriteFileAtomic(fnm, EncodeCwlLines(lines));
}
