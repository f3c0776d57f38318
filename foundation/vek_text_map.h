// A map from texts to 32-bit numbers, made for the hundred thousand answers of a word list: the
// keys lie one after the other in one buffer and the entries in one array (open addressing), so
// filling it allocates only when it grows, never per entry, copying it is two block copies, and
// a lookup reads one or two neighbouring entries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TVekTextMap {
 public:
  using TValue = int32_t;

  // The value of `key`, or null. The pointer stays good until the next Insert or Clear.
  const TValue* Find(std::u16string_view key) const;
  TValue* Find(std::u16string_view key);
  // The value of `key`, entered with `value` first when the key is new (then `*added` is true).
  TValue& Insert(std::u16string_view key, TValue value, bool* added = nullptr);

  size_t Count() const { return FCount; }
  // Empties the map and keeps its room.
  void Clear();
  // Room for `count` keys without growing.
  void Reserve(size_t count);

  // Calls visit(key, value) for every entry, in no particular order.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const TEntry& entry : FEntries) {
      if (entry.Length != kEmpty) {
        visit(std::u16string_view(FKeys).substr(entry.Key, entry.Length), entry.Value);
      }
    }
  }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;

  struct TEntry {
    uint32_t Key = 0;  // offset into FKeys
    uint32_t Length = kEmpty;
    uint32_t Hash = 0;
    TValue Value = 0;
  };

  static uint32_t HashOf(std::u16string_view key);
  // The entry of `key`, or the empty entry where it would go.
  size_t Slot(std::u16string_view key, uint32_t hash) const;
  void Grow(size_t entries);

  std::u16string FKeys;
  std::vector<TEntry> FEntries;  // a power of two long, at most half full
  size_t FCount = 0;
};
