/*
 * Takes a path element such as "Field[2,3]" apart into its trimmed name and its integer indices.
 * Each index is read with the JSON number scanner. "[2][3]" and "[2,3]" both give 2 then 3,
 * because a ']' is stepped over and a ',' is left to open the next index.
 */
#include "vek_json_path.h"

#include "vek_json_text.h"
#include "vek_numbers.h"

namespace {

// One index at p (on "[" or ","); false ends the list.
bool ParseIndex(const std::u16string& element, int& p, TLongintList& indices) {
  const char16_t opener = JsonCharAt(element, p);
  if (opener != u'[' && opener != u',') {
    return false;
  }
  ++p;
  int32_t index = 0;
  if (!TryStrToInt(ScanNumber(element, p), index)) {
    return false;
  }
  const char16_t closer = JsonCharAt(element, p);
  if (closer != u']' && closer != u',') {
    return false;
  }
  // A ',' stays in place, so the next call sees it as its opener.
  if (closer == u']') {
    ++p;
  }
  indices.push_back(index);
  return true;
}

}  // namespace

void SplitIndexedName(const std::u16string& element, std::u16string& name, TLongintList& indices) {
  indices.clear();
  const size_t bracket = element.find(u'[');
  if (bracket == std::u16string::npos) {
    name = TrimText(element);
    return;
  }
  name = TrimText(std::u16string_view(element).substr(0, bracket));
  // Positions are 1-based, so bracket + 1 is the position of the '[' itself.
  int p = static_cast<int>(bracket) + 1;
  while (ParseIndex(element, p, indices)) {
  }
}
