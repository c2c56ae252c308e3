/*
 * Maps the window layer's file calls onto POSIX descriptors, keeping no state between calls.
 * Opening and creating share one helper that keeps 0 out of the handles, and the calls taking a
 * handle refuse 0 or less. Transfers loop until the count is met, no more bytes move or an error
 * stops them.
 */
#include "platform/files.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keeps descriptor 0 out of the handle space, since 0 means "no file" to every caller.
HFILE Handle(int fd) {
  if (fd != 0) return fd < 0 ? HFILE_ERROR : fd;
  // Duplicates onto the lowest free number from 1 up; close-on-exec is asked for again because a
  // duplicate does not inherit it.
  const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 1);
  ::close(fd);
  return moved < 0 ? HFILE_ERROR : moved;
}

int AccessFlags(int mode) {
  // The mask drops the sharing bits: OF_READWRITE | OF_SHARE_EXCLUSIVE is 0x12, which leaves 2 and
  // opens read-write.
  switch (mode & 0x3) {
    case OF_WRITE:
      return O_WRONLY;
    case OF_READWRITE:
      return O_RDWR;
    default:
      return O_RDONLY;
  }
}

}  // namespace

HFILE _lopen(const char* path, int mode) {
  if (path == nullptr) return HFILE_ERROR;
  return Handle(::open(path, AccessFlags(mode) | O_CLOEXEC));
}

HFILE _lcreat(const char* path, int attr) {
  if (path == nullptr) return HFILE_ERROR;
  // Applies only when the file is created, less the umask; this descriptor can write even with
  // 0444.
  const mode_t perms = (attr & 0x1) != 0 ? 0444 : 0666;
  return Handle(::open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, perms));
}

long _lread(HFILE h, void* buffer, std::size_t count) {
  if (h <= 0) return HFILE_ERROR;
  auto* out = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(h, out + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    // Bytes already read are reported instead of the error, so a short count does not prove end of
    // file.
    if (n < 0) return done > 0 ? static_cast<long>(done) : HFILE_ERROR;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long>(done);
}

long _lwrite(HFILE h, const void* buffer, std::size_t count) {
  if (h <= 0) return HFILE_ERROR;
  const auto* in = static_cast<const char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(h, in + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return done > 0 ? static_cast<long>(done) : HFILE_ERROR;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<long>(done);
}

long _llseek(HFILE h, long offset, int origin) {
  if (h <= 0) return HFILE_ERROR;
  // An unknown origin counts from the start.
  int whence = SEEK_SET;
  if (origin == FILE_CURRENT) whence = SEEK_CUR;
  if (origin == FILE_END) whence = SEEK_END;
  const off_t pos = ::lseek(h, static_cast<off_t>(offset), whence);
  return pos < 0 ? HFILE_ERROR : static_cast<long>(pos);
}

HFILE _lclose(HFILE h) {
  if (h <= 0) return HFILE_ERROR;
  return ::close(h) == 0 ? 0 : HFILE_ERROR;
}

bool DeleteFile(const char* path) {
  return path != nullptr && ::unlink(path) == 0;
}
