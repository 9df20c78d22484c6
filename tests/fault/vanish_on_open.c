/* Preloaded into the program by the end-to-end cases marked "preload": the
   file GONE.VEK is deleted the moment the program opens it, as if another
   process removed it between the directory search and the conversion. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <string.h>
#include <unistd.h>

typedef int (*OpenFunction)(const char*, int, ...);

static int openAfterVanishing(const char* name, const char* path, int flags, va_list rest) {
  mode_t mode = (flags & O_CREAT) ? (mode_t)va_arg(rest, int) : 0;
  if (strcmp(path, "GONE.VEK") == 0) {
    unlink(path);
  }
  void* symbol = dlsym(RTLD_NEXT, name);
  OpenFunction real;
  memcpy(&real, &symbol, sizeof real); /* ISO C has no cast from data to function pointers */
  return real(path, flags, mode);
}

int open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  int fd = openAfterVanishing("open", path, flags, rest);
  va_end(rest);
  return fd;
}

int open64(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  int fd = openAfterVanishing("open64", path, flags, rest);
  va_end(rest);
  return fd;
}
