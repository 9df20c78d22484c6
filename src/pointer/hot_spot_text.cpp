#include "pointer/hot_spot_text.h"

#include "pointer/pointer_pixels.h"

namespace {

// One coordinate from -largest to largest; one past it stands for any beyond.
bool scanCoordinate(MemoryText& text, std::int16_t largest, std::int32_t& value) {
  const NumberRange range = {static_cast<std::uint32_t>(largest), true, PastLargest::kSaturates,
                             10};
  ScannedNumber number;
  if (scanNumber(text, range, number) == NumberScan::kNoNumber) {
    return false;
  }
  const auto magnitude = static_cast<std::int32_t>(number.magnitude);
  value = number.negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

bool scanHotSpotCoordinate(MemoryText& text, std::int32_t& value) {
  static_assert(-kHotSpotMin == kHotSpotMax, "one largest magnitude serves both signs");
  return scanCoordinate(text, kHotSpotMax, value);
}

HotSpotText readHotSpotPair(const unsigned char* text, std::size_t size,
                            std::int16_t (&hotSpot)[2]) {
  return readCoordinatePair(text, size, kHotSpotMax, hotSpot);
}

HotSpotText readCoordinatePair(const unsigned char* text, std::size_t size, std::int16_t largest,
                               std::int16_t (&pair)[2]) {
  MemoryText in(text, size);
  std::int32_t x = 0;
  std::int32_t y = 0;
  if (!scanCoordinate(in, largest, x) || in.peek() != ',') {
    return HotSpotText::kMalformed;
  }
  in.advance();
  if (!scanCoordinate(in, largest, y) || !in.atEnd()) {
    return HotSpotText::kMalformed;
  }
  if (x < -largest || x > largest || y < -largest || y > largest) {
    return HotSpotText::kOutOfRange;
  }
  pair[0] = static_cast<std::int16_t>(x);
  pair[1] = static_cast<std::int16_t>(y);
  return HotSpotText::kRead;
}
