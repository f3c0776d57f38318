// Number conversions with fixed, locale-independent settings (decimal point ".", no thousands
// separators), as documents are exchanged between machines.
#pragma once

#include <cstdint>
#include <string>

// An optional "-" and decimal digits within the 32-bit range; false for anything else.
bool TryStrToInt(const std::u16string& s, int32_t& value);
// As TryStrToInt; raises EVekError "'<s>' is not a valid integer value" otherwise.
int32_t StrToInt(const std::u16string& s);
// A decimal floating-point number ("-1.5", "2e-3"); raises EVekError
// "'<s>' is not a valid floating point value" otherwise.
double StrToFloat(const std::u16string& s);
// The general format with 15 significant digits: fixed for decimal exponents -4 to 14, else
// scientific with "E" and no "+" ("1E20", "1.5E-7"), which reads back as a JSON number.
std::u16string FloatToStr(double value);
