/*
 * Keeps a name of up to 11 units in FUnits itself. A longer name is copied to a heap array, and
 * that array's pointer and length are copied as bytes into the same FUnits. FLength holds either
 * the inline count or kOnHeap, and View, the destructor and the moves all branch on it.
 */
#include "vek_json_name.h"

#include <algorithm>
#include <cstring>
#include <utility>

// 11 units (22 bytes) plus the 2-byte length. THeapName has to fit inside FUnits for the heap form
// to work.
static_assert(sizeof(TJsonName) == 24);

TJsonName::TJsonName(std::u16string_view name) {
  if (name.size() <= kInlineLength) {
    FLength = static_cast<uint16_t>(name.size());
    std::copy(name.begin(), name.end(), FUnits);
    return;
  }
  const THeapName heap{new char16_t[name.size()], name.size()};
  std::copy(name.begin(), name.end(), heap.Units);
  std::memcpy(FUnits, &heap, sizeof heap);
  FLength = kOnHeap;
}

TJsonName::~TJsonName() {
  if (FLength == kOnHeap) {
    delete[] Heap().Units;
  }
}

TJsonName::TJsonName(TJsonName&& other) noexcept : FLength(other.FLength) {
  std::memcpy(FUnits, other.FUnits, sizeof FUnits);
  // The moved-from name becomes an empty inline name, so its destructor never frees the array now
  // held here.
  other.FLength = 0;
}

TJsonName& TJsonName::operator=(TJsonName&& other) noexcept {
  // Swapping the length and every byte hands this name's old array to `other`, whose destructor
  // then frees it.
  std::swap(FLength, other.FLength);
  char16_t units[kInlineLength];
  std::memcpy(units, FUnits, sizeof units);
  std::memcpy(FUnits, other.FUnits, sizeof units);
  std::memcpy(other.FUnits, units, sizeof units);
  return *this;
}

TJsonName::THeapName TJsonName::Heap() const {
  THeapName heap;
  std::memcpy(&heap, FUnits, sizeof heap);
  return heap;
}

std::u16string_view TJsonName::View() const {
  if (FLength != kOnHeap) {
    return {FUnits, FLength};
  }
  const THeapName heap = Heap();
  return {heap.Units, heap.Length};
}
