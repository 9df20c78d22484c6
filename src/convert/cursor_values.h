// The 34 values of one cursor file.
#ifndef VEK2C_CONVERT_CURSOR_VALUES_H
#define VEK2C_CONVERT_CURSOR_VALUES_H

#include <cstdint>

constexpr std::uint16_t kMaskWordCount = 32;
constexpr std::uint16_t kCursorValueCount = kMaskWordCount + 2;

struct CursorValues {
  std::uint16_t maskWords[kMaskWordCount];  // two blocks of 16, in file order
  std::int16_t pairValues[2];               // the last two values of the file
};

#endif  // VEK2C_CONVERT_CURSOR_VALUES_H
