// Text helpers of the library: cutting and joining text, hexadecimal digits, file names,
// ASCII-only casing and the conversions between 16-bit text and UTF-8 at the boundaries.
//
// Text is UTF-16 (std::u16string); positions in comments count from 1, as users read them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using TStringList = std::vector<std::u16string>;

// a + sep + b when both a and b are non-empty, otherwise a + b.
std::u16string ConcatWithSep(const std::u16string& a, const std::u16string& sep,
                             const std::u16string& b);
// The strings folded with ConcatWithSep: empty pieces vanish with their separators.
std::u16string JoinStrings(const TStringList* list, const std::u16string& sep);
std::u16string JoinStrings(const TStringList& list, const std::u16string& sep);
// The pieces of `text` cut at `sep`; a trailing separator gives no empty last piece. A piece
// ending in a non-empty `marker` is joined with the next one (the marker dropped).
TStringList SplitString(const std::u16string& text, const std::u16string& sep,
                        const std::u16string& marker = u"");

uint32_t HexDigitAt(uint32_t value, int position);
std::u16string IntToHexDigits(int32_t value, int bytes);
int64_t HexToInt64(const std::u16string& text);

// The file name of `path` without folder and extension ("/" and "\" both delimit folders).
std::u16string FileBaseName(const std::u16string& path);

// Upper- and lower-casing of the 26 ASCII letters only; every other character stays.
std::u16string UpperCaseAscii(std::u16string s);
std::u16string LowerCaseAscii(std::u16string s);

std::u16string IntToStr(long long value);

// Input quoted in an error line: at most kQuoteLimit characters of it. QuotedInput keeps the
// start and marks the cut with "..." at the end; QuotedPath keeps both ends (the folder's start
// and the file name) with "..." between. A character is never cut in half. Control characters
// of what is kept are escaped ("\n", "\x1B", "\u0085"), so the quote stays on its line.
constexpr size_t kQuoteLimit = 80;
std::u16string QuotedInput(const std::u16string& text);
std::u16string QuotedPath(const std::u16string& path);
// A line of a file quoted in a message, as QuotedInput quotes it (only its start is read, so a
// long line costs no more than a short one): what a file holds cannot move the cursor or
// recolour a terminal.
std::u16string QuotedLine(std::u16string_view line);

// UTF-8 <-> UTF-16. Invalid UTF-8 bytes become U+FFFD; so does a lone surrogate on the way
// out, which has no UTF-8 form (its three-byte form is refused by strict readers).
std::u16string Utf8ToUtf16(std::string_view s);
// The same into `out`, whose room is kept: a reader decoding line after line allocates nothing.
void Utf8ToUtf16(std::string_view s, std::u16string& out);
std::string Utf16ToUtf8(std::u16string_view s);
// Whether `s` is well-formed UTF-8.
bool IsValidUtf8(std::string_view s);
// The offset of the first byte that is not part of well-formed UTF-8; npos when all are.
size_t InvalidUtf8Offset(std::string_view s);
// Windows-1252 <-> UTF-16. EncodeCp1252 reports through `ok` whether every character fits.
std::u16string DecodeCp1252(std::string_view s);
void DecodeCp1252(std::string_view s, std::u16string& out);
std::string EncodeCp1252(std::u16string_view s, bool* ok = nullptr);
