// Reading a pointer from a monochrome Windows cursor (.CUR) or icon (.ICO):
// the first image of 1 bit per pixel. Its AND mask is the screen mask and its
// XOR bitmap, looked up in the colour table (dark black, light white), the
// cursor mask. An image of at most 16 x 16 pixels goes in at the top left; a
// larger one by its smallest box holding every pixel that is not transparent
// and the hot spot, that box's top-left corner at 0,0, the hot spot moving
// with it. An icon's hot spot is 0,0.
#ifndef VEK2C_POINTER_WINDOWS_CURSOR_READER_H
#define VEK2C_POINTER_WINDOWS_CURSOR_READER_H

#include <cstddef>
#include <cstdint>

#include "pointer/cursor_values.h"
#include "textio/text_writer.h"

enum class WindowsCursorProblem : std::uint8_t {
  kNone,
  kDamaged,        // not a cursor or icon, or cut short
  kNotMonochrome,  // no image of 1 bit per pixel
  kTooLarge,       // the box is `width` x `height` pixels
  kHotSpotOutside,
};

struct WindowsCursorResult {
  WindowsCursorProblem problem;
  std::uint16_t width;
  std::uint16_t height;
};

// Whether data[0, size) begins as a cursor or icon file does.
bool isWindowsCursor(const unsigned char* data, std::size_t size);

WindowsCursorResult readWindowsCursor(const unsigned char* data, std::size_t size,
                                      CursorValues& values);

// Prints what is wrong, without a line end.
void printWindowsCursorProblem(TextWriter& out, const WindowsCursorResult& result);

#endif  // VEK2C_POINTER_WINDOWS_CURSOR_READER_H
