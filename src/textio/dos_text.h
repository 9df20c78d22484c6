// The end of DOS text: the first Ctrl-Z ends a text file's data, whatever
// follows it.
#ifndef VEK2C_TEXTIO_DOS_TEXT_H
#define VEK2C_TEXTIO_DOS_TEXT_H

#include <cstddef>

constexpr unsigned char kCtrlZ = 26;

// The length of the text in bytes[0, size): up to its first Ctrl-Z.
inline std::size_t dosTextLength(const unsigned char* bytes, std::size_t size) {
  std::size_t length = 0;
  while (length < size && bytes[length] != kCtrlZ) {
    ++length;
  }
  return length;
}

#endif  // VEK2C_TEXTIO_DOS_TEXT_H
