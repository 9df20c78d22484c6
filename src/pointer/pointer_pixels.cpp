#include "pointer/pointer_pixels.h"

namespace {

constexpr std::uint16_t kScreenMask = 0;
constexpr std::uint16_t kCursorMask = kPointerSide;

std::uint16_t columnBit(std::uint16_t column) {
  return static_cast<std::uint16_t>(0x8000u >> column);
}

void setBit(std::uint16_t& word, std::uint16_t bit, bool on) {
  word = static_cast<std::uint16_t>(on ? word | bit : word & ~bit);
}

}  // namespace

PixelKind pixelKindOf(bool screenBit, bool cursorBit) {
  return static_cast<PixelKind>((screenBit ? 2 : 0) | (cursorBit ? 1 : 0));
}

PixelKind pixelAt(const CursorValues& values, std::uint16_t column, std::uint16_t row) {
  const std::uint16_t bit = columnBit(column);
  const bool screen = (values.maskWords[kScreenMask + row] & bit) != 0;
  const bool cursor = (values.maskWords[kCursorMask + row] & bit) != 0;
  return pixelKindOf(screen, cursor);
}

void setPixel(CursorValues& values, std::uint16_t column, std::uint16_t row, PixelKind kind) {
  const std::uint16_t bit = columnBit(column);
  const auto bits = static_cast<std::uint8_t>(kind);
  setBit(values.maskWords[kScreenMask + row], bit, (bits & 2) != 0);
  setBit(values.maskWords[kCursorMask + row], bit, (bits & 1) != 0);
}

bool isHotSpotCoordinate(std::int32_t value) {
  return value >= kHotSpotMin && value <= kHotSpotMax;
}

bool storeHotSpot(std::int32_t x, std::int32_t y, std::int16_t (&hotSpot)[2]) {
  if (!isHotSpotCoordinate(x) || !isHotSpotCoordinate(y)) {
    return false;
  }
  hotSpot[0] = static_cast<std::int16_t>(x);
  hotSpot[1] = static_cast<std::int16_t>(y);
  return true;
}
