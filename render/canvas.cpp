/*
 * Integer scaling for the canvas's point and pixel conversions, done in 64 bits so a × b cannot
 * overflow.
 */
#include "canvas.h"

#include <cstdint>
#include <cstdlib>

int MulDivRound(int a, int b, int c) {
  const int64_t n = static_cast<int64_t>(a) * b;
  const int64_t an = std::llabs(n);
  const int64_t ac = std::llabs(static_cast<int64_t>(c));
  const int64_t q = (2 * an + ac) / (2 * ac);  // |n / c| rounded, halves up
  // The sign is applied after rounding the magnitude, so halves go away from zero: 7 × 1 / 2 gives
  // q = (14 + 2) / 4 = 4, and −7 × 1 / 2 gives −4.
  return static_cast<int>((n < 0) != (c < 0) ? -q : q);
}
