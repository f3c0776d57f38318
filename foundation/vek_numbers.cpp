/*
 * Converts between 16-bit text and numbers without a locale: integer and floating-point parsing
 * that raises on bad input, and a formatter with 15 significant digits that writes fixed or E
 * notation.
 */
#include "vek_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "vek_error.h"
#include "vek_utils.h"

bool TryStrToInt(const std::u16string& s, int32_t& value) {
  size_t i = 0;
  const bool negative = !s.empty() && s[0] == u'-';
  if (negative) {
    i = 1;
  }
  if (i == s.size()) {
    return false;
  }
  int64_t magnitude = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < u'0' || s[i] > u'9') {
      return false;
    }
    magnitude = magnitude * 10 + (s[i] - u'0');
    // The magnitude may reach 2147483648 so that "-2147483648" passes; checking after each digit
    // also keeps long inputs from overflowing.
    if (magnitude > int64_t{std::numeric_limits<int32_t>::max()} + 1) {
      return false;
    }
  }
  const int64_t v = negative ? -magnitude : magnitude;
  // Positive 2147483648 is rejected here.
  if (v > std::numeric_limits<int32_t>::max()) {
    return false;
  }
  value = static_cast<int32_t>(v);
  return true;
}

int32_t StrToInt(const std::u16string& s) {
  int32_t value = 0;
  if (!TryStrToInt(s, value)) {
    throw EVekError(u"'" + QuotedInput(s) + u"' is not a valid integer value");
  }
  return value;
}

double StrToFloat(const std::u16string& s) {
  const std::string text = Utf16ToUtf8(s);
  double value = 0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // Requiring '-' or a digit first rejects text that from_chars could otherwise take, such as
  // "inf" and "nan".
  const bool plainStart = !text.empty() && (text[0] == '-' || (text[0] >= '0' && text[0] <= '9'));
  const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
  // The end check rejects trailing text such as "1.5x".
  if (!plainStart || ec != std::errc() || end != last) {
    throw EVekError(u"'" + QuotedInput(s) + u"' is not a valid floating point value");
  }
  return value;
}

std::u16string FloatToStr(double value) {
  if (std::isnan(value)) {
    return u"NAN";
  }
  if (std::isinf(value)) {
    return value > 0 ? u"INF" : u"-INF";
  }
  if (value == 0) {
    return u"0";
  }
  // d.dddddddddddddde<exp>: the 15 significant digits and the decimal exponent.
  char buf[64];
  // Precision 14 after the point gives 15 significant digits: 1234.5 becomes
  // "1.23450000000000e+03".
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  std::string sci(buf, res.ptr);
  const size_t ePos = sci.find('e');
  const int exponent = std::atoi(sci.c_str() + ePos + 1);
  const bool negative = sci[0] == '-';
  std::string digits;
  for (size_t i = negative ? 1 : 0; i < ePos; ++i) {
    if (sci[i] != '.') {
      digits += sci[i];
    }
  }
  // Trailing zeros go, so 1234.5 keeps the digits "12345" with exponent 3.
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
  }
  std::string out = negative ? "-" : "";
  if (exponent < -4 || exponent >= 15) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) {
      out += "." + digits.substr(1);
    }
    out += "E" + std::to_string(exponent);
  } else if (exponent < 0) {
    // Exponent -3 with digits "15" gives "0.0015".
    out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else {
    // Exponent 3 puts four digits before the point: "12345" becomes "1234.5", and "12" becomes
    // "1200".
    const size_t intDigits = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= intDigits) {
      out += digits + std::string(intDigits - digits.size(), '0');
    } else {
      out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
    }
  }
  return Utf8ToUtf16(out);
}
