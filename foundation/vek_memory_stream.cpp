/*
 * Reads and writes a byte string through one shared position: reading stops at the end, writing
 * past the end grows the bytes, and a position beyond the end is accepted.
 */
#include "vek_memory_stream.h"

#include <algorithm>
#include <cstring>

#include "vek_error.h"

int64_t TVekMemoryStream::Read(void* buffer, int64_t count) {
  int64_t available = std::max<int64_t>(0, Size() - FPosition);
  int64_t n = std::clamp<int64_t>(count, 0, available);
  if (n > 0) {
    std::memcpy(buffer, FBytes.data() + FPosition, static_cast<size_t>(n));
    FPosition += n;
  }
  return n;
}

void TVekMemoryStream::Write(const void* buffer, int64_t count) {
  if (count <= 0) {
    return;
  }
  // Writing from a position past the end first fills the gap with zero bytes.
  if (FPosition + count > Size()) {
    FBytes.resize(static_cast<size_t>(FPosition + count), '\0');
  }
  std::memcpy(FBytes.data() + FPosition, buffer, static_cast<size_t>(count));
  FPosition += count;
}

void TVekMemoryStream::SetPosition(int64_t pos) {
  if (pos < 0) {
    throw EReadError(u"Stream position out of range");
  }
  FPosition = pos;
}
