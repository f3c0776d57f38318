// Saving a file so that a failed save never destroys the previous one, and a successful one
// keeps what the user had: the file's permissions, the links that lead to it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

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

bool WriteAll(int fd, const std::string& bytes) {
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

}  // namespace

void WriteFileAtomic(const std::u16string& path, const std::string& bytes) {
  const std::string target = LinkTarget(PathToNative(path));
  std::string temp;
  const int fd = CreateTemporary(target, temp);
  if (fd < 0) {
    const int error = LastError();
    // The temporary file is ours, not the user's: the message names the file asked for.
    throw EFileError(u"Cannot write file \"" + QuotedPath(path) + u"\". " + Reason(error));
  }
  int error = 0;
  if (!WriteAll(fd, bytes) || !KeepPermissions(fd, target) || ::fsync(fd) != 0) {
    error = LastError();
  }
  if (::close(fd) != 0 && error == 0) {
    error = LastError();
  }
  if (error == 0 && std::rename(temp.c_str(), target.c_str()) != 0) {
    error = LastError();
  }
  if (error == 0) {
    SyncFolder(FolderOf(target));
    return;
  }
  std::remove(temp.c_str());
  throw EFileError(u"Cannot write file \"" + QuotedPath(path) + u"\". " + Reason(error));
}
