// The pointer as 16 x 16 pixels: the usual mouse-driver reading of the mask
// words of CursorValues. The driver ANDs the screen with the screen mask, then
// XORs the cursor mask in, so each pixel is one of four kinds.
#ifndef VEK2C_POINTER_POINTER_PIXELS_H
#define VEK2C_POINTER_POINTER_PIXELS_H

#include <cstdint>

#include "pointer/cursor_values.h"

constexpr std::uint16_t kPointerSide = 16;

// The range of each hot-spot coordinate that the driver takes.
constexpr std::int16_t kHotSpotMin = -16;
constexpr std::int16_t kHotSpotMax = 16;

// The kinds by their bits: screen-mask bit, then cursor-mask bit.
enum class PixelKind : std::uint8_t {
  kBlack = 0,        // 0 0
  kWhite = 1,        // 0 1
  kTransparent = 2,  // 1 0
  kInverted = 3,     // 1 1: the screen shows through inverted
};

// The kind of a pixel by its screen-mask and cursor-mask bits.
PixelKind pixelKindOf(bool screenBit, bool cursorBit);

// Column 0 is the leftmost pixel (bit 15 of its row's words), row 0 the top.
PixelKind pixelAt(const CursorValues& values, std::uint16_t column, std::uint16_t row);
void setPixel(CursorValues& values, std::uint16_t column, std::uint16_t row, PixelKind kind);

bool isHotSpotCoordinate(std::int32_t value);

// Stores x,y as the hot spot when both lie in range; otherwise returns false
// and stores nothing.
bool storeHotSpot(std::int32_t x, std::int32_t y, std::int16_t (&hotSpot)[2]);

#endif  // VEK2C_POINTER_POINTER_PIXELS_H
