// Paths between the system's bytes and 16-bit text (declared in vek_files.h).
#include <algorithm>

#include "vek_files.h"
#include "vek_utils.h"

namespace {

// A byte that does not start valid UTF-8 becomes 0xDC00 plus the byte, a lone low surrogate, so
// PathToNative can give the byte back.
constexpr char16_t kEscapedByteBase = 0xDC00;

// The length of the sequence a UTF-8 lead byte announces (1 for any other byte).
size_t Utf8LeadLength(unsigned char b) {
  if (b >= 0xF0) {
    return 4;
  }
  if (b >= 0xE0) {
    return 3;
  }
  return b >= 0xC0 ? 2 : 1;
}

bool IsEscapedByte(const std::u16string& path, size_t i) {
  // A low surrogate right after a high one is half of a real character, not an escaped byte.
  const bool afterHighSurrogate = i > 0 && path[i - 1] >= 0xD800 && path[i - 1] <= 0xDBFF;
  return path[i] >= kEscapedByteBase + 0x80 && path[i] <= kEscapedByteBase + 0xFF &&
         !afterHighSurrogate;
}

}  // namespace

std::u16string PathFromNative(std::string_view path) {
  std::u16string out;
  size_t i = 0;
  while (i < path.size()) {
    // Clamped so that a sequence cut short at the end is checked and then escaped byte by byte: a
    // lone final 0xE2 gives 0xDCE2.
    const size_t len = std::min(Utf8LeadLength(static_cast<unsigned char>(path[i])), path.size() - i);
    const std::string_view sequence = path.substr(i, len);
    if (IsValidUtf8(sequence)) {
      out += Utf8ToUtf16(sequence);
      i += len;
    } else {
      out.push_back(static_cast<char16_t>(kEscapedByteBase + static_cast<unsigned char>(path[i])));
      ++i;
    }
  }
  return out;
}

std::string PathToNative(const std::u16string& path) {
  std::string out;
  size_t start = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    if (IsEscapedByte(path, i)) {
      // The ordinary text between two escapes is converted in one call.
      out += Utf16ToUtf8(std::u16string_view(path).substr(start, i - start));
      out.push_back(static_cast<char>(path[i] - kEscapedByteBase));
      start = i + 1;
    }
  }
  return out + Utf16ToUtf8(std::u16string_view(path).substr(start));
}
