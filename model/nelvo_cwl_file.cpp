// The word-list file and the puzzle's word-list operations.
#include "nelvo_cwl_file.h"

#include "nelvo_letters.h"
#include "nelvo_puzzle.h"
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

// The line's pieces as the word list reads them: the description (before the first comma)
// and, when there is one, the solution (between the first and second comma, or after the first
// comma up to the end when that rest is not empty). Anything after a second comma is ignored.
struct TCwlLine {
  std::u16string Description;
  bool HasSolution = false;
  std::u16string Solution;
};

TCwlLine SplitCwlLine(const std::u16string& line) {
  TCwlLine result;
  size_t first = line.find(u',');
  result.Description = line.substr(0, first);
  if (first == std::u16string::npos) {
    return result;
  }
  size_t second = line.find(u',', first + 1);
  result.Solution = line.substr(
      first + 1, second == std::u16string::npos ? std::u16string::npos : second - first - 1);
  result.HasSolution = second != std::u16string::npos || !result.Solution.empty();
  return result;
}

}  // namespace

TStringList DecodeCwlLines(const std::string& bytes) {
  const std::u16string text = DecodeCwlText(bytes);
  TStringList lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of(u"\r\n", start);
    if (end == std::u16string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
  }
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
  return fits ? bytes : kUtf8Bom + Utf16ToUtf8(text);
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
  const TStringList lines = DecodeCwlLines(ReadFileBytes(file));

  std::u16string description;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) {
      continue;
    }
    TCwlLine line = SplitCwlLine(lines[i]);
    if (!line.Description.empty()) {
      description = line.Description;
    }
    if (!line.HasSolution) {
      ShowMessage(IntToStr(static_cast<long long>(i)), kErrorCaption);
      continue;
    }
    auto* cw = new TCrossWord;
    cw->Description = description;
    cw->Solution = UpperCaseAscii(line.Solution);
    cw->NumCells = LetterCount(cw->Solution);
    FCWList->Add(cw);
  }
  FCWList->SortCrossWords();
}

// A description is written only when it differs, ignoring ASCII case, from the one before; a
// line beginning with a comma takes over the previous description on reading.
void TPuzzle::SaveCrossWordList(const std::u16string& fnm) {
  TStringList lines;
  std::u16string last;
  for (int i = 0; i < FCWList->Count(); ++i) {
    const TCrossWord* cw = FCWList->GetCrossWord(i);
    std::u16string upper = UpperCaseAscii(cw->Description);
    std::u16string start;
    if (upper != last) {
      last = upper;
      start = cw->Description;
    }
    lines.push_back(start + u"," + LowerCaseAscii(cw->Solution));
  }
  WriteFileAtomic(fnm, EncodeCwlLines(lines));
}
