#include "vek_textfile.h"

#include "vek_error.h"
#include "vek_files.h"
#include "vek_utils.h"

namespace {

const std::string kUtf8Bom = "\xEF\xBB\xBF";

// A decimal integer with an optional sign within 32 bits; anything else raises EConvertError.
int ParseInteger(const std::u16string& text) {
  size_t i = !text.empty() && (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
  long long value = 0;
  bool valid = i < text.size();
  for (size_t k = i; valid && k < text.size(); ++k) {
    valid = text[k] >= u'0' && text[k] <= u'9' && value <= 2147483648LL;
    value = value * 10 + (text[k] - u'0');
  }
  value = i == 1 && text[0] == u'-' ? -value : value;
  if (!valid || value > 2147483647LL || value < -2147483648LL) {
    throw EConvertError(u"'" + text + u"' is not a valid integer value");
  }
  return static_cast<int>(value);
}

}  // namespace

std::string TVekTextFile::EncodeText(const std::u16string& text) {
  bool fits = false;
  std::string bytes = EncodeCp1252(text, &fits);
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
  if (at(u'\r')) {
    ++FPos;
    if (at(u'\n'))
      ++FPos;
  } else if (at(u'\n')) {
    ++FPos;
  }
  return line;
}

int TVekTextFile::ReadInteger() {
  return ParseInteger(ReadLn());
}

void TVekTextFile::WriteLn(const std::u16string& line) {
  FText += line + u"\r\n";
}

void TVekTextFile::WriteLn(long long value) {
  WriteLn(IntToStr(value));
}
