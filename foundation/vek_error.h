// The library's error: an exception carrying a fixed English message in 16-bit text.
#pragma once

#include <exception>
#include <string>

class EVekError : public std::exception {
 public:
  explicit EVekError(std::u16string message);
  const std::u16string& Message() const { return FMessage; }
  // The message in UTF-8.
  const char* what() const noexcept override { return FWhat.c_str(); }

 private:
  std::u16string FMessage;
  std::string FWhat;
};

// A list index outside 0..Count-1 (the list's index error).
class EListError : public EVekError {
 public:
  using EVekError::EVekError;
};

// A file that does not exist, cannot be read or cannot be written.
class EFileError : public EVekError {
 public:
  using EVekError::EVekError;
};

// Reading a stream or a stored form failed: too few bytes, or a damaged record.
class EReadError : public EVekError {
 public:
  using EVekError::EVekError;
};

// A class name read from a stored form is not in the class registry.
class EClassNotFound : public EVekError {
 public:
  using EVekError::EVekError;
};

// An XML text that cannot be parsed.
class EXmlError : public EVekError {
 public:
  using EVekError::EVekError;
};
