#include "model/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::error_code lastWriteError;

// Keeps errno as the reason of the failure and reports false.
bool Failed() {
  lastWriteError = std::error_code(errno, std::generic_category());
  return false;
}

// The file the save really replaces: the target of a symbolic link, else the path itself.
std::string ResolveTarget(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
    if (real) return std::string(real.get());
  }
  return path;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Mode of the new file: the old file's, or what a plain create would give.
mode_t ModeFor(const std::string& target) {
  struct stat st {};
  if (stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = ENOSPC;  // a device that takes nothing more is full
    if (written <= 0) return Failed();
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(std::string_view path, std::string_view content) {
  if (path.empty()) {
    errno = ENOENT;
    return Failed();
  }
  const std::string target = ResolveTarget(std::string(path));
  const std::string folder = FolderOf(target);
  std::string temp = folder + "/.pelki-save-XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return Failed();
  bool ok = (fchmod(fd, ModeFor(target)) == 0 || Failed()) && WriteAll(fd, content) &&
            (fsync(fd) == 0 || Failed());
  ok = (close(fd) == 0 || Failed()) && ok;
  if (ok) {
    struct stat st {};
    // Never replace a folder (or anything else that is not a plain file) with the model.
    if (stat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
      ok = Failed();
    }
  }
  ok = ok && (std::rename(temp.c_str(), target.c_str()) == 0 || Failed());
  if (!ok) {
    std::remove(temp.c_str());
    return false;
  }
  lastWriteError.clear();
  return true;
}

std::error_code LastWriteError() {
  return lastWriteError;
}

void ClearWriteError() {
  lastWriteError.clear();
}
