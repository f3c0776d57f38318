// The elements of a JSON array, in order, owned through a TVekList.
#pragma once

#include <string>

#include "vek_json_types.h"
#include "vek_obj.h"

class TJsonValue;

class TJSonArray : public TVekObj {
 public:
  TJSonArray();
  // The elements read from `v` at `i` (from its "["); raises EJsonException.
  TJSonArray(const std::u16string& v, int& i);
  // One array of numbers per row.
  explicit TJSonArray(const TM2DI& m);
  explicit TJSonArray(const TM2DD& m);
  ~TJSonArray() override;  // frees every element
  TVekClassRef ClassType() const override;
  TJSonArray(const TJSonArray&) = delete;
  TJSonArray& operator=(const TJSonArray&) = delete;

  int Count() const;
  TJsonValue* GetJsonValues(int index) const;  // null outside 0..Count-1
  // In range: replaces (and frees) the element; a negative index inserts in front, an index
  // past the end appends. The array always takes `v`.
  bool SetJsonValues(int index, TJsonValue* v);
  void Add(TJsonValue* v);
  int CheckIndex(int ix) const;  // ix in range, else Count

  // Sets the entries of `m` (already shaped) from the numbers at the same places; missing,
  // non-array or empty elements leave an entry unchanged. Raises on a text that does not convert.
  void ExtractM2DI(TM2DI& m) const;
  void ExtractM2DD(TM2DD& m) const;
  void ExtractM2DR(TM2DR& m) const { ExtractM2DD(m); }

  std::u16string AsString() const;  // begins with "["
  void ParseText(const std::u16string& text, int& p);
  std::u16string BuildText(const std::u16string& P) const;

 private:
  friend class TJsonValue;   // detaches the element values when freeing a deep tree
  friend class TJsonReader;  // empties the array after a failed read

  TVekList* FList = nullptr;
};
