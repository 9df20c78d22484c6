#include "platform/posix/system_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>  // renameat

namespace syscalls {

constexpr Table kSystem = {
    [](int directory, const char* path, int flags, mode_t mode) {
      return ::openat(directory, path, flags, mode);
    },
    ::read,
    ::lseek,
    ::write,
    ::close,
    ::fstat,
    ::fstatat,
    ::faccessat,
    ::fchmod,
    ::fsync,
    ::renameat,
    ::unlinkat,
    [](int fd, int lowest) { return ::fcntl(fd, F_DUPFD_CLOEXEC, lowest); },
    ::fdopendir,
    ::readdir,
    ::closedir,
};

Table calls = kSystem;

int openAt(int directory, const char* path, int flags, mode_t mode) {
  int fd;
  do {
    fd = calls.openat(directory, path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0 || fd > STDERR_FILENO) {
    return fd;
  }
  const int moved = calls.dupAbove(fd, STDERR_FILENO + 1);
  const int error = errno;
  calls.close(fd);
  errno = error;
  return moved;
}

DIR* openDirectory(int directory, const char* path) {
  const int fd = openAt(directory, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    return nullptr;
  }
  DIR* entries = calls.fdopendir(fd);
  if (entries == nullptr) {
    calls.close(fd);
  }
  return entries;
}

}  // namespace syscalls
