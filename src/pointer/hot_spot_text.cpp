#include "pointer/hot_spot_text.h"

#include "pointer/pointer_pixels.h"

bool scanHotSpotCoordinate(MemoryText& text, std::int32_t& value) {
  static_assert(-kHotSpotMin == kHotSpotMax, "one largest magnitude serves both signs");
  constexpr NumberRange kCoordinate = {kHotSpotMax, true, PastLargest::kSaturates, 10};
  ScannedNumber number;
  if (scanNumber(text, kCoordinate, number) == NumberScan::kNoNumber) {
    return false;
  }
  const auto magnitude = static_cast<std::int32_t>(number.magnitude);
  value = number.negative ? -magnitude : magnitude;
  return true;
}

HotSpotText readHotSpotPair(const unsigned char* text, std::size_t size,
                            std::int16_t (&hotSpot)[2]) {
  MemoryText in(text, size);
  std::int32_t x = 0;
  std::int32_t y = 0;
  if (!scanHotSpotCoordinate(in, x) || in.peek() != ',') {
    return HotSpotText::kMalformed;
  }
  in.advance();
  if (!scanHotSpotCoordinate(in, y) || !in.atEnd()) {
    return HotSpotText::kMalformed;
  }
  return storeHotSpot(x, y, hotSpot) ? HotSpotText::kRead : HotSpotText::kOutOfRange;
}
