/*
 * String helpers: joining and splitting text lists, hex digits, ASCII case and decimal text, and
 * quoting of input and paths for messages. Quoting escapes control characters and cuts long text
 * without splitting a surrogate pair.
 */
#include "vek_utils.h"

namespace {

const char16_t kHexDigits[] = u"0123456789ABCDEF";

}  // namespace

std::u16string ConcatWithSep(const std::u16string& a, const std::u16string& sep,
                             const std::u16string& b) {
  // An empty side takes no separator: ("a", ", ", "") gives "a".
  if (!a.empty() && !b.empty()) {
    return a + sep + b;
  }
  return a + b;
}

std::u16string JoinStrings(const TStringList* list, const std::u16string& sep) {
  return list == nullptr ? std::u16string() : JoinStrings(*list, sep);
}

std::u16string JoinStrings(const TStringList& list, const std::u16string& sep) {
  // Appended in place: building a new string per piece would be quadratic in the pieces.
  std::u16string result;
  for (const auto& s : list) {
    // The separator goes only between non-empty pieces, so ["", "a", "", "b"] joined with ","
    // gives "a,b".
    if (!result.empty() && !s.empty()) {
      result += sep;
    }
    result += s;
  }
  return result;
}

TStringList SplitString(const std::u16string& text, const std::u16string& sep,
                        const std::u16string& marker) {
  TStringList pieces;
  size_t p = 0;
  if (!sep.empty()) {
    for (size_t q = text.find(sep, p); q != std::u16string::npos; q = text.find(sep, p)) {
      pieces.push_back(text.substr(p, q - p));
      p = q + sep.size();
    }
  }
  // Text ending in the separator yields no empty last piece: "a,b," splits into a and b, and empty
  // text into nothing.
  if (p < text.size()) {
    pieces.push_back(text.substr(p));
  }
  if (!marker.empty()) {
    // A merged piece is not examined again: the walk moves on after every step.
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
      std::u16string& piece = pieces[i];
      if (piece.size() >= marker.size() &&
          piece.compare(piece.size() - marker.size(), marker.size(), marker) == 0) {
        piece.resize(piece.size() - marker.size());
        piece += pieces[i + 1];
        pieces.erase(pieces.begin() + static_cast<long>(i) + 1);
      }
    }
  }
  return pieces;
}

uint32_t HexDigitAt(uint32_t value, int position) {
  if (position <= 0) {
    return value & 0xF;
  }
  // A 32-bit value has eight hex digits, so higher positions give zero before any shift of 32 or
  // more.
  if (position >= 8) {
    return 0;
  }
  return (value >> (4 * position)) & 0xF;
}

std::u16string IntToHexDigits(int32_t value, int bytes) {
  std::u16string result;
  for (int i = 0; i < 2 * bytes; ++i) {
    // Digits come from the lowest up, each put in front: 0x1A2B with 2 bytes gives 1A2B.
    result.insert(result.begin(), kHexDigits[HexDigitAt(static_cast<uint32_t>(value), i)]);
  }
  return result;
}

int64_t HexToInt64(const std::u16string& text) {
  uint64_t value = 0;
  // Upper-casing first lets lower-case digits through: "1f" gives 31.
  for (char16_t c : UpperCaseAscii(text)) {
    int64_t digit = -1;
    for (int i = 0; i < 16; ++i) {
      if (kHexDigits[i] == c) {
        digit = i;
        break;
      }
    }
    value = value * 16 + static_cast<uint64_t>(digit);
  }
  return static_cast<int64_t>(value);
}

std::u16string FileBaseName(const std::u16string& path) {
  size_t delim = path.find_last_of(u"/\\");
  std::u16string name = delim == std::u16string::npos ? path : path.substr(delim + 1);
  size_t dot = name.rfind(u'.');
  if (dot == std::u16string::npos) {
    return name;
  }
  std::u16string ext = name.substr(dot);
  return name.substr(0, name.find(ext));
}

std::u16string UpperCaseAscii(std::u16string s) {
  for (auto& c : s) {
    if (c >= u'a' && c <= u'z') {
      c = static_cast<char16_t>(c - u'a' + u'A');
    }
  }
  return s;
}

std::u16string LowerCaseAscii(std::u16string s) {
  for (auto& c : s) {
    if (c >= u'A' && c <= u'Z') {
      c = static_cast<char16_t>(c - u'A' + u'a');
    }
  }
  return s;
}

std::u16string IntToStr(long long value) {
  // to_string yields only ASCII, so widening each char is exact.
  std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

namespace {

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace

namespace {

// Control characters as escapes ("\n", "\x1B", "\u0085"), so a quote cannot break a message's
// line or send commands to the terminal it is shown on.
std::u16string EscapeControls(const std::u16string& text) {
  static const char16_t kHex[] = u"0123456789ABCDEF";
  std::u16string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (c == u'\n') {
      out += u"\\n";
    } else if (c == u'\r') {
      out += u"\\r";
    } else if (c == u'\t') {
      out += u"\\t";
    } else if (c < 0x20 || c == 0x7F) {
      // Here c >> 4 is 0 or 1, so ESC (0x1B) becomes \x1B.
      out += {u'\\', u'x', kHex[c >> 4], kHex[c & 0xF]};
    } else if (c >= 0x80 && c <= 0x9F) {
      out += {u'\\', u'u', u'0', u'0', kHex[c >> 4], kHex[c & 0xF]};
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::u16string QuotedInput(const std::u16string& text) {
  if (text.size() <= kQuoteLimit) {
    return EscapeControls(text);
  }
  size_t cut = kQuoteLimit;
  // text[cut - 1] is the last character kept; if it starts a surrogate pair, it is dropped along
  // with its partner.
  if (IsHighSurrogate(text[cut - 1])) {
    --cut;  // not half a character
  }
  return EscapeControls(text.substr(0, cut)) + u"...";
}

std::u16string QuotedPath(const std::u16string& path) {
  if (path.size() <= kQuoteLimit) {
    return EscapeControls(path);
  }
  // With a limit of 10 and a 25-character path, head is 5 and tail is 20, keeping five characters
  // at each end.
  size_t head = kQuoteLimit / 2;
  size_t tail = path.size() - (kQuoteLimit - head);
  if (IsHighSurrogate(path[head - 1])) {
    --head;
  }
  // path[tail] is the first character kept; a low surrogate there would be half a pair, so it is
  // skipped.
  if (IsLowSurrogate(path[tail])) {
    ++tail;
  }
  return EscapeControls(path.substr(0, head)) + u"..." + EscapeControls(path.substr(tail));
}

std::u16string QuotedLine(std::u16string_view line) {
  // One character past the limit is enough for QuotedInput to cut the line and add the ellipsis,
  // without copying the rest of it.
  return QuotedInput(std::u16string(line.substr(0, kQuoteLimit + 1)));
}
