// Saving a file so that a failed save never destroys the previous one, and a successful one
// keeps what the user had: the file's permissions, the links that lead to it. A save replaces
// only a regular file (or makes a new one): a folder, FIFO or device a name leads to is never
// replaced by a file, and a save of several files writes all of them or none.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vek_error.h"
#include "vek_files.h"
#include "vek_utils.h"

namespace {

namespace fs = std::filesystem;

// errno, or an input/output error where a call failed without setting it (a write of 0 bytes).
int LastError() {
  return errno != 0 ? errno : EIO;
}

std::u16string Reason(int error) {
  return Utf8ToUtf16(std::strerror(error));
}

// The file a path names, links followed (also a link to a file not made yet). A save through
// a link must write the file it points to, not replace the link by a file.
std::string LinkTarget(const std::string& path) {
  fs::path target = path;
  std::error_code error;
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(target, error)); ++hops) {
    const fs::path next = fs::read_symlink(target, error);
    if (error) {
      break;
    }
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target.string();
}

std::string FolderOf(const std::string& path) {
  const std::string folder = fs::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

// A new, empty file beside `target` under a short name of its own, so that the longest name
// the system allows can still be saved. Made with mode 0666, so the umask applies as to any
// new file.
int CreateTemporary(const std::string& target, std::string& temp) {
  const std::string stem = FolderOf(target) + "/.nelvo-save-" + std::to_string(::getpid()) + "-";
  static std::atomic<unsigned> counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = stem + std::to_string(counter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) {
      return fd;
    }
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// A file saved over an existing one keeps its permissions (and, where allowed, its owner).
bool KeepPermissions(int fd, const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) {
    return true;  // a new file
  }
  // Only a privileged user may give a file away; when that fails the permissions still apply.
  [[maybe_unused]] const int ownerKept = ::fchown(fd, st.st_uid, st.st_gid);
  return ::fchmod(fd, st.st_mode & 07777) == 0;
}

// The rename is durable only once the folder's entry is on disk too. Some file systems do not
// sync folders; the file itself is synced already.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Why nothing may be saved at `target` (links followed already); empty when it may.
std::u16string WhyNotTarget(const std::string& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      return Reason(EISDIR);
    }
    if (S_ISFIFO(st.st_mode)) {
      return u"It is a FIFO (named pipe), not a regular file";
    }
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
      return u"It is a device, not a regular file";
    }
    if (!S_ISREG(st.st_mode)) {
      return u"It is not a regular file";
    }
  }
  // Found now, not when a first file of the save may already be written.
  struct stat folder {};
  if (::stat(FolderOf(target).c_str(), &folder) != 0) {
    return Reason(LastError());
  }
  if (!S_ISDIR(folder.st_mode)) {
    return Reason(ENOTDIR);
  }
  // The temporary file has a short name: a name over the limit would fail only at the rename.
  const std::string name = fs::path(target).filename().string();
  const long longest = ::pathconf(FolderOf(target).c_str(), _PC_NAME_MAX);
  if (longest > 0 && name.size() > static_cast<size_t>(longest)) {
    return Reason(ENAMETOOLONG);
  }
  return u"";
}

[[noreturn]] void CannotWrite(const std::u16string& path, const std::u16string& reason) {
  throw EFileError(u"Cannot write file \"" + QuotedPath(path) + u"\". " + reason);
}

// One file of a save: where it goes, and its new content beside it until the rename.
struct TPendingFile {
  std::u16string Path;  // as asked for, for messages
  std::string Target;   // links followed
  std::string Temp;
  std::string Backup;  // a second name of the old file while others are renamed; empty: none
  bool Existed = false;
  bool Replaced = false;
};

// Writes `bytes` into a new temporary file beside the target; returns the error, or 0.
int WriteTemporary(TPendingFile& file, std::string_view bytes) {
  const int fd = CreateTemporary(file.Target, file.Temp);
  if (fd < 0) {
    file.Temp.clear();
    return LastError();
  }
  int error = 0;
  if (!WriteAll(fd, bytes) || !KeepPermissions(fd, file.Target) || ::fsync(fd) != 0) {
    error = LastError();
  }
  if (::close(fd) != 0 && error == 0) {
    error = LastError();
  }
  return error;
}

// Takes back the renames made so far, so the old files stand as they were, and removes what
// is left of the save.
void Undo(std::vector<TPendingFile>& files) {
  for (TPendingFile& file : files) {
    if (file.Replaced) {
      if (!file.Backup.empty()) {
        std::rename(file.Backup.c_str(), file.Target.c_str());
      } else if (!file.Existed) {
        std::remove(file.Target.c_str());
      }
    } else if (!file.Backup.empty()) {
      std::remove(file.Backup.c_str());
    }
    if (!file.Temp.empty()) {
      std::remove(file.Temp.c_str());
    }
  }
}

// A second name for the old file, taken only when a later rename could still fail: the old
// file can then be put back.
void KeepBackup(TPendingFile& file) {
  std::string backup;
  const int fd = CreateTemporary(file.Target, backup);
  if (fd < 0) {
    return;
  }
  ::close(fd);
  std::remove(backup.c_str());
  if (::link(file.Target.c_str(), backup.c_str()) == 0) {
    file.Backup = backup;
  }
}

using TContents = std::vector<std::pair<std::u16string, std::string_view>>;

void WriteAllOrNone(const TContents& contents) {
  std::vector<TPendingFile> files;
  for (const auto& [path, bytes] : contents) {
    TPendingFile& file = files.emplace_back();
    file.Path = path;
    file.Target = LinkTarget(PathToNative(path));
    std::error_code error;
    file.Existed = fs::exists(file.Target, error);
    const std::u16string why = WhyNotTarget(file.Target);
    if (!why.empty()) {
      CannotWrite(path, why);
    }
  }
  for (size_t i = 0; i < files.size(); ++i) {
    const int error = WriteTemporary(files[i], contents[i].second);
    if (error != 0) {
      Undo(files);
      CannotWrite(files[i].Path, Reason(error));
    }
  }
  for (size_t i = 0; i + 1 < files.size(); ++i) {
    KeepBackup(files[i]);
  }
  for (TPendingFile& file : files) {
    if (std::rename(file.Temp.c_str(), file.Target.c_str()) != 0) {
      const int error = LastError();
      Undo(files);
      CannotWrite(file.Path, Reason(error));
    }
    file.Temp.clear();
    file.Replaced = true;
  }
  for (TPendingFile& file : files) {
    if (!file.Backup.empty()) {
      std::remove(file.Backup.c_str());
    }
    SyncFolder(FolderOf(file.Target));
  }
}

}  // namespace

std::u16string WhyNotWritable(const std::u16string& path) {
  return WhyNotTarget(LinkTarget(PathToNative(path)));
}

void WriteFilesAtomic(const std::vector<std::pair<std::u16string, std::string>>& contents) {
  TContents views;
  for (const auto& [path, bytes] : contents) {
    views.emplace_back(path, bytes);
  }
  WriteAllOrNone(views);
}

void WriteFileAtomic(const std::u16string& path, std::string_view bytes) {
  WriteAllOrNone({{path, bytes}});  // the bytes are not copied: they may be a large drawing
}
