// The file system calls of the POSIX services, in one table of function
// pointers: every such call the services make goes through it, so that a test
// can put its own in their place, in-process, and make the host fail as it may
// but rarely does.
#ifndef VEK2C_PLATFORM_POSIX_SYSTEM_CALLS_H
#define VEK2C_PLATFORM_POSIX_SYSTEM_CALLS_H

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace syscalls {

struct Table {
  int (*openat)(int directory, const char* path, int flags, mode_t mode);
  ssize_t (*read)(int fd, void* buffer, size_t size);
  off_t (*lseek)(int fd, off_t offset, int whence);
  ssize_t (*write)(int fd, const void* buffer, size_t size);
  int (*close)(int fd);
  int (*fstat)(int fd, struct stat* info);
  int (*fstatat)(int directory, const char* path, struct stat* info, int flags);
  int (*faccessat)(int directory, const char* path, int mode, int flags);
  int (*fchmod)(int fd, mode_t mode);
  int (*fsync)(int fd);
  int (*renameat)(int fromDirectory, const char* from, int toDirectory, const char* to);
  int (*unlinkat)(int directory, const char* path, int flags);
  int (*dupAbove)(int fd, int lowest);  // fcntl(F_DUPFD_CLOEXEC)
  DIR* (*fdopendir)(int fd);
  dirent* (*readdir)(DIR* directory);
  int (*closedir)(DIR* directory);
};

// The system's own calls.
extern const Table kSystem;

// The calls in use: kSystem, unless a test put others in their place.
extern Table calls;

// Opens `path` relative to `directory` (AT_FDCWD: the current one) as openat
// does, again when a signal interrupted it. The descriptor is never one of
// the standard 0, 1 and 2, which are free only when the program was started
// with them closed: what goes to standard output must not land in a file.
int openAt(int directory, const char* path, int flags, mode_t mode = 0);

// Opens the directory `path` relative to `directory` for reading its entries.
DIR* openDirectory(int directory, const char* path);

}  // namespace syscalls

#endif  // VEK2C_PLATFORM_POSIX_SYSTEM_CALLS_H
