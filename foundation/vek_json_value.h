// A JSON document held as a tree: a TJsonValue of any kind owns its object (TJsonObject) or
// array (TJSonArray), which own their member and element values. Values are addressed by
// member paths such as "Rect.Left", "Crosswords[0]" or "Field[2,3]".
//
// Ownership: a value handed to a setter belongs to the receiving tree when the setter returns
// true; otherwise it stays with the caller. Whoever creates the root frees it, and the whole
// tree goes with it. Trees may be deep (a document nests up to MaxJsonDepth values), so freeing
// walks the tree with a work list instead of recursing.
#pragma once

#include <string>

#include "vek_json_types.h"
#include "vek_obj.h"

class TJsonObject;
class TJSonArray;

class TJsonValue : public TVekObj {
 public:
  explicit TJsonValue(TJsonType jstype = js_none);
  // The value read from `v` at the 1-based position `i`; `i` ends after the value and the white
  // space behind it. Raises EJsonException.
  TJsonValue(const std::u16string& v, int& i);
  explicit TJsonValue(const TM2DI& m);
  explicit TJsonValue(const TM2DD& m);
  ~TJsonValue() override;
  TVekClassRef ClassType() const override;
  TJsonValue(const TJsonValue&) = delete;
  TJsonValue& operator=(const TJsonValue&) = delete;

  TJsonType JSonType() const { return FJsonType; }
  void SetJSonType(TJsonType t) { FJsonType = t; }  // changes only the kind
  // For a string its characters, for a number its text as read; empty otherwise.
  const std::u16string& Str() const { return FStr; }

  // The value's text in the writer's layout.
  std::u16string AsString() const;
  // Reads `s` as exactly one value (white space around it allowed). On an error the value holds
  // no content and the EJsonException is raised.
  void SetAsString(const std::u16string& s);

  TJsonObject* JsonObject() const;  // the object of a js_object value, else null
  TJSonArray* JsonArray() const;    // the array of a js_array value, else null

  // Releases the content; the kind stays.
  void Clear();

  // The member or element at `index`, or null. Raises EVekError "JsonValue does not support
  // JsonValues property" for a value that is neither object nor array.
  TJsonValue* GetJsonValues(int index) const;
  // Whether the tree took `v` over; if not, the caller still owns it.
  [[nodiscard]] bool SetJsonValues(int index, TJsonValue* v);

  // The path accessors of the object of a js_object value; nothing for other values.
  TJsonValue* GetJsonValuesByName(const std::u16string& fnm) const;
  [[nodiscard]] bool SetJsonValuesByName(const std::u16string& fnm, TJsonValue* v);
  std::u16string GetValues(const std::u16string& fnm) const;
  void SetValues(const std::u16string& fnm, const std::u16string& v);
  std::u16string GetValuesDecoded(const std::u16string& fnm) const;
  void SetValuesDecoded(const std::u16string& fnm, const std::u16string& v);

  // The same accessors for a value that may be null (a lookup that found nothing).
  static TJsonObject* JsonObject(const TJsonValue* v) { return v ? v->JsonObject() : nullptr; }
  static TJSonArray* JsonArray(const TJsonValue* v) { return v ? v->JsonArray() : nullptr; }
  static TJsonValue* GetJsonValuesByName(const TJsonValue* v, const std::u16string& fnm) {
    return v ? v->GetJsonValuesByName(fnm) : nullptr;
  }
  static std::u16string GetValues(const TJsonValue* v, const std::u16string& fnm) {
    return v ? v->GetValues(fnm) : std::u16string();
  }
  static std::u16string GetValuesDecoded(const TJsonValue* v, const std::u16string& fnm) {
    return v ? v->GetValuesDecoded(fnm) : std::u16string();
  }

  // Fill a matrix of the wanted shape from a js_array value; nothing for other values.
  void ExtractM2DI(TM2DI& m) const;
  void ExtractM2DD(TM2DD& m) const;
  void ExtractM2DR(TM2DR& m) const { ExtractM2DD(m); }

  // The file form: UTF-8 with a byte-order mark, every line ended by CR LF. Loading raises
  // "File does not exist: '<fnm>'" (and changes nothing) when there is no such file.
  void LoadFromFile(const std::u16string& fnm) override;
  void SaveToFile(const std::u16string& fnm) override;
  // The bytes SaveToFile writes, for a caller that saves them with other files as one.
  std::string FileBytes() const;
  // Reads the bytes of a file in the file form (what LoadFromFile does once the file is read):
  // a leading byte-order mark is skipped and every line ends with CR LF.
  void LoadFromBytes(const std::string& bytes);

  // Reads one value at `p` (the reader); `p` ends after it and the white space behind it.
  void ParseText(const std::u16string& text, int& p);
  // `P` followed by the value's text, every nested line prefixed with `P`.
  std::u16string BuildText(const std::u16string& P) const;

 private:
  friend class TJsonReader;

  TJsonType FJsonType = js_none;
  std::u16string FStr;
  TVekObj* FData = nullptr;  // the owned TJsonObject or TJSonArray
};
