// A small random source of our own (SplitMix64), so that a seed gives the same numbers with
// every compiler and standard library: the standard distributions are not specified bit for bit.
#pragma once

#include <cstdint>

class TSeededRandom {
 public:
  explicit TSeededRandom(uint64_t seed) : FState(seed) {}

  uint64_t Next() {
    uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // A number from 0 to n - 1 (n >= 1).
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }

  // A number from 0 up to (not including) 1, from the top 53 bits.
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }

 private:
  uint64_t FState;
};
