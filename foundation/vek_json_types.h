// Shared types of the JSON tree: the kinds of value and the matrices that arrays convert from
// and to.
#pragma once

#include <cstdint>
#include <vector>

enum TJsonType : uint8_t {
  js_none = 0,  // holds nothing yet; written as "<Undefined>"
  js_object = 1,
  js_array = 2,
  js_string = 3,
  js_number = 4,
  js_true = 5,
  js_false = 6,
  js_null = 7,
};

// Rows of numbers; rows may differ in length.
using TM2DI = std::vector<std::vector<int32_t>>;
using TM2DD = std::vector<std::vector<double>>;
using TM2DR = TM2DD;  // the same 64-bit floating-point rows under their second name
// The index list of a path element ("Field[2,3]" gives 2, 3).
using TLongintList = std::vector<int32_t>;

// The reader refuses documents nested deeper than this many values.
constexpr int MaxJsonDepth = 2500;
