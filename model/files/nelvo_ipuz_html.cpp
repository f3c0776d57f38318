/*
 * Converts ipuz clue HTML to plain text and back. IpuzHtmlToText reads the text once, left to
 * right. A "<" that is followed by a letter or "/" and closed by a later ">" is a tag: it is
 * dropped, except "br", which becomes a space. An "&" whose ";" lies within kLongestEntity
 * characters is handed to EntityText, which reads a numeric reference or looks the name up in the
 * sorted table. Anything that matches neither is copied unchanged. TextToIpuzHtml escapes exactly
 * the characters the reader would take as markup, so reading back what it writes gives the
 * original text.
 */
#include "nelvo_ipuz_html.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "vek_utils.h"

namespace {

// Both views point into the constant table, so the returned text lives as long as the program.
struct TEntity {
  std::u16string_view Name;
  std::u16string_view Text;
};

// Every named character reference of HTML, sorted by name.
constexpr TEntity kEntities[] = {
#include "nelvo_html_entities.inc"
};

// The longest name of the table, so a stray "&" does not send the search far ahead.
constexpr size_t kLongestEntity = [] {
  size_t longest = 0;
  for (const TEntity& e : kEntities) {
    longest = std::max(longest, e.Name.size());
  }
  return longest;
}();

// Code points above U+FFFF become a surrogate pair: 0x1F600 gives 0xF600, then 0xD800 + 0x3D =
// 0xD83D and 0xDC00 + 0x200 = 0xDE00. EntityText passes only valid, non-surrogate code points.
void AppendCodePoint(std::u16string& out, uint32_t cp) {
  if (cp >= 0x10000) {
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  } else {
    out += static_cast<char16_t>(cp);
  }
}

// "#65", "#x41" or a name: the text it stands for.
std::optional<std::u16string> EntityText(const std::u16string& body) {
  if (body.size() >= 2 && body[0] == u'#') {
    const bool hex = body[1] == u'x' || body[1] == u'X';
    const std::u16string digits = body.substr(hex ? 2 : 1);
    uint32_t cp = 0;
    for (char16_t c : digits) {
      const int digit = c >= u'0' && c <= u'9'                 ? c - u'0'
                        : hex && c >= u'a' && c <= u'f'       ? c - u'a' + 10
                        : hex && c >= u'A' && c <= u'F'       ? c - u'A' + 10
                                                              : -1;
      // Checking before the multiply stops overflow: once cp is past 0x10FFFF the next digit is
      // refused, so cp never exceeds 0x10FFFF * 16 + 15.
      if (digit < 0 || cp > 0x10FFFF) {
        return std::nullopt;
      }
      cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
    }
    // "#", "#x", zero and surrogate values are refused, so "&#;" or "&#0;" stays as written.
    if (digits.empty() || cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      return std::nullopt;
    }
    std::u16string out;
    AppendCodePoint(out, cp);
    return out;
  }
  // The binary search works only because the table is sorted by the same ordering this comparison
  // uses.
  const auto at = std::lower_bound(std::begin(kEntities), std::end(kEntities), body,
                                   [](const TEntity& e, const std::u16string& name) {
                                     return e.Name < name;
                                   });
  if (at == std::end(kEntities) || at->Name != body) {
    return std::nullopt;
  }
  return std::u16string(at->Text);
}

// The tag's name, lower-cased, without "/" and attributes: "BR/" and "br class=x" give "br".
std::u16string TagName(const std::u16string& tag) {
  size_t start = tag.find_first_not_of(u"/ ");
  if (start == std::u16string::npos) {
    return u"";
  }
  const size_t end = tag.find_first_of(u" /\t\n", start);
  // When no separator follows, npos makes substr take the rest of the tag.
  return LowerCaseAscii(tag.substr(start, end == std::u16string::npos ? end : end - start));
}

}  // namespace

std::u16string IpuzHtmlToText(const std::u16string& html) {
  std::u16string out;
  out.reserve(html.size());
  for (size_t i = 0; i < html.size(); ++i) {
    const char16_t c = html[i];
    if (c == u'<') {
      const size_t close = html.find(u'>', i + 1);
      // Or-ing with 0x20 folds ASCII case, so "<I>" counts as a tag, while "a < b>" or "<3" keeps
      // its "<".
      const bool tag = close != std::u16string::npos && i + 1 < html.size() &&
                       (html[i + 1] == u'/' ||
                        ((html[i + 1] | 0x20) >= u'a' && (html[i + 1] | 0x20) <= u'z'));
      if (tag) {
        if (TagName(html.substr(i + 1, close - i - 1)) == u"br") {
          out += u' ';
        }
        // The loop's ++i then steps past the ">".
        i = close;
        continue;
      }
    } else if (c == u'&') {
      const size_t semicolon = html.find(u';', i + 1);
      if (semicolon != std::u16string::npos && semicolon - i - 1 <= kLongestEntity) {
        if (const auto text = EntityText(html.substr(i + 1, semicolon - i - 1))) {
          out += *text;
          i = semicolon;
          continue;
        }
      }
    }
    // An unmatched "<" or "&" arrives here and is kept as text.
    out += c;
  }
  return out;
}

std::u16string TextToIpuzHtml(const std::u16string& text) {
  std::u16string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (c == u'&') {
      out += u"&amp;";
    } else if (c == u'<') {
      out += u"&lt;";
    } else if (c == u'>') {
      out += u"&gt;";
    } else {
      out += c;
    }
  }
  return out;
}
