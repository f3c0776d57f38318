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

// Ends every line of `text` with CR LF: CR LF, a lone CR and a lone LF each end a line, and a
// last line without an end gets one. Done in place, from the back, so a large text is held
// once; a text whose lines all end with CR LF already (as written by SaveToFile) is not moved.
void EndLinesWithCrLf(std::u16string& text) {
  const size_t length = text.size();
  size_t added = 0;
  for (size_t i = 0; i < length; ++i) {
    if (text[i] == u'\r' && i + 1 < length && text[i + 1] == u'\n') {
      ++i;
    } else if (text[i] == u'\r' || text[i] == u'\n') {
      ++added;
    }
  }
  const bool unended = length > 0 && text.back() != u'\r' && text.back() != u'\n';
  added += unended ? 2 : 0;
  if (added == 0) {
    return;
  }
  text.resize(length + added);
  size_t to = text.size();
  if (unended) {
    text[--to] = u'\n';
    text[--to] = u'\r';
  }
  for (size_t from = length; from > 0;) {
    const char16_t c = text[--from];
    if (c == u'\r' || c == u'\n') {
      if (c == u'\n' && from > 0 && text[from - 1] == u'\r') {
        --from;
      }
      text[--to] = u'\n';
      text[--to] = u'\r';
    } else {
      text[--to] = c;
    }
  }
}

bool StartsWithBom(std::string_view bytes) {
  return bytes.compare(0, kUtf8Bom.size(), kUtf8Bom) == 0;
}

// The decoded text of a file in the file form (the byte-order mark left out).
std::u16string DecodeFileBytes(std::string_view bytes) {
  return Utf8ToUtf16(bytes.substr(StartsWithBom(bytes) ? kUtf8Bom.size() : 0));
}

// Decodes a file as it is read, so its bytes are never all held beside its text. What has come
// in is decoded up to its last ASCII byte: a sequence the decoder reads never runs across an
// ASCII byte (it is no continuation byte), so the text is the one decoding the whole file at
// once gives. The bytes after it wait for the next piece.
class TFileTextDecoder {
 public:
  explicit TFileTextDecoder(std::u16string& text) : FText(text) {}

  void Take(std::string_view piece) {
    const size_t before = FPending.size();
    FPending.append(piece);
    if (!FBomChecked && FPending.size() < kUtf8Bom.size()) {
      return;
    }
    for (size_t end = FPending.size(); end > before; --end) {
      if (static_cast<unsigned char>(FPending[end - 1]) < 0x80) {
        DecodePending(end);
        return;
      }
    }
  }
  void Finish() { DecodePending(FPending.size()); }

 private:
  void DecodePending(size_t end) {
    size_t start = 0;
    if (!FBomChecked) {
      FBomChecked = true;
      start = StartsWithBom(FPending) ? kUtf8Bom.size() : 0;
    }
    FText += Utf8ToUtf16(std::string_view(FPending).substr(start, end - start));
    FPending.erase(0, end);
  }

  std::u16string& FText;
  std::string FPending;
  bool FBomChecked = false;
};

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
    throw EFileError(u"File does not exist: '" + QuotedPath(fnm) + u"'");
  }
  Clear();
  std::u16string text;
  TFileTextDecoder decoder(text);
  ReadFilePieces(
      // Room for the line end added to a last line without one, so no second copy is made.
      fnm, [&text](size_t size) { text.reserve(size + 2); },
      [&decoder](std::string_view piece) { decoder.Take(piece); });
  decoder.Finish();
  EndLinesWithCrLf(text);
  SetAsString(text);
}

void TJsonValue::LoadFromBytes(const std::string& bytes) {
  std::u16string text = DecodeFileBytes(bytes);
  EndLinesWithCrLf(text);
  SetAsString(text);
}

std::string TJsonValue::FileBytes() const {
  std::u16string text = AsString();
  EndLinesWithCrLf(text);
  return kUtf8Bom + Utf16ToUtf8(text);
}

void TJsonValue::SaveToFile(const std::u16string& fnm) {
  WriteFileAtomic(fnm, FileBytes());
}
