/* Preloaded into the program by fault tests that need a real process, to stop
   it at a chosen moment; every other host fault is made in-process, through
   the table of system calls (tests/unit/posix_os_test.cpp).
     VEK2C_FAULT_STOP_AT=N     the Nth write to a temporary file of the program
                               stores half its bytes, then the program stops
                               itself (SIGSTOP), so that a test can interrupt
                               it at that moment */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static void* next(const char* name) {
  return dlsym(RTLD_NEXT, name);
}

typedef int (*OpenatFunction)(int, const char*, int, ...);

/* The temporary file the program has open, by the name it gives them. */
static int temporaryFd = -1;

static int isTemporaryName(const char* path) {
  const char* name = strrchr(path, '/');
  return strncmp(name != NULL ? name + 1 : path, ".vek2c", 6) == 0;
}

static int openatNoting(const char* name, int directory, const char* path, int flags,
                        va_list rest) {
  mode_t mode = (flags & O_CREAT) ? (mode_t)va_arg(rest, int) : 0;
  void* symbol = next(name);
  OpenatFunction real;
  memcpy(&real, &symbol, sizeof real); /* ISO C has no cast from data to function pointers */
  int fd = real(directory, path, flags, mode);
  if (fd >= 0 && isTemporaryName(path)) {
    temporaryFd = fd;
  }
  return fd;
}

int openat(int directory, const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  int fd = openatNoting("openat", directory, path, flags, rest);
  va_end(rest);
  return fd;
}

int openat64(int directory, const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  int fd = openatNoting("openat64", directory, path, flags, rest);
  va_end(rest);
  return fd;
}

typedef ssize_t (*WriteFunction)(int, const void*, size_t);

ssize_t write(int fd, const void* buffer, size_t size) {
  static long temporaryWrites;
  const char* stopAt = getenv("VEK2C_FAULT_STOP_AT");
  size_t allowed = size;
  int stop = 0;
  if (stopAt != NULL && fd == temporaryFd && ++temporaryWrites == atol(stopAt)) {
    allowed = size / 2;
    stop = 1;
  }
  void* symbol = next("write");
  WriteFunction real;
  memcpy(&real, &symbol, sizeof real);
  const ssize_t written = real(fd, buffer, allowed);
  if (stop) {
    raise(SIGSTOP);
  }
  return written;
}
