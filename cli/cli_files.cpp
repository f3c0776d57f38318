/*
 * Guards the paths a command reads and writes: a word list must be an existing regular file, and
 * an output must not be an input, the word list, a read-only file or the command's own output
 * stream. Every check reports by throwing, so callers run them before writing anything.
 * WriteGridFile picks the saver by extension, and anything other than .ipuz or .pzl gets the
 * native save. LoadCliLayout rejects a near-empty file before parsing it.
 */
#include "cli_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "cli_options.h"
#include "nelvo_ipuz.h"
#include "nelvo_layout_error.h"
#include "nelvo_puzzle.h"
#include "vek_error.h"
#include "vek_files.h"
#include "vek_utils.h"

namespace fs = std::filesystem;

namespace {

// Whether two paths name one file: the same file on disk, or one name not made yet.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  // equivalent fails when either path does not exist, so the weakly_canonical comparison is what
  // catches an output name not made yet that resolves to the other path.
  if (fs::equivalent(a, b, error)) {
    return true;
  }
  const fs::path canonicalA = fs::weakly_canonical(a, error);
  if (error) {
    return false;
  }
  const fs::path canonicalB = fs::weakly_canonical(b, error);
  return !error && canonicalA == canonicalB;
}

// An existing file without write permission for this user, or without any write bit (which
// the superuser could override, but a read-only file says the user wants it kept).
bool ReadOnlyFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return false;
  }
  // access checks the real user's permission; the mode test also refuses a file with no write bit,
  // which the superuser could otherwise still write.
  return ::access(path.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0;
}

// Whether `path` is the file the program's standard output or error goes to: a result written
// there would replace the lines the command prints.
bool IsStandardStream(const std::string& path) {
  struct stat target {};
  if (::stat(path.c_str(), &target) != 0) {
    return false;
  }
  // Only a regular file can match: a terminal or pipe on stdout is skipped even when stat of the
  // target succeeds.
  for (int fd : {STDOUT_FILENO, STDERR_FILENO}) {
    struct stat stream {};
    if (::fstat(fd, &stream) == 0 && S_ISREG(stream.st_mode) && stream.st_dev == target.st_dev &&
        stream.st_ino == target.st_ino) {
      return true;
    }
  }
  return false;
}

}  // namespace

void RequireWordListFile(const std::string& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) {
    throw std::runtime_error("word list not found: '" + QuotedName(path) + "'");
  }
  if (!std::filesystem::is_regular_file(status)) {
    throw std::runtime_error("word list is not a file: '" + QuotedName(path) + "'");
  }
}

void RefuseWritingOverWordList(const std::string& out, const std::string& words) {
  std::error_code error;  // a file that does not exist yet is no other file
  if (std::filesystem::equivalent(out, words, error)) {
    throw std::runtime_error("OUT is the word list '" + QuotedName(words) + "'");
  }
}

void CheckOutputFile(const std::string& out, const std::vector<std::string>& inputs) {
  for (const std::string& input : inputs) {
    if (SameFile(out, input)) {
      throw std::runtime_error("OUT is the input file '" + QuotedName(input) +
                               "'; give the output another name");
    }
  }
  // An output equal to an input is named as such before this more general unwritable-file message
  // can report it.
  const std::u16string why = WhyNotWritable(PathFromNative(out));
  if (!why.empty()) {
    throw EFileError(u"Cannot write file \"" + QuotedPath(PathFromNative(out)) + u"\". " + why);
  }
  if (IsStandardStream(out)) {
    throw std::runtime_error("OUT is the file the command's own output goes to: '" +
                             QuotedName(out) + "'");
  }
  if (ReadOnlyFile(out)) {
    throw std::runtime_error("OUT exists and is read-only; it is not replaced: '" + QuotedName(out) + "'");
  }
}

void RequireOutputExtension(const std::string& out, const std::vector<std::string>& extensions) {
  const std::string ext = FileExtension(out);
  std::string names;
  for (size_t i = 0; i < extensions.size(); ++i) {
    if (ext == extensions[i]) {
      return;
    }
    // Builds the accepted names for the message, e.g. ".plo, .pzl or .ipuz"; a matching extension
    // returns before the message is used.
    names += (i == 0 ? "" : i + 1 == extensions.size() ? " or " : ", ") + extensions[i];
  }
  throw std::runtime_error("OUT must end in " + names + ": '" + QuotedName(out) + "'");
}

void RequireGridOutput(const std::string& out) {
  RequireOutputExtension(out, {".plo", ".pzl", ".ipuz"});
}

void WriteGridFile(TPuzzle& puzzle, const std::string& out) {
  const std::string extension = FileExtension(out);
  if (extension == ".ipuz") {
    SaveIpuzFile(puzzle, PathFromNative(out));
  } else if (extension == ".pzl") {
    puzzle.SavePuzzleToFile(PathFromNative(out));
  } else {
    puzzle.SaveToFile(PathFromNative(out));
  }
}

void LoadCliLayout(TPuzzle& puzzle, const std::string& path) {
  std::error_code error;
  const uintmax_t size = fs::file_size(path, error);
  // Files over 16 bytes, or whose size cannot be read, go straight to the loader; a small file
  // holding only spaces, tabs, line ends and UTF-8 byte-order-mark bytes is reported as empty.
  if (!error && size <= 16) {
    const std::string bytes = ReadFileBytes(PathFromNative(path));
    if (bytes.find_first_not_of(" \t\r\n\xEF\xBB\xBF") == std::string::npos) {
      throw std::runtime_error("the layout file is empty: '" + QuotedName(path) + "'");
    }
  }
  try {
    puzzle.LoadFromFile(PathFromNative(path));
  } catch (const ELayoutValueError& e) {
    throw EVekError(e.Message() + u" (member \"" + QuotedInput(e.Member()) + u"\")");
  }
}
