#include "vek_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "vek_error.h"
#include "vek_utils.h"

bool FileExists(const std::u16string& path) {
  struct stat st {};
  return ::stat(PathToNative(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void ReadFilePieces(const std::u16string& path, const std::function<void(size_t)>& sizeKnown,
                    const std::function<void(std::string_view)>& take) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(PathToNative(path).c_str(), "rb"),
                                          std::fclose);
  if (f == nullptr) {
    throw EFileError(u"Cannot open file \"" + QuotedPath(path) + u"\". " + Utf8ToUtf16(std::strerror(errno)));
  }
  struct stat st {};
  if (::fstat(fileno(f.get()), &st) == 0 && S_ISREG(st.st_mode)) {
    sizeKnown(static_cast<size_t>(st.st_size));
  }
  // Read with stdio so that an I/O error is told apart from the end of the file.
  std::vector<char> piece(65536);
  size_t n;
  while ((n = std::fread(piece.data(), 1, piece.size(), f.get())) > 0) {
    take(std::string_view(piece.data(), n));
  }
  const bool failed = std::ferror(f.get()) != 0;
  const int error = errno;
  f.reset();
  if (failed) {
    throw EFileError(u"Cannot read file \"" + QuotedPath(path) + u"\". " + Utf8ToUtf16(std::strerror(error)));
  }
}

// Room for the whole file at once: growing by appending would hold up to twice its size.
std::string ReadFileBytes(const std::u16string& path) {
  std::string bytes;
  ReadFilePieces(
      path, [&bytes](size_t size) { bytes.reserve(size); },
      [&bytes](std::string_view piece) { bytes.append(piece); });
  return bytes;
}
