// A byte stream with a position, as the stream form of the library's objects reads and
// writes it. Integers are little-endian whatever the machine; a stream string is a 32-bit
// signed length counted in 16-bit characters followed by that many UTF-16LE characters.
//
// The stream itself only moves bytes (Read, Write, Position, Size); the typed reads and
// writes are built on top so that every kind of stream stores the same bytes.
#pragma once

#include <cstdint>
#include <string>

class TVekStream {
 public:
  virtual ~TVekStream() = default;

  // Copies up to `count` bytes from the position on and returns how many it copied.
  virtual int64_t Read(void* buffer, int64_t count) = 0;
  // Writes `count` bytes at the position, growing the stream as needed.
  virtual void Write(const void* buffer, int64_t count) = 0;
  virtual int64_t Position() const = 0;
  // A position beyond the end is allowed; reading there finds no bytes.
  virtual void SetPosition(int64_t pos) = 0;
  virtual int64_t Size() const = 0;

  // Exactly `count` bytes, or EReadError ("Stream read error").
  void ReadBuffer(void* buffer, int64_t count);
  void WriteBuffer(const void* buffer, int64_t count) { Write(buffer, count); }

  int32_t ReadInt32();
  int64_t ReadInt64();
  void WriteInt32(int32_t value);
  void WriteInt64(int64_t value);
  // A stream string; a length of 0 or below stands alone for the empty text.
  std::u16string ReadString();
  void WriteString(const std::u16string& text);
};
