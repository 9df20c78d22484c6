/* Preloaded into vekart by png_limits.sh: with VEK2C_FAIL_MALLOC_FROM=N set,
   every malloc of N bytes or more fails, as when memory runs out. */
#include <errno.h>
#include <stdlib.h>

void* __libc_malloc(size_t size);

void* malloc(size_t size) {
  static size_t from;
  static int known;
  if (!known) {
    const char* setting = getenv("VEK2C_FAIL_MALLOC_FROM");
    from = setting != NULL ? strtoul(setting, NULL, 10) : 0;
    known = 1;
  }
  if (from != 0 && size >= from) {
    errno = ENOMEM;
    return NULL;
  }
  return __libc_malloc(size);
}
