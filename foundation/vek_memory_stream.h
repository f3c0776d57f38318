// A stream over bytes held in memory: what the tests and callers use to build a stream form
// before writing it to a file (with WriteFileAtomic), or to read one from a file's bytes.
#pragma once

#include <string>

#include "vek_stream.h"

class TVekMemoryStream : public TVekStream {
 public:
  TVekMemoryStream() = default;
  explicit TVekMemoryStream(std::string bytes) : FBytes(std::move(bytes)) {}

  int64_t Read(void* buffer, int64_t count) override;
  void Write(const void* buffer, int64_t count) override;
  int64_t Position() const override { return FPosition; }
  void SetPosition(int64_t pos) override;
  int64_t Size() const override { return static_cast<int64_t>(FBytes.size()); }

  const std::string& Bytes() const { return FBytes; }

 private:
  std::string FBytes;
  int64_t FPosition = 0;
};
