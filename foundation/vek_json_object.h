// The members of a JSON object in document order. Names are matched exactly (case-sensitive);
// equal names may repeat, and lookups find the first.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "vek_json_name.h"
#include "vek_json_types.h"
#include "vek_obj.h"

class TJsonValue;

class TJsonObject : public TVekObj {
 public:
  TJsonObject() = default;
  // The members read from `v` at `i` (from its "{"); raises EJsonException.
  TJsonObject(const std::u16string& v, int& i);
  ~TJsonObject() override;
  TVekClassRef ClassType() const override;
  TJsonObject(const TJsonObject&) = delete;
  TJsonObject& operator=(const TJsonObject&) = delete;

  void Clear();  // frees every member value
  int Count() const { return static_cast<int>(FStringList.size()); }

  std::u16string GetFields(int index) const;        // the member name, or empty
  int GetMembers(const std::u16string& mnm) const;  // index of the first such member, or -1
  TJsonValue* GetJsonValues(int index) const;
  // Replaces the value of member `index`; outside the range nothing happens and `v` is not taken.
  bool SetJsonValues(int index, TJsonValue* v);
  // Appends a member; the object takes `v`.
  void AddMember(const std::u16string& name, TJsonValue* v);
  // Gives back the room kept for more members (the reader, once an object is complete).
  void Compact() { FStringList.shrink_to_fit(); }

  // The value at the member path, or null.
  TJsonValue* GetJsonValuesByName(const std::u16string& fnm) const;
  // Stores `v` at the member path, creating the objects and arrays on the way; the tree takes
  // `v` (returns true). Raises for an empty path or a malformed index, and then keeps nothing.
  bool SetJsonValuesByName(const std::u16string& fnm, TJsonValue* v);
  // The JSON text of the value at the path, or empty.
  std::u16string GetValues(const std::u16string& fnm) const;
  // Stores the value read from the JSON text `v`; raises the reader's error and stores nothing.
  void SetValues(const std::u16string& fnm, const std::u16string& v);
  // The characters of a string value at the path (other values: their text).
  std::u16string GetValuesDecoded(const std::u16string& fnm) const;
  // Stores a string value holding exactly `v`.
  void SetValuesDecoded(const std::u16string& fnm, const std::u16string& v);

  std::u16string AsString() const;  // begins with CR LF
  void ParseText(const std::u16string& text, int& p);
  std::u16string BuildText(const std::u16string& P) const;

 private:
  friend class TJsonValue;  // detaches the member values when freeing a deep tree

  std::vector<std::pair<TJsonName, TJsonValue*>> FStringList;
};
