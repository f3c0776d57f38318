#include "vek_json_value.h"

#include <memory>
#include <vector>

#include "vek_error.h"
#include "vek_files.h"
#include "vek_json_array.h"
#include "vek_json_exception.h"
#include "vek_json_object.h"
#include "vek_json_reader.h"
#include "vek_json_text.h"
#include "vek_json_writer.h"
#include "vek_utils.h"

TVekClassRef TJsonValue::ClassType() const {
  return VekClassOf<TJsonValue>(u"TJsonValue");
}

namespace {

const char16_t kNoJsonValues[] = u"JsonValue does not support JsonValues property";
const std::string kUtf8Bom = "\xEF\xBB\xBF";

// The lines of `text`: CR LF, a lone CR and a lone LF each end a line.
std::vector<std::u16string> SplitLines(const std::u16string& text) {
  std::vector<std::u16string> lines;
  std::u16string line;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'\r' || c == u'\n') {
      lines.push_back(std::move(line));
      line.clear();
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
        ++i;
      }
    } else {
      line += c;
    }
  }
  if (!line.empty()) {
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

TJsonValue::TJsonValue(TJsonType jstype) : FJsonType(jstype) {
  if (jstype == js_object) {
    FData = new TJsonObject;
  } else if (jstype == js_array) {
    FData = new TJSonArray;
  }
}

TJsonValue::TJsonValue(const std::u16string& v, int& i) {
  ParseText(v, i);
}

TJsonValue::TJsonValue(const TM2DI& m) : FJsonType(js_array), FData(new TJSonArray(m)) {}

TJsonValue::TJsonValue(const TM2DD& m) : FJsonType(js_array), FData(new TJSonArray(m)) {}

TJsonValue::~TJsonValue() {
  Clear();
}

// A tree may be thousands of levels deep: each container's values are stripped of their own
// content (queued) before the container is freed, so no destructor ever recurses deeply.
void TJsonValue::Clear() {
  FStr.clear();
  std::vector<TVekObj*> pending;
  if (FData != nullptr) {
    pending.push_back(FData);
    FData = nullptr;
  }
  auto detach = [&pending](TObject* element) {
    auto* v = dynamic_cast<TJsonValue*>(element);
    if (v != nullptr && v->FData != nullptr) {
      pending.push_back(v->FData);
      v->FData = nullptr;
    }
  };
  while (!pending.empty()) {
    TVekObj* container = pending.back();
    pending.pop_back();
    if (auto* o = dynamic_cast<TJsonObject*>(container)) {
      for (auto& member : o->FStringList) {
        detach(member.second);
      }
    } else if (auto* a = dynamic_cast<TJSonArray*>(container)) {
      for (int i = 0; i < a->Count(); ++i) {
        detach(a->FList->Get(i));
      }
    }
    delete container;
  }
}

TJsonObject* TJsonValue::JsonObject() const {
  return FJsonType == js_object ? dynamic_cast<TJsonObject*>(FData) : nullptr;
}

TJSonArray* TJsonValue::JsonArray() const {
  return FJsonType == js_array ? dynamic_cast<TJSonArray*>(FData) : nullptr;
}

std::u16string TJsonValue::AsString() const {
  return BuildText(u"");
}

void TJsonValue::SetAsString(const std::u16string& s) {
  Clear();
  int p = 1;
  ParseText(s, p);
  p = SkipWhite(s, p);
  if (p <= static_cast<int>(s.size())) {
    Clear();
    throw EJsonException(AtPosition(u"Trailing characters at position ", p), s, p);
  }
}

void TJsonValue::ParseText(const std::u16string& text, int& p) {
  TJsonReader::ReadValue(*this, text, p);
}

std::u16string TJsonValue::BuildText(const std::u16string& P) const {
  return P + JsonInlineText(this, nullptr, nullptr, P);
}

TJsonValue* TJsonValue::GetJsonValues(int index) const {
  switch (FJsonType) {
    case js_object: {
      const TJsonObject* o = JsonObject();
      return o != nullptr ? o->GetJsonValues(index) : nullptr;
    }
    case js_array: {
      const TJSonArray* a = JsonArray();
      return a != nullptr ? a->GetJsonValues(index) : nullptr;
    }
    default:
      throw EVekError(kNoJsonValues);
  }
}

bool TJsonValue::SetJsonValues(int index, TJsonValue* v) {
  switch (FJsonType) {
    case js_object: {
      TJsonObject* o = JsonObject();
      return o != nullptr && o->SetJsonValues(index, v);
    }
    case js_array: {
      TJSonArray* a = JsonArray();
      return a != nullptr && a->SetJsonValues(index, v);
    }
    default:
      throw EVekError(kNoJsonValues);
  }
}

TJsonValue* TJsonValue::GetJsonValuesByName(const std::u16string& fnm) const {
  const TJsonObject* o = JsonObject();
  return o != nullptr ? o->GetJsonValuesByName(fnm) : nullptr;
}

bool TJsonValue::SetJsonValuesByName(const std::u16string& fnm, TJsonValue* v) {
  TJsonObject* o = JsonObject();
  return o != nullptr && o->SetJsonValuesByName(fnm, v);
}

std::u16string TJsonValue::GetValues(const std::u16string& fnm) const {
  const TJsonObject* o = JsonObject();
  return o != nullptr ? o->GetValues(fnm) : std::u16string();
}

void TJsonValue::SetValues(const std::u16string& fnm, const std::u16string& v) {
  if (TJsonObject* o = JsonObject()) {
    o->SetValues(fnm, v);
  }
}

std::u16string TJsonValue::GetValuesDecoded(const std::u16string& fnm) const {
  const TJsonObject* o = JsonObject();
  return o != nullptr ? o->GetValuesDecoded(fnm) : std::u16string();
}

void TJsonValue::SetValuesDecoded(const std::u16string& fnm, const std::u16string& v) {
  if (TJsonObject* o = JsonObject()) {
    o->SetValuesDecoded(fnm, v);
  }
}

void TJsonValue::ExtractM2DI(TM2DI& m) const {
  if (const TJSonArray* a = JsonArray()) {
    a->ExtractM2DI(m);
  }
}

void TJsonValue::ExtractM2DD(TM2DD& m) const {
  if (const TJSonArray* a = JsonArray()) {
    a->ExtractM2DD(m);
  }
}

// Line breaks are normalised to CR LF after every line, so positions in error messages count
// the text as the writer lays it out, whatever line breaks the file had.
void TJsonValue::LoadFromFile(const std::u16string& fnm) {
  if (!FileExists(fnm)) {
    throw EFileError(u"File does not exist: '" + fnm + u"'");
  }
  Clear();
  LoadFromBytes(ReadFileBytes(fnm));
}

void TJsonValue::LoadFromBytes(const std::string& bytes) {
  const bool bom = bytes.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0;
  std::u16string text;
  for (const std::u16string& line :
       SplitLines(Utf8ToUtf16(std::string_view(bytes).substr(bom ? kUtf8Bom.size() : 0)))) {
    text += line;
    text += u"\r\n";
  }
  SetAsString(text);
}

void TJsonValue::SaveToFile(const std::u16string& fnm) {
  std::string bytes = kUtf8Bom;
  for (const std::u16string& line : SplitLines(AsString())) {
    bytes += Utf16ToUtf8(line);
    bytes += "\r\n";
  }
  WriteFileAtomic(fnm, bytes);
}
