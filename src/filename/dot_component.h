// "." and "..", the current and the parent directory: path components that
// are never names.
#ifndef VEK2C_FILENAME_DOT_COMPONENT_H
#define VEK2C_FILENAME_DOT_COMPONENT_H

#include <cstddef>

inline bool isDotComponent(const char* text, std::size_t length) {
  return (length == 1 || length == 2) && text[0] == '.' && text[length - 1] == '.';
}

#endif  // VEK2C_FILENAME_DOT_COMPONENT_H
