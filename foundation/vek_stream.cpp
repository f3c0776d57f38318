/*
 * Typed reads and writes built as fixed byte loops over the virtual Read and Write, so every
 * stream class stores integers and strings as the same little-endian bytes. Strings check their
 * length against the bytes left before allocating.
 */
#include "vek_stream.h"

#include "vek_error.h"

namespace {

// Byte 0 is the least significant. The value is built from the last byte down, so 01 02 00 00
// gives 0x0201, which is 513.
uint64_t ReadLittleEndian(TVekStream& stream, int bytes) {
  unsigned char buffer[8];
  stream.ReadBuffer(buffer, bytes);
  uint64_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) {
    value = (value << 8) | buffer[i];
  }
  return value;
}

void WriteLittleEndian(TVekStream& stream, uint64_t value, int bytes) {
  unsigned char buffer[8];
  for (int i = 0; i < bytes; ++i) {
    buffer[i] = static_cast<unsigned char>(value >> (8 * i));
  }
  stream.WriteBuffer(buffer, bytes);
}

}  // namespace

void TVekStream::ReadBuffer(void* buffer, int64_t count) {
  // A count of zero or below reads nothing and never raises; any short read raises.
  if (count > 0 && Read(buffer, count) != count) {
    throw EReadError(u"Stream read error");
  }
}

int32_t TVekStream::ReadInt32() {
  // The cast keeps the bit pattern, so the bytes FF FF FF FF read back as -1.
  return static_cast<int32_t>(ReadLittleEndian(*this, 4));
}

int64_t TVekStream::ReadInt64() {
  return static_cast<int64_t>(ReadLittleEndian(*this, 8));
}

void TVekStream::WriteInt32(int32_t value) {
  WriteLittleEndian(*this, static_cast<uint32_t>(value), 4);
}

void TVekStream::WriteInt64(int64_t value) {
  WriteLittleEndian(*this, static_cast<uint64_t>(value), 8);
}

std::u16string TVekStream::ReadString() {
  int32_t length = ReadInt32();
  if (length <= 0) {
    return {};
  }
  // A damaged length must not make us allocate what the stream cannot hold.
  if (2 * static_cast<int64_t>(length) > Size() - Position()) {
    throw EReadError(u"Stream read error");
  }
  std::u16string text(static_cast<size_t>(length), u'\0');
  for (char16_t& c : text) {
    c = static_cast<char16_t>(ReadLittleEndian(*this, 2));
  }
  return text;
}

void TVekStream::WriteString(const std::u16string& text) {
  // The length counts characters, not bytes; two bytes per character follow it.
  WriteInt32(static_cast<int32_t>(text.size()));
  for (char16_t c : text) {
    WriteLittleEndian(*this, c, 2);
  }
}
