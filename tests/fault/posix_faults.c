/* Preloaded into the program by the end-to-end cases marked "preload", to make
   the host misbehave as it may but rarely does. Each fault is chosen by an
   environment variable; the case's preload file holds the settings.
     VEK2C_FAULT_VANISH=NAME   the file NAME is deleted the moment the program
                               opens it, as if another process removed it
                               between the directory search and the open
     VEK2C_FAULT_FIFO=NAME     the file NAME is replaced by a FIFO the moment
                               the program opens it
     VEK2C_FAULT_EINTR=1       every other read and write fails with EINTR
     VEK2C_FAULT_SHORT=1       every read and write moves at most 3 bytes
     VEK2C_FAULT_UNKNOWN=1     the directory search reports no file types
     VEK2C_FAULT_IGNORE_CASE=1 opening or examining a file that does not exist
                               reaches the entry of its directory whose name
                               differs in case only, as on a file system whose
                               names ignore case
     VEK2C_FAULT_STOP_AT=N     the Nth write to a temporary file of the program
                               stores half its bytes, then the program stops
                               itself (SIGSTOP), so that a test can interrupt
                               it at that moment */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static void* next(const char* name) {
  return dlsym(RTLD_NEXT, name);
}

static int isSet(const char* variable) {
  return getenv(variable) != NULL;
}

static int names(const char* variable, const char* path) {
  const char* name = getenv(variable);
  return name != NULL && strcmp(path, name) == 0;
}

typedef int (*OpenFunction)(const char*, int, ...);

/* The temporary file the program has open, by the name it gives them. */
static int temporaryFd = -1;

static int isTemporaryName(const char* path) {
  const char* name = strrchr(path, '/');
  return strncmp(name != NULL ? name + 1 : path, ".vek2c", 6) == 0;
}

/* With VEK2C_FAULT_IGNORE_CASE, the path of the entry that `path` names when
   letter case is ignored: into `found`, and returns 1 when there is one. */
static int findIgnoringCase(const char* path, char* found) {
  if (!isSet("VEK2C_FAULT_IGNORE_CASE")) {
    return 0;
  }
  const char* slash = strrchr(path, '/');
  const char* name = slash != NULL ? slash + 1 : path;
  const int dirLength = (int)(name - path);
  char directory[PATH_MAX] = ".";
  if (dirLength != 0) {
    snprintf(directory, sizeof directory, "%.*s", dirLength, path);
  }
  DIR* dir = opendir(directory);
  if (dir == NULL) {
    return 0;
  }
  int matched = 0;
  for (struct dirent* entry; !matched && (entry = readdir(dir)) != NULL;) {
    if (strcasecmp(entry->d_name, name) == 0) {
      snprintf(found, PATH_MAX, "%.*s%s", dirLength, path, entry->d_name);
      matched = 1;
    }
  }
  closedir(dir);
  return matched;
}

static int openWithFaults(const char* name, const char* path, int flags, va_list rest) {
  mode_t mode = (flags & O_CREAT) ? (mode_t)va_arg(rest, int) : 0;
  if (names("VEK2C_FAULT_VANISH", path)) {
    unlink(path);
  }
  if (names("VEK2C_FAULT_FIFO", path)) {
    unlink(path);
    mkfifo(path, 0666);
  }
  void* symbol = next(name);
  OpenFunction real;
  memcpy(&real, &symbol, sizeof real); /* ISO C has no cast from data to function pointers */
  int fd = real(path, flags, mode);
  char found[PATH_MAX];
  if (fd < 0 && errno == ENOENT && !(flags & O_CREAT) && findIgnoringCase(path, found)) {
    fd = real(found, flags, mode);
  }
  if (fd >= 0 && isTemporaryName(path)) {
    temporaryFd = fd;
  }
  return fd;
}

int open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  int fd = openWithFaults("open", path, flags, rest);
  va_end(rest);
  return fd;
}

int open64(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  int fd = openWithFaults("open64", path, flags, rest);
  va_end(rest);
  return fd;
}

typedef int (*StatFunction)(const char*, struct stat*);

int stat(const char* path, struct stat* info) {
  void* symbol = next("stat");
  StatFunction real;
  memcpy(&real, &symbol, sizeof real);
  const int result = real(path, info);
  char found[PATH_MAX];
  if (result != 0 && errno == ENOENT && findIgnoringCase(path, found)) {
    return real(found, info);
  }
  return result;
}

/* Decides how much of a transfer of `size` bytes goes ahead: -1 for EINTR. */
static long transferSize(size_t size) {
  static unsigned calls;
  if (isSet("VEK2C_FAULT_EINTR") && calls++ % 2 == 0) {
    errno = EINTR;
    return -1;
  }
  if (isSet("VEK2C_FAULT_SHORT") && size > 3) {
    return 3;
  }
  return (long)size;
}

typedef ssize_t (*ReadFunction)(int, void*, size_t);
typedef ssize_t (*WriteFunction)(int, const void*, size_t);

ssize_t read(int fd, void* buffer, size_t size) {
  const long allowed = transferSize(size);
  if (allowed < 0) {
    return -1;
  }
  void* symbol = next("read");
  ReadFunction real;
  memcpy(&real, &symbol, sizeof real);
  return real(fd, buffer, (size_t)allowed);
}

ssize_t write(int fd, const void* buffer, size_t size) {
  static long temporaryWrites;
  const char* stopAt = getenv("VEK2C_FAULT_STOP_AT");
  long allowed = transferSize(size);
  int stop = 0;
  if (stopAt != NULL && fd == temporaryFd && ++temporaryWrites == atol(stopAt)) {
    allowed = (long)size / 2;
    stop = 1;
  }
  if (allowed < 0) {
    return -1;
  }
  void* symbol = next("write");
  WriteFunction real;
  memcpy(&real, &symbol, sizeof real);
  const ssize_t written = real(fd, buffer, (size_t)allowed);
  if (stop) {
    raise(SIGSTOP);
  }
  return written;
}

typedef struct dirent* (*ReaddirFunction)(DIR*);
typedef struct dirent64* (*Readdir64Function)(DIR*);

struct dirent* readdir(DIR* directory) {
  void* symbol = next("readdir");
  ReaddirFunction real;
  memcpy(&real, &symbol, sizeof real);
  struct dirent* entry = real(directory);
  if (entry != NULL && isSet("VEK2C_FAULT_UNKNOWN")) {
    entry->d_type = DT_UNKNOWN;
  }
  return entry;
}

struct dirent64* readdir64(DIR* directory) {
  void* symbol = next("readdir64");
  Readdir64Function real;
  memcpy(&real, &symbol, sizeof real);
  struct dirent64* entry = real(directory);
  if (entry != NULL && isSet("VEK2C_FAULT_UNKNOWN")) {
    entry->d_type = DT_UNKNOWN;
  }
  return entry;
}
