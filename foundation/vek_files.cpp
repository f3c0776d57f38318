#include "vek_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "vek_error.h"
#include "vek_utils.h"

namespace {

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
  const bool afterHighSurrogate = i > 0 && path[i - 1] >= 0xD800 && path[i - 1] <= 0xDBFF;
  return path[i] >= kEscapedByteBase + 0x80 && path[i] <= kEscapedByteBase + 0xFF &&
         !afterHighSurrogate;
}

}  // namespace

std::u16string PathFromNative(std::string_view path) {
  std::u16string out;
  size_t i = 0;
  while (i < path.size()) {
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
      out += Utf16ToUtf8(std::u16string_view(path).substr(start, i - start));
      out.push_back(static_cast<char>(path[i] - kEscapedByteBase));
      start = i + 1;
    }
  }
  return out + Utf16ToUtf8(std::u16string_view(path).substr(start));
}

bool FileExists(const std::u16string& path) {
  struct stat st {};
  return ::stat(PathToNative(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string ReadFileBytes(const std::u16string& path) {
  FILE* f = std::fopen(PathToNative(path).c_str(), "rb");
  if (f == nullptr) {
    throw EFileError(u"Cannot open file \"" + path + u"\". " + Utf8ToUtf16(std::strerror(errno)));
  }
  // Read with stdio so that an I/O error is told apart from the end of the file.
  std::string bytes;
  char chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
    bytes.append(chunk, n);
  }
  const bool failed = std::ferror(f) != 0;
  const int error = errno;
  std::fclose(f);
  if (failed) {
    throw EFileError(u"Cannot read file \"" + path + u"\". " + Utf8ToUtf16(std::strerror(error)));
  }
  return bytes;
}

void WriteFileAtomic(const std::u16string& path, const std::string& bytes) {
  const std::string target = PathToNative(path);
  const std::string temp = target + ".tmp-" + std::to_string(::getpid());
  auto fail = [&](const std::u16string& what) {
    std::u16string reason = Utf8ToUtf16(std::strerror(errno));
    std::remove(temp.c_str());
    throw EFileError(what + u" \"" + path + u"\". " + reason);
  };
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (f == nullptr) {
    fail(u"Cannot create file");
  }
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  written = std::fflush(f) == 0 && written;
  written = ::fsync(fileno(f)) == 0 && written;
  if (std::fclose(f) != 0 || !written) {
    fail(u"Cannot write file");
  }
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    fail(u"Cannot write file");
  }
}
