/*
 * A read decodes the whole file into FText, and ReadLn moves FPos through it. A write appends
 * lines to FText, and Close encodes and stores them in one step. Reset and Rewrite set FPath after
 * their Text variants, which clear it.
 */
#include "vek_textfile.h"

#include "vek_files.h"
#include "vek_numbers.h"
#include "vek_utils.h"

namespace {

const std::string kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

std::string TVekTextFile::EncodeText(const std::u16string& text) {
  bool fits = false;
  std::string bytes = EncodeCp1252(text, &fits);
  // The text is written as Windows-1252 when every character has a byte there; otherwise the whole
  // text goes as UTF-8 behind a byte-order mark.
  return fits ? bytes : kUtf8Bom + Utf16ToUtf8(text);
}

std::u16string TVekTextFile::DecodeText(const std::string& bytes) {
  if (bytes.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0) {
    return Utf8ToUtf16(std::string_view(bytes).substr(kUtf8Bom.size()));
  }
  return DecodeCp1252(bytes);
}

void TVekTextFile::Reset(const std::u16string& path) {
  ResetText(DecodeText(ReadFileBytes(path)));
  FPath = path;
}

void TVekTextFile::ResetText(std::u16string text) {
  FPath.clear();
  FText = std::move(text);
  FPos = 0;
  FWriting = false;
}

void TVekTextFile::Rewrite(const std::u16string& path) {
  RewriteText();
  FPath = path;
}

void TVekTextFile::RewriteText() {
  FPath.clear();
  FText.clear();
  FPos = 0;
  FWriting = true;
}

void TVekTextFile::Close() {
  // Only a file started by Rewrite is stored; after RewriteText or a read, Close only ends
  // writing.
  if (FWriting && !FPath.empty()) {
    WriteFileAtomic(FPath, EncodeText(FText));
  }
  FWriting = false;
}

std::u16string TVekTextFile::ReadLn() {
  size_t end = FText.find_first_of(u"\r\n", FPos);
  if (end == std::u16string::npos) {
    end = FText.size();
  }
  std::u16string line = FText.substr(FPos, end - FPos);
  FPos = end;
  auto at = [&](char16_t c) { return FPos < FText.size() && FText[FPos] == c; };
  // CR LF counts as one line end, and a lone CR or LF as one too, so a CR CR b reads as a, an
  // empty line, then b.
  if (at(u'\r')) {
    ++FPos;
    if (at(u'\n')) {
      ++FPos;
    }
  } else if (at(u'\n')) {
    ++FPos;
  }
  return line;
}

int TVekTextFile::ReadInteger() {
  return StrToInt(ReadLn());
}

void TVekTextFile::WriteLn(const std::u16string& line) {
  FText += line + u"\r\n";
}

void TVekTextFile::WriteLn(long long value) {
  WriteLn(IntToStr(value));
}
