/*
 * Reads JSON without recursion. A stack of frames, one for each open object or array, is stepped
 * by Run until it is empty. StartValue reads a scalar at once, or attaches a new container to its
 * value and pushes a frame for it. The frame's closing then ends that value through FinishValue.
 * Positions are 1-based into FText. Each entry point clears what it was filling if anything
 * raises, and writes the end position back to `p` only on success.
 */
#include "vek_json_reader.h"

#include <string_view>

#include "vek_json_array.h"
#include "vek_json_exception.h"
#include "vek_json_object.h"
#include "vek_json_text.h"
#include "vek_json_types.h"
#include "vek_json_value.h"

TJsonReader::TJsonReader(const std::u16string& text, int p)
    : FText(text), FLength(static_cast<int>(text.size())), FPos(p) {}

void TJsonReader::ReadValue(TJsonValue& v, const std::u16string& text, int& p) {
  TJsonReader reader(text, p);
  try {
    reader.StartValue(&v);
    reader.Run();
  } catch (...) {
    // Everything read so far already hangs in v's tree, so clearing `v` frees it all.
    v.Clear();
    throw;
  }
  p = reader.FPos;
}

void TJsonReader::ReadObject(TJsonObject& o, const std::u16string& text, int& p) {
  TJsonReader reader(text, p);
  try {
    reader.OpenObject(&o, false);
    reader.Run();
  } catch (...) {
    o.Clear();
    throw;
  }
  p = reader.FPos;
}

void TJsonReader::ReadArray(TJSonArray& a, const std::u16string& text, int& p) {
  TJsonReader reader(text, p);
  try {
    reader.OpenArray(&a, false);
    reader.Run();
  } catch (...) {
    a.FList->ClearAll();
    throw;
  }
  p = reader.FPos;
}

void TJsonReader::Fail(const char16_t* prefix, int pos) const {
  throw EJsonException(AtPosition(prefix, pos), FText, pos);
}

bool TJsonReader::StartsWith(const char16_t* word) const {
  const std::u16string_view w(word);
  // FPos is 1-based, so the word is compared from index FPos - 1.
  return FText.compare(static_cast<size_t>(FPos) - 1, w.size(), w.data(), w.size()) == 0 &&
         FPos - 1 + static_cast<int>(w.size()) <= FLength;
}

// The depth is counted per value: the top value is 1, "[[]]" is 2 deep.
void TJsonReader::StartValue(TJsonValue* v) {
  // FDepth rises here and falls in FinishValue, so it counts only the values still open.
  if (++FDepth > MaxJsonDepth) {
    throw EJsonException(u"Json object too deeply nested", FText, FPos);
  }
  v->Clear();
  FPos = SkipWhite(FText, FPos);
  const char16_t c = JsonCharAt(FText, FPos);
  // White space running to the end leaves FPos at FLength + 1, which is reported as an illegal
  // character there.
  if (FPos > FLength) {
    Fail(u"Illegal character at position ", FPos);
  }
  if (StartsWith(u"null")) {
    v->FJsonType = js_null;
    FPos += 4;
  } else if (StartsWith(u"true")) {
    v->FJsonType = js_true;
    FPos += 4;
  } else if (StartsWith(u"false")) {
    v->FJsonType = js_false;
    FPos += 5;
  } else if (c == u'"') {
    v->FJsonType = js_string;
    // ScanString and ScanNumber leave FPos just past their token.
    v->FStr = ScanString(FText, FPos);
  } else if (c == u'-' || (c >= u'0' && c <= u'9')) {
    v->FJsonType = js_number;
    v->FStr = ScanNumber(FText, FPos);
  } else if (c == u'{') {
    v->FJsonType = js_object;
    // The object is attached to `v` before it is filled, so a failure part-way leaves it in the
    // tree that the entry point clears.
    auto* o = new TJsonObject;
    v->FData = o;
    OpenObject(o, true);
    return;  // the value ends when its object closes
  } else if (c == u'[') {
    v->FJsonType = js_array;
    auto* a = new TJSonArray;
    v->FData = a;
    OpenArray(a, true);
    return;
  } else {
    Fail(u"Illegal character at position ", FPos);
  }
  FinishValue();
}

void TJsonReader::FinishValue() {
  FPos = SkipWhite(FText, FPos);
  --FDepth;
}

void TJsonReader::OpenArray(TJSonArray* a, bool ofValue) {
  // Not on '[': no frame is pushed, so Run does nothing and `p` comes back unchanged.
  if (JsonCharAt(FText, FPos) != u'[') {
    return;
  }
  FPos = SkipWhite(FText, FPos + 1);
  FStack.push_back(TFrame{nullptr, a, ofValue, false});
}

void TJsonReader::OpenObject(TJsonObject* o, bool ofValue) {
  // Any text before the first unquoted '{' is passed over.
  FPos = FindUnquoted(FText, FPos, u"{");
  if (JsonCharAt(FText, FPos) != u'{') {
    return;
  }
  const int q = SkipWhite(FText, FPos + 1);
  const char16_t c = JsonCharAt(FText, q);
  // An object must start with a name or close at once. For example, "{1:2}" fails here, at the
  // '1'.
  if (c != u'"' && c != u'}') {
    Fail(u"Missing string element in string:value pair at position ", q);
  }
  FPos = q;
  FStack.push_back(TFrame{o, nullptr, ofValue, false});
}

void TJsonReader::Run() {
  while (!FStack.empty()) {
    if (FStack.back().Arr != nullptr) {
      StepArray();
    } else {
      StepObject();
    }
  }
}

void TJsonReader::CloseFrame() {
  // OfValue is read before pop_back, which destroys the frame.
  const bool ofValue = FStack.back().OfValue;
  if (FStack.back().Obj != nullptr) {
    FStack.back().Obj->Compact();
  }
  FStack.pop_back();
  // Only frames opened by StartValue end a value. The top frame, opened by ReadObject or
  // ReadArray, has no depth to undo.
  if (ofValue) {
    FinishValue();
  }
}

void TJsonReader::StepArray() {
  TFrame& f = FStack.back();
  // Without AfterItem the frame expects an element or ']'. With AfterItem the element just ended,
  // and the frame expects ',' or ']'.
  if (!f.AfterItem) {
    if (FPos <= FLength && JsonCharAt(FText, FPos) != u']') {
      auto* element = new TJsonValue;
      // The element is added before it is read, so a failure inside it leaves it in the array to
      // be freed.
      f.Arr->Add(element);
      f.AfterItem = true;
      StartValue(element);  // may open a frame: `f` is not used after this
      return;
    }
    if (FPos > FLength) {
      Fail(u"Missing ] at position ", FPos);
    }
    ++FPos;
    CloseFrame();
    return;
  }
  f.AfterItem = false;
  const char16_t c = JsonCharAt(FText, FPos);
  if (FPos > FLength || (c != u',' && c != u']')) {
    Fail(u"Missing , or ] at position ", FPos);
  }
  // After ']' nothing is consumed here. AfterItem is now false, so the next step finds the ']' and
  // closes the frame.
  if (c == u',') {
    FPos = SkipWhite(FText, FPos + 1);
    // For example, "[1,]" fails here, at the ']'.
    if (FPos > FLength || JsonCharAt(FText, FPos) == u']') {
      Fail(u"Unexpected end after , in array at position ", FPos);
    }
  }
}

void TJsonReader::StepObject() {
  TFrame& f = FStack.back();
  if (!f.AfterItem) {
    if (FPos > FLength) {
      Fail(u"Missing } at position ", FPos);
    }
    if (JsonCharAt(FText, FPos) == u'}') {
      ++FPos;
      CloseFrame();
      return;
    }
    const int q = FPos;
    // The name is everything up to the next unquoted ':', trimmed and decoded.
    const int colon = FindUnquoted(FText, q, u":");
    if (colon > FLength) {
      Fail(u"Missing : in string:value pair at position ", q);
    }
    std::u16string name;
    try {
      name = JsonDecode(TrimText(std::u16string_view(FText).substr(
          static_cast<size_t>(q) - 1, static_cast<size_t>(colon - q))));
    } catch (const EJsonException& err) {
      // The decoder's position counts within the name's slice. Adding q moves it into the whole
      // text.
      throw EJsonException(err.Message(), FText, err.errpos() + q);
    }
    FPos = SkipWhite(FText, colon + 1);
    auto* member = new TJsonValue;
    f.Obj->AddMember(name, member);
    f.AfterItem = true;
    StartValue(member);  // may open a frame: `f` is not used after this
    return;
  }
  f.AfterItem = false;
  int q = SkipWhite(FText, FPos);
  if (JsonCharAt(FText, q) == u',') {
    q = SkipWhite(FText, q + 1);
    // A ',' must be followed by a name, so '{"a":1,}' fails here as a trailing comma.
    if (JsonCharAt(FText, q) != u'"') {
      Fail(u"Trailing , at position ", q);
    }
  } else if (JsonCharAt(FText, q) != u'}') {
    Fail(u"Missing } at position ", q);
  }
  // FPos is left on the '}' or on the next name's quote, for the next step to handle.
  FPos = q;
}
