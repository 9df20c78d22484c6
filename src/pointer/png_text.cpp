#include "pointer/png_text.h"

#include "freestanding/copy_bytes.h"
#include "pointer/png_codec.h"

namespace {

bool isType(const unsigned char* type, const char* name) {
  for (int i = 0; i < 4; ++i) {
    if (type[i] != static_cast<unsigned char>(name[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool isTextChunk(const unsigned char* type) {
  return isType(type, "tEXt") || isType(type, "zTXt") || isType(type, "iTXt");
}

void takeHotSpotText(const unsigned char* type, const unsigned char* data, std::size_t size,
                     InflateText inflate, HotSpotFound& hotSpot) {
  constexpr std::size_t keyword = sizeof kHotSpotKeyword;  // with its zero
  if (hotSpot.found || size < keyword) {
    return;
  }
  for (std::size_t i = 0; i < keyword; ++i) {
    if (data[i] != static_cast<unsigned char>(kHotSpotKeyword[i])) {
      return;
    }
  }
  const unsigned char* text = data + keyword;
  std::size_t length = size - keyword;
  bool compressed = false;
  if (isType(type, "zTXt")) {
    compressed = true;
    text += 1;  // the compression method
    length = length < 1 ? 0 : length - 1;
  } else if (isType(type, "iTXt")) {
    // The compression flag and method, then the language and the translated
    // keyword, each ending in a zero.
    if (length < 2) {
      return;
    }
    compressed = text[0] != 0;
    std::size_t skip = 2;
    for (int field = 0; field < 2; ++field) {
      while (skip < length && text[skip] != 0) {
        ++skip;
      }
      ++skip;
    }
    if (skip > length) {
      return;
    }
    text += skip;
    length -= skip;
  }
  hotSpot.found = true;
  if (compressed) {
    hotSpot.length = inflate(text, length, hotSpot.text);
  } else {
    hotSpot.length = length < kHotSpotTextLimit ? length : kHotSpotTextLimit;
    copyBytes(hotSpot.text, text, hotSpot.length);
  }
}

bool holdsHotSpotText(const unsigned char* data, std::size_t size) {
  constexpr std::size_t kSignatureSize = 8;
  constexpr std::size_t kFrameSize = 12;  // length, type, CRC
  for (std::size_t at = kSignatureSize; at + kFrameSize <= size;) {
    const std::uint32_t length = std::uint32_t{data[at]} << 24 | std::uint32_t{data[at + 1]} << 16 |
                                 std::uint32_t{data[at + 2]} << 8 | data[at + 3];
    const unsigned char* type = data + at + 4;
    if (isType(type, "IDAT") || length > size - at - kFrameSize) {
      return false;
    }
    if (isType(type, "tEXt")) {
      HotSpotFound hotSpot;
      takeHotSpotText(type, type + 4, length, nullptr, hotSpot);
      if (hotSpot.found) {
        return true;
      }
    }
    at += kFrameSize + length;
  }
  return false;
}
