// The length of a zero-terminated text, for code that has no C library.
#ifndef VEK2C_FREESTANDING_TEXT_LENGTH_H
#define VEK2C_FREESTANDING_TEXT_LENGTH_H

#include <cstddef>

inline std::size_t textLength(const char* text) {
  std::size_t length = 0;
  while (text[length] != '\0') {
    ++length;
  }
  return length;
}

#endif  // VEK2C_FREESTANDING_TEXT_LENGTH_H
