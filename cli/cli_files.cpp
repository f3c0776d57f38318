#include "cli_files.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

void RequireWordListFile(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) {
    throw std::runtime_error("word list not found: '" + path + "'");
  }
  if (!std::filesystem::is_regular_file(status)) {
    throw std::runtime_error("word list is not a file: '" + path + "'");
  }
}

void RefuseWritingOverWordList(const std::string& out, const std::string& words) {
  std::error_code error;  // a file that does not exist yet is no other file
  if (std::filesystem::equivalent(out, words, error)) {
    throw std::runtime_error("OUT is the word list '" + words + "'");
  }
}
