// The 34 values of one cursor file.
#ifndef VEK2C_POINTER_CURSOR_VALUES_H
#define VEK2C_POINTER_CURSOR_VALUES_H

#include <cstdint>

constexpr std::uint16_t kMaskWordCount = 32;
constexpr std::uint16_t kCursorValueCount = kMaskWordCount + 2;

struct CursorValues {
  // The screen mask, then the cursor mask: 16 words each, one a row from the
  // top, bit 15 the leftmost pixel.
  std::uint16_t maskWords[kMaskWordCount];
  // Value 33, the hot spot's column, then value 34, its row, counted from the
  // top-left pixel.
  std::int16_t hotSpot[2];
};

#endif  // VEK2C_POINTER_CURSOR_VALUES_H
