// The name of a JSON object's member. A document repeats a few short names once per object, so
// a name of up to kInlineLength characters is held in place and only a longer one takes memory
// of its own: beside its value's pointer a name takes 24 bytes and, mostly, no allocation.
#pragma once

#include <cstdint>
#include <string_view>

class TJsonName {
 public:
  static constexpr uint16_t kInlineLength = 11;

  explicit TJsonName(std::u16string_view name);
  ~TJsonName();
  TJsonName(TJsonName&& other) noexcept;
  TJsonName& operator=(TJsonName&& other) noexcept;
  TJsonName(const TJsonName&) = delete;
  TJsonName& operator=(const TJsonName&) = delete;

  std::u16string_view View() const;

 private:
  // A longer name: FUnits holds the address of its characters and their count (copied in and
  // out as bytes, so the name needs no alignment beyond its characters').
  static constexpr uint16_t kOnHeap = 0xFFFF;
  struct THeapName {
    char16_t* Units;
    size_t Length;
  };
  THeapName Heap() const;

  char16_t FUnits[kInlineLength];
  uint16_t FLength;  // or kOnHeap
};
