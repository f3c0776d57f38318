/*
 * An open-addressing map. Insert grows the entry array before probing, Slot probes linearly from
 * the hash's low bits until it meets the key or an empty entry, and Grow moves entries by their
 * stored hash. Key texts are only appended to FKeys until Clear, so the offsets in entries stay
 * valid through growth.
 */
#include "vek_text_map.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

constexpr size_t kSmallest = 16;

}  // namespace

// Four characters (one 64-bit word) at a time, each step a multiply and a shift, and the
// result mixed at the end (MurmurHash3's finaliser) so that the low bits, which pick the entry,
// depend on every character.
uint32_t TVekTextMap::HashOf(std::u16string_view key) {
  constexpr uint64_t kMultiplier = 0xff51afd7ed558ccdULL;
  // Seeding with the length makes "a" and "a" followed by a zero character hash apart, though
  // their packed characters are equal.
  uint64_t h = 0x9e3779b97f4a7c15ULL ^ key.size();
  size_t i = 0;
  for (; i + 4 <= key.size(); i += 4) {
    uint64_t word;
    std::memcpy(&word, key.data() + i, sizeof word);
    h = (h ^ word) * kMultiplier;
    h ^= h >> 32;
  }
  uint64_t rest = 0;
  for (int shift = 0; i < key.size(); ++i, shift += 16) {
    rest |= static_cast<uint64_t>(key[i]) << shift;
  }
  h = (h ^ rest) * kMultiplier;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return static_cast<uint32_t>(h);
}

size_t TVekTextMap::Slot(std::u16string_view key, uint32_t hash) const {
  const size_t mask = FEntries.size() - 1;
  // The loop always ends because the array is at most half full, so an empty entry lies ahead.
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const TEntry& entry = FEntries[i];
    if (entry.Length == kEmpty ||
        (entry.Hash == hash && entry.Length == key.size() &&
         std::memcmp(FKeys.data() + entry.Key, key.data(), key.size() * sizeof(char16_t)) == 0)) {
      return i;
    }
  }
}

const TVekTextMap::TValue* TVekTextMap::Find(std::u16string_view key) const {
  // This also guards a map that never grew: with no entries, the size minus one would give a mask
  // of SIZE_MAX and index past the end.
  if (FCount == 0) {
    return nullptr;
  }
  const TEntry& entry = FEntries[Slot(key, HashOf(key))];
  return entry.Length == kEmpty ? nullptr : &entry.Value;
}

TVekTextMap::TValue* TVekTextMap::Find(std::u16string_view key) {
  return const_cast<TValue*>(static_cast<const TVekTextMap*>(this)->Find(key));
}

TVekTextMap::TValue& TVekTextMap::Insert(std::u16string_view key, TValue value, bool* added) {
  // Keeps the array at most half full. With 16 entries and 8 keys, (8 + 1) * 2 = 18 > 16, so the
  // ninth key first doubles it to 32. An empty map grows to 16.
  if ((FCount + 1) * 2 > FEntries.size()) {
    Grow(std::max(kSmallest, FEntries.size() * 2));
  }
  const uint32_t hash = HashOf(key);
  TEntry& entry = FEntries[Slot(key, hash)];
  const bool isNew = entry.Length == kEmpty;
  // An existing key keeps its stored value, and the passed value is ignored.
  if (isNew) {
    if (FKeys.size() + key.size() > UINT32_MAX) {
      throw std::length_error("text map keys beyond 4 G characters");
    }
    entry = {static_cast<uint32_t>(FKeys.size()), static_cast<uint32_t>(key.size()), hash, value};
    FKeys.append(key);
    ++FCount;
  }
  if (added != nullptr) {
    *added = isNew;
  }
  return entry.Value;
}

// Keeps the room of the keys and entries for the next filling.
void TVekTextMap::Clear() {
  FKeys.clear();
  std::fill(FEntries.begin(), FEntries.end(), TEntry{});
  FCount = 0;
}

void TVekTextMap::Reserve(size_t count) {
  size_t entries = kSmallest;
  // For 20 keys the size goes 16, 32, then 64, the first size of at least 40.
  while (entries < count * 2) {
    entries *= 2;
  }
  if (entries > FEntries.size()) {
    Grow(entries);
  }
}

void TVekTextMap::Grow(size_t entries) {
  std::vector<TEntry> old(entries);
  old.swap(FEntries);
  const size_t mask = entries - 1;
  for (const TEntry& entry : old) {
    if (entry.Length == kEmpty) {
      continue;
    }
    size_t i = entry.Hash & mask;
    while (FEntries[i].Length != kEmpty) {
      i = (i + 1) & mask;
    }
    FEntries[i] = entry;
  }
}
