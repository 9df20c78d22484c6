#include "pointer/hot_spot_text.h"

#include "pointer/pointer_pixels.h"

namespace {

// Any value beyond this is as far out of range as any other.
constexpr std::int32_t kSaturation = 100000;

bool isDigit(unsigned char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool scanSignedDecimal(const unsigned char*& text, const unsigned char* end, std::int32_t& value) {
  const unsigned char* p = text;
  const bool negative = p != end && *p == '-';
  if (p != end && (*p == '-' || *p == '+')) {
    ++p;
  }
  if (p == end || !isDigit(*p)) {
    return false;
  }
  std::int32_t magnitude = 0;
  for (; p != end && isDigit(*p); ++p) {
    magnitude = magnitude * 10 + (*p - '0');
    if (magnitude > kSaturation) {
      magnitude = kSaturation;
    }
  }
  value = negative ? -magnitude : magnitude;
  text = p;
  return true;
}

HotSpotText readHotSpotPair(const unsigned char* text, std::size_t size,
                            std::int16_t (&hotSpot)[2]) {
  const unsigned char* end = text + size;
  std::int32_t x = 0;
  std::int32_t y = 0;
  if (!scanSignedDecimal(text, end, x) || text == end || *text++ != ',' ||
      !scanSignedDecimal(text, end, y) || text != end) {
    return HotSpotText::kMalformed;
  }
  return storeHotSpot(x, y, hotSpot) ? HotSpotText::kRead : HotSpotText::kOutOfRange;
}
