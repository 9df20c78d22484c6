#include "pointer/hot_spot_text.h"

#include "pointer/image_pointer_reader.h"
#include "pointer/pointer_pixels.h"

namespace {

// One coordinate from -kLargest to kLargest; one beyond comes as one just
// outside the range. A constant range keeps each reading as small as it was.
template <std::int16_t kLargest>
bool scanCoordinate(MemoryText& text, std::int32_t& value) {
  constexpr NumberRange kCoordinate = {kLargest, true, PastLargest::kSaturates, 10};
  ScannedNumber number;
  if (scanNumber(text, kCoordinate, number) == NumberScan::kNoNumber) {
    return false;
  }
  const auto magnitude = static_cast<std::int32_t>(number.magnitude);
  value = number.negative ? -magnitude : magnitude;
  return true;
}

// "X,Y", each from -kLargest to kLargest, stored only when both were read and
// lie in range.
template <std::int16_t kLargest>
HotSpotText readPair(const unsigned char* text, std::size_t size, std::int16_t (&pair)[2]) {
  MemoryText in(text, size);
  std::int32_t x = 0;
  std::int32_t y = 0;
  if (!scanCoordinate<kLargest>(in, x) || in.peek() != ',') {
    return HotSpotText::kMalformed;
  }
  in.advance();
  if (!scanCoordinate<kLargest>(in, y) || !in.atEnd()) {
    return HotSpotText::kMalformed;
  }
  if (x < -kLargest || x > kLargest || y < -kLargest || y > kLargest) {
    return HotSpotText::kOutOfRange;
  }
  pair[0] = static_cast<std::int16_t>(x);
  pair[1] = static_cast<std::int16_t>(y);
  return HotSpotText::kRead;
}

}  // namespace

bool scanHotSpotCoordinate(MemoryText& text, std::int32_t& value) {
  static_assert(-kHotSpotMin == kHotSpotMax, "one largest magnitude serves both signs");
  return scanCoordinate<kHotSpotMax>(text, value);
}

HotSpotText readHotSpotPair(const unsigned char* text, std::size_t size,
                            std::int16_t (&hotSpot)[2]) {
  return readPair<kHotSpotMax>(text, size, hotSpot);
}

HotSpotText readImageHotSpotPair(const unsigned char* text, std::size_t size,
                                 std::int16_t (&pair)[2]) {
  return readPair<kLargestImageSide>(text, size, pair);
}
