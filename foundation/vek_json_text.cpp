/*
 * Works on JSON text one character at a time: skipping white space, scanning numbers and quoted
 * strings, and escaping text in both directions. ScanString finds the end of a quoted run with
 * FindUnquoted and passes the whole quoted token to JsonDecode, which trims it, checks both
 * quotation marks and hands the inside to JsonUnescape. Error positions found while decoding are
 * relative to the token, so ScanString shifts them by the token's start to point into the full
 * text. JsonEncode and JsonEscape build the quoted form the writer puts out.
 */
#include "vek_json_text.h"

#include "vek_json_exception.h"
#include "vek_utils.h"

namespace {

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

bool IsHexDigit(char16_t c) {
  return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// A run of digits at p; returns whether there was at least one.
bool SkipDigits(const std::u16string& text, int& p) {
  const int start = p;
  while (IsDigit(JsonCharAt(text, p))) {
    ++p;
  }
  return p > start;
}

}  // namespace

std::u16string TrimText(std::u16string_view s) {
  size_t b = 0;
  size_t e = s.size();
  // Every code up to 32 is trimmed, so control characters go as well as JSON white space.
  while (b < e && s[b] <= u' ') {
    ++b;
  }
  while (e > b && s[e - 1] <= u' ') {
    --e;
  }
  return std::u16string(s.substr(b, e - b));
}

std::u16string AtPosition(std::u16string_view prefix, int pos) {
  return std::u16string(prefix) + IntToStr(pos);
}

int SkipWhite(const std::u16string& text, int p) {
  const int n = static_cast<int>(text.size());
  // A position below 1 moves to the first character; a position past the end comes back unchanged.
  if (p < 1) {
    p = 1;
  }
  while (p <= n && IsJsonWhite(text[static_cast<size_t>(p) - 1])) {
    ++p;
  }
  return p;
}

int FindUnquoted(const std::u16string& text, int p, std::u16string_view set) {
  const int n = static_cast<int>(text.size());
  auto at = [&](int i) { return text[static_cast<size_t>(i) - 1]; };
  bool inQuotes = false;
  bool escaped = false;
  // The first character sets the state: a quotation mark opens a string, so a scan from an opening
  // quote runs on to its closing quote, and a backslash escapes the character after it.
  if (p >= 1 && p <= n) {
    inQuotes = at(p) == u'"';
    escaped = at(p) == u'\\';
  }
  // The closing quotation mark turns inQuotes off before this test, so when it is in `set` the
  // scan stops on it.
  while (p >= 1 && p <= n && (inQuotes || set.find(at(p)) == std::u16string_view::npos)) {
    ++p;
    if (p <= n) {
      if (escaped) {
        escaped = false;
      } else {
        if (at(p) == u'"') {
          inQuotes = !inQuotes;
        }
        escaped = at(p) == u'\\';
      }
    }
  }
  return p;
}

// An exponent is read as a complete number again, so "1e5.5" and "1e-5e3" are numbers. The
// nesting is walked as a loop: a text of many exponents must not deepen the stack.
std::u16string ScanNumber(const std::u16string& text, int& p) {
  const int s = p;
  bool inExponent = false;
  auto fail = [&](std::u16string_view prefix, int shown, int errpos) {
    if (inExponent) {
      throw EJsonException(AtPosition(u"Missing exponent part in number at position ", errpos),
                           text, errpos);
    }
    throw EJsonException(AtPosition(prefix, shown), text, errpos);
  };
  // Each round reads an optional '-', an integer part and an optional fraction; an e or E starts
  // another round, so "1e+5" fails at the '+'.
  for (;;) {
    const int start = p;
    if (JsonCharAt(text, p) == u'-') {
      ++p;
    }
    const int digitsStart = p;
    // A leading 0 is the whole integer part: for "012" only "0" is read and p stops on the 1.
    if (JsonCharAt(text, p) == u'0') {
      ++p;
    } else {
      SkipDigits(text, p);
    }
    if (p == digitsStart) {
      // The message shows where this round began, on its '-' if it has one; the exception carries
      // the position where the digits were expected.
      fail(u"Missing integer part in number at position ", start, p);
    }
    if (JsonCharAt(text, p) == u'.') {
      ++p;
      if (!SkipDigits(text, p)) {
        fail(u"Missing decimal part in number at position ", p, p);
      }
    }
    const char16_t c = JsonCharAt(text, p);
    if (c != u'e' && c != u'E') {
      break;
    }
    ++p;
    inExponent = true;
  }
  // For "1e5.5" at p 1, p goes to 2 past the 1, then 3 past the e, 4 past the 5 and 6 past ".5",
  // so all five characters are returned.
  return text.substr(static_cast<size_t>(s) - 1, static_cast<size_t>(p - s));
}

std::u16string ScanString(const std::u16string& text, int& p) {
  // Starting on the opening quotation mark, the scan stays inside the string until the closing
  // mark and stops there; an unclosed string runs to length + 1, and JsonDecode then reports the
  // missing quotation mark.
  int e = FindUnquoted(text, p, u"\",[{}]");
  if (JsonCharAt(text, e) == u'"') {
    ++e;
  }
  const std::u16string_view token =
      std::u16string_view(text).substr(static_cast<size_t>(p) - 1, static_cast<size_t>(e - p));
  std::u16string result;
  try {
    result = JsonDecode(token);
  } catch (const EJsonException& err) {
    // Decoding counts the opening quotation mark as 0, so adding p gives the position in `text`:
    // for "a\q" at p 1 the backslash is decoding position 2 and is reported at 3.
    throw EJsonException(err.Message(), text, err.errpos() + p);
  }
  // p moves only on success; after an error it still points at the opening quotation mark.
  p = e;
  return result;
}

std::u16string JsonEscape(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (char16_t c : s) {
    switch (c) {
      case u'\b':
        out += u"\\b";
        break;
      case u'\t':
        out += u"\\t";
        break;
      case u'\n':
        out += u"\\n";
        break;
      case u'\f':
        out += u"\\f";
        break;
      case u'\r':
        out += u"\\r";
        break;
      case u'"':
        out += u"\\\"";
        break;
      // '/' is written as \/, which JsonUnescape maps back.
      case u'/':
        out += u"\\/";
        break;
      case u'\\':
        out += u"\\\\";
        break;
      default:
        if (c < 32) {
          out += u"\\u" + IntToHexDigits(c, 2);
        } else {
          out += c;
        }
    }
  }
  return out;
}

// Positions in the messages count the text with the earlier escapes already resolved: the
// position of the character at input index i is out.size() + 1.
std::u16string JsonUnescape(std::u16string_view s) {
  const std::u16string whole(s);
  std::u16string out;
  out.reserve(s.size());
  const size_t n = s.size();
  for (size_t i = 0; i < n; ++i) {
    if (s[i] != u'\\') {
      out += s[i];
      continue;
    }
    // k is the backslash's position in the output so far: in \n\q the second backslash is input
    // position 3 but k is 2.
    const int k = static_cast<int>(out.size()) + 1;
    if (i + 1 == n) {
      throw EJsonException(u"Missing escape character", whole, k);
    }
    const char16_t c = s[i + 1];
    switch (c) {
      case u'"':
        out += u'"';
        break;
      case u'/':
        out += u'/';
        break;
      case u'\\':
        out += u'\\';
        break;
      case u'b':
        out += u'\b';
        break;
      case u'f':
        out += u'\f';
        break;
      case u'n':
        out += u'\n';
        break;
      case u'r':
        out += u'\r';
        break;
      case u't':
        out += u'\t';
        break;
      case u'u': {
        for (size_t d = 2; d <= 5; ++d) {
          if (i + d >= n || !IsHexDigit(s[i + d])) {
            const int pos = k + static_cast<int>(d);
            throw EJsonException(
                AtPosition(u"Illegal or missing hex digit in \\u escape at position ", pos), whole,
                pos);
          }
        }
        out += static_cast<char16_t>(HexToInt64(std::u16string(s.substr(i + 2, 4))));
        i += 4;
        break;
      }
      default:
        // The message names position k + 1, the escape character, while the exception carries k,
        // the backslash.
        throw EJsonException(u"Unknown escape character " + std::u16string(1, c) +
                                 AtPosition(u" at position ", k + 1),
                             whole, k);
    }
    ++i;
  }
  return out;
}

std::u16string JsonEncode(std::u16string_view s) {
  return u"\"" + JsonEscape(s) + u"\"";
}

// A text of one quotation mark is a string without its closing quotation mark, not an empty one.
std::u16string JsonDecode(std::u16string_view s) {
  const std::u16string t = TrimText(s);
  if (t.empty() || t.front() != u'"') {
    return t;
  }
  // A lone quotation mark also fails here; the position is the body's length, the last character
  // when the opening mark counts as 0, so "ab reports 2.
  if (t.size() < 2 || t.back() != u'"') {
    const std::u16string body = t.substr(1);
    throw EJsonException(u"Missing \" after '" + QuotedInput(TrimText(body)) + u"'", t,
                         static_cast<int>(body.size()));
  }
  return JsonUnescape(std::u16string_view(t).substr(1, t.size() - 2));
}
