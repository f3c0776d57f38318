// Conversions between 16-bit text and the byte encodings of files: UTF-8 and Windows-1252.
#include "vek_utils.h"

#include <cstring>

namespace {

// The characters of Windows-1252 at 0x80..0x9F; 0 marks the five undefined bytes, which map to
// the C1 control of the same value so that reading and writing lose nothing.
const char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Text is mostly ASCII: eight bytes are tested at once and, when none has its top bit, copied
// as they are.
constexpr size_t kAsciiBlock = 8;

bool IsAsciiBlock(const char* p) {
  uint64_t block;
  std::memcpy(&block, p, sizeof block);
  return (block & 0x8080808080808080ULL) == 0;
}

// Length of the well-formed UTF-8 sequence at s[i], or 0 when it is not one.
size_t Utf8SequenceLength(std::string_view s, size_t i, char32_t* codePoint) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    *codePoint = b0;
    return 1;
  }
  size_t len;
  char32_t cp;
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > s.size()) {
    return 0;
  }
  for (size_t k = 1; k < len; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      return 0;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF) {
    return 0;
  }
  *codePoint = cp;
  return len;
}

}  // namespace

void Utf8ToUtf16(std::string_view s, std::u16string& out) {
  // Room for the worst case (one unit per byte), written by index, cut to size at the end.
  out.resize(s.size());
  char16_t* o = out.data();
  size_t n = 0;
  for (size_t i = 0; i < s.size();) {
    if (i + kAsciiBlock <= s.size() && IsAsciiBlock(s.data() + i)) {
      for (size_t k = 0; k < kAsciiBlock; ++k) {
        o[n++] = static_cast<unsigned char>(s[i + k]);
      }
      i += kAsciiBlock;
      continue;
    }
    char32_t cp = 0;
    size_t len = Utf8SequenceLength(s, i, &cp);
    if (len == 0) {
      o[n++] = 0xFFFD;
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      o[n++] = static_cast<char16_t>(0xD800 + (cp >> 10));
      o[n++] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      o[n++] = static_cast<char16_t>(cp);
    }
    i += len;
  }
  out.resize(n);
}

std::u16string Utf8ToUtf16(std::string_view s) {
  std::u16string out;
  Utf8ToUtf16(s, out);
  return out;
}

std::string Utf16ToUtf8(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t cp = s[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
        s[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;  // a lone surrogate has no UTF-8 form; strict readers refuse its bytes
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

bool IsValidUtf8(std::string_view s) {
  return InvalidUtf8Offset(s) == std::string_view::npos;
}

size_t InvalidUtf8Offset(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    if (i + kAsciiBlock <= s.size() && IsAsciiBlock(s.data() + i)) {
      i += kAsciiBlock;
      continue;
    }
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t cp = 0;
    size_t len = Utf8SequenceLength(s, i, &cp);
    if (len == 0 || (cp >= 0xD800 && cp <= 0xDFFF)) {
      return i;
    }
    i += len;
  }
  return std::string_view::npos;
}

void DecodeCp1252(std::string_view s, std::u16string& out) {
  out.resize(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    auto b = static_cast<unsigned char>(s[i]);
    char16_t c = b;
    if (b >= 0x80 && b < 0xA0 && kCp1252High[b - 0x80] != 0) {
      c = kCp1252High[b - 0x80];
    }
    out[i] = c;
  }
}

std::u16string DecodeCp1252(std::string_view s) {
  std::u16string out;
  DecodeCp1252(s, out);
  return out;
}

std::string EncodeCp1252(std::u16string_view s, bool* ok) {
  std::string out;
  out.reserve(s.size());
  bool all = true;
  for (char16_t c : s) {
    int byte = -1;
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      byte = c;
    } else if (c >= 0x80 && c < 0xA0 && kCp1252High[c - 0x80] == 0) {
      byte = c;
    } else {
      for (int i = 0; i < 32; ++i) {
        if (kCp1252High[i] == c && c != 0) {
          byte = 0x80 + i;
          break;
        }
      }
    }
    if (byte < 0) {
      all = false;
      byte = '?';
    }
    out.push_back(static_cast<char>(byte));
  }
  if (ok != nullptr) {
    *ok = all;
  }
  return out;
}
