// Small value types shared by the model and the presentation: cell positions, pixel
// rectangles, colours and the per-cell string arrays used for masks and split answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// A colour laid out $00BBGGRR (red in the low byte).
using TColor = uint32_t;

// One string per cell: a mask of a slot (an empty element is a free position) or a split answer.
using TLongStringArray = std::vector<std::u16string>;
