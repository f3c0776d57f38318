/*
 * Keeps a JSON array's elements, in order, in a TVekList that the array owns. Reading is handed to
 * TJsonReader::ReadArray, and building text is handed to JsonInlineText. The matrix constructors
 * do not build elements directly. They write the matrix as JSON text and read it back through the
 * same reader, so each entry becomes an ordinary number value. Extraction works the other way: it
 * walks the rows and columns of a matrix that already has its shape and copies in only the
 * elements found at those places.
 */
#include "vek_json_array.h"

#include "vek_json_reader.h"
#include "vek_json_value.h"
#include "vek_json_writer.h"
#include "vek_numbers.h"
#include "vek_utils.h"

TVekClassRef TJSonArray::ClassType() const {
  return VekClassOf<TJSonArray>(u"TJSonArray");
}

namespace {

// "[[1,2],[]]": the matrix as JSON text, each row an array. Appended in place, so the time is
// linear in the text.
template <typename Row, typename Format>
std::u16string MatrixText(const std::vector<Row>& m, Format format) {
  std::u16string text = u"[";
  for (size_t r = 0; r < m.size(); ++r) {
    text += r == 0 ? u"[" : u",[";
    std::u16string numbers;
    for (const auto& x : m[r]) {
      const std::u16string number = format(x);
      // A formatted number that comes out empty adds no comma, so no empty slot is left between
      // commas.
      if (!numbers.empty() && !number.empty()) {
        numbers += u",";
      }
      numbers += number;
    }
    text += numbers + u"]";
  }
  return text + u"]";
}

template <typename Row, typename Convert>
void ExtractMatrix(const TJSonArray& a, std::vector<Row>& m, Convert convert) {
  // Only as many rows and columns as `m` already has are read. Extra JSON elements are ignored,
  // and missing ones leave their entries as they were.
  for (size_t r = 0; r < m.size(); ++r) {
    const TJsonValue* rowValue = a.GetJsonValues(static_cast<int>(r));
    const TJSonArray* row = TJsonValue::JsonArray(rowValue);
    if (row == nullptr) {
      continue;
    }
    for (size_t c = 0; c < m[r].size(); ++c) {
      const TJsonValue* x = row->GetJsonValues(static_cast<int>(c));
      if (x != nullptr && !x->Str().empty()) {
        m[r][c] = convert(x->Str());
      }
    }
  }
}

}  // namespace

TJSonArray::TJSonArray() : FList(new TVekList) {}

// The delegating constructors leave a constructed object behind them: should reading raise,
// the destructor frees the list (the reader has already freed the elements).
TJSonArray::TJSonArray(const std::u16string& v, int& i) : TJSonArray() {
  ParseText(v, i);
}

TJSonArray::TJSonArray(const TM2DI& m) : TJSonArray() {
  // For example, {{1,2},{3}} becomes "[[1,2],[3]]". It is then read from position 1, the outer '['
  // (reader positions are 1-based).
  const std::u16string text = MatrixText(m, [](int32_t x) { return IntToStr(x); });
  int p = 1;
  ParseText(text, p);
}

TJSonArray::TJSonArray(const TM2DD& m) : TJSonArray() {
  const std::u16string text = MatrixText(m, [](double x) { return FloatToStr(x); });
  int p = 1;
  ParseText(text, p);
}

TJSonArray::~TJSonArray() {
  if (FList != nullptr) {
    FList->FreeAll();
  }
}

int TJSonArray::Count() const {
  return FList != nullptr ? FList->Count() : 0;
}

TJsonValue* TJSonArray::GetJsonValues(int index) const {
  if (index < 0 || index >= Count()) {
    return nullptr;
  }
  return static_cast<TJsonValue*>(FList->Get(index));
}

// Comparing old with v keeps a second store of the same pointer from freeing the value that stays
// in the list.
bool TJSonArray::SetJsonValues(int index, TJsonValue* v) {
  if (index >= 0 && index < Count()) {
    TObject* old = FList->Get(index);
    if (old != v) {
      FList->Put(index, v);
      delete old;
    }
  } else if (index < 0) {
    // Any negative index inserts in front, not only -1.
    FList->Insert(0, v);
  } else {
    FList->Add(v);
  }
  return true;
}

void TJSonArray::Add(TJsonValue* v) {
  FList->Add(v);
}

// SetJsonValuesByName passes its inner indices through this, so an index out of range appends
// instead of inserting in front.
int TJSonArray::CheckIndex(int ix) const {
  return ix >= 0 && ix < Count() ? ix : Count();
}

void TJSonArray::ExtractM2DI(TM2DI& m) const {
  ExtractMatrix(*this, m, StrToInt);
}

void TJSonArray::ExtractM2DD(TM2DD& m) const {
  ExtractMatrix(*this, m, StrToFloat);
}

std::u16string TJSonArray::AsString() const {
  return BuildText(u"");
}

void TJSonArray::ParseText(const std::u16string& text, int& p) {
  TJsonReader::ReadArray(*this, text, p);
}

std::u16string TJSonArray::BuildText(const std::u16string& P) const {
  return P + JsonInlineText(nullptr, nullptr, this, P);
}
