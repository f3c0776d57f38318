// The three roundings of the grid geometry. Every cell edge is rounded on its own, half to
// even, so that neighbouring edges never drift apart; pixel-to-cell mapping truncates.
#pragma once

#include <climits>
#include <cmath>

// The nearest integer, halves to even (2.5 → 2, 3.5 → 4).
inline int Round(double v) {
  const double f = std::floor(v);
  const double d = v - f;
  double r = f;
  if (d > 0.5 || (d == 0.5 && std::fmod(f, 2.0) != 0.0)) {
    r = f + 1;
  }
  return static_cast<int>(std::fmax(INT_MIN, std::fmin(INT_MAX, r)));
}

// The integer part, towards zero; saturates outside the int range.
inline int Trunc(double v) {
  return static_cast<int>(std::fmax(INT_MIN, std::fmin(INT_MAX, std::trunc(v))));
}
