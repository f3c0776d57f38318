// The character-level pieces of the JSON text form: white space, scanning of numbers and
// strings, and escaping in both directions. Positions are 1-based and count 16-bit units; a
// position past the end is length + 1.
#pragma once

#include <string>
#include <string_view>

// The character at 1-based `p`, or 0 outside the text.
inline char16_t JsonCharAt(const std::u16string& text, int p) {
  return p >= 1 && p <= static_cast<int>(text.size()) ? text[static_cast<size_t>(p) - 1] : 0;
}

// Space, TAB, LF and CR: the white space between JSON tokens.
inline bool IsJsonWhite(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

// `s` without the characters of code 32 or less at both ends.
std::u16string TrimText(std::u16string_view s);

// "<prefix>" followed by the decimal position: the reader's positioned messages.
std::u16string AtPosition(std::u16string_view prefix, int pos);

// The first position >= p that is not white space, or length + 1.
int SkipWhite(const std::u16string& text, int p);
// The first position >= p whose character is in `set` outside a quoted string, or length + 1.
// A scan that starts on a quotation mark starts inside that string.
int FindUnquoted(const std::u16string& text, int p, std::u16string_view set);
// Reads a number at p and returns its text; p ends after it. Raises EJsonException
// (with `text`) on a missing integer, decimal or exponent part.
std::u16string ScanNumber(const std::u16string& text, int& p);
// Reads the quoted string at p (on its opening quotation mark) and returns its characters;
// p ends after the closing quotation mark.
std::u16string ScanString(const std::u16string& text, int& p);

std::u16string JsonEscape(std::u16string_view s);
// Resolves every escape; raises EJsonException with positions counted in `s`.
std::u16string JsonUnescape(std::u16string_view s);
// A quotation mark, the escaped text, a quotation mark.
std::u16string JsonEncode(std::u16string_view s);
// The characters of a quoted string (trimmed first); any other text comes back trimmed.
std::u16string JsonDecode(std::u16string_view s);
