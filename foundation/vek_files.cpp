#include "vek_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "vek_error.h"
#include "vek_utils.h"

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
  // Room for the whole file at once: growing by appending would hold up to twice its size.
  std::string bytes;
  struct stat st {};
  if (::fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode)) {
    bytes.reserve(static_cast<size_t>(st.st_size));
  }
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
