// The one byte copy of the core. It names the compiler's builtin, which every
// build either inlines or turns into a call of the platform's own memcpy.
#ifndef VEK2C_FREESTANDING_COPY_BYTES_H
#define VEK2C_FREESTANDING_COPY_BYTES_H

#include <cstddef>

inline void copyBytes(void* to, const void* from, std::size_t count) {
  __builtin_memcpy(to, from, count);
}

#endif  // VEK2C_FREESTANDING_COPY_BYTES_H
