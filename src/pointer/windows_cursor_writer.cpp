#include "pointer/windows_cursor_writer.h"

#include <cstdint>

#include "freestanding/copy_bytes.h"
#include "pointer/pointer_pixels.h"
#include "textio/format.h"

namespace {

constexpr std::size_t kSide = 32;
constexpr std::size_t kRowBytes = kSide / 8;
constexpr std::size_t kMaskBytes = kRowBytes * kSide;
// The header, the one directory entry, the bitmap's header and its colour
// table, the same for every pointer but for the hot spot; then the XOR
// bitmap and the AND mask, each row from the bottom.
constexpr unsigned char kHead[] = {
    0,         0,     2, 0, 1,     0,        // a cursor of one image
    kSide,     kSide, 0, 0, 0,     0, 0, 0,  // 32 x 32, the hot spot to come
    0x30,      0x01,  0, 0, 22,    0, 0, 0,  // 304 bytes of image at 22
    40,        0,     0, 0, kSide, 0, 0, 0,  // a bitmap header of 40 bytes
    2 * kSide, 0,     0, 0, 1,     0, 1, 0,  // the XOR and AND rows, 1 plane, 1 bit
    0,         0,     0, 0, 0,     0, 0, 0, 0, 0, 0, 0, 0,    0,    0,    0,
    0,         0,     0, 0, 0,     0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0,  // black, white
};
constexpr std::size_t kHotSpotAt = 10;
constexpr std::size_t kXorAt = sizeof kHead;
constexpr std::size_t kAndAt = kXorAt + kMaskBytes;
static_assert(kAndAt + kMaskBytes == kWindowsCursorSize, "the file holds its parts");
static_assert(kWindowsCursorSize - 22 == 0x130, "the image's size in the entry");

bool isOnPointer(std::int16_t coordinate) {
  return coordinate >= 0 && coordinate < kPointerSide;
}

}  // namespace

bool writeWindowsCursor(const CursorValues& values, unsigned char (&file)[kWindowsCursorSize]) {
  if (!isOnPointer(values.hotSpot[0]) || !isOnPointer(values.hotSpot[1])) {
    return false;
  }
  copyBytes(file, kHead, sizeof kHead);
  file[kHotSpotAt] = static_cast<unsigned char>(values.hotSpot[0]);
  file[kHotSpotAt + 2] = static_cast<unsigned char>(values.hotSpot[1]);
  unsigned char* const xorRows = file + kXorAt;
  unsigned char* const andRows = file + kAndAt;
  for (std::size_t i = 0; i < kMaskBytes; ++i) {
    xorRows[i] = 0;
    andRows[i] = 0xff;
  }
  for (std::size_t row = 0; row < kPointerSide; ++row) {
    const std::size_t at = (kSide - 1 - row) * kRowBytes;
    const std::uint16_t screen = values.maskWords[row];
    const std::uint16_t cursor = values.maskWords[kPointerSide + row];
    andRows[at] = static_cast<unsigned char>(screen >> 8);
    andRows[at + 1] = static_cast<unsigned char>(screen);
    xorRows[at] = static_cast<unsigned char>(cursor >> 8);
    xorRows[at + 1] = static_cast<unsigned char>(cursor);
  }
  return true;
}

bool isWrittenWindowsCursor(const unsigned char* data, std::size_t size) {
  if (size != kWindowsCursorSize) {
    return false;
  }
  for (std::size_t i = 0; i < sizeof kHead; ++i) {
    if (i != kHotSpotAt && i != kHotSpotAt + 2 && data[i] != kHead[i]) {
      return false;
    }
  }
  return true;
}

void printWindowsCursorHotSpotProblem(TextWriter& out, const CursorValues& values) {
  print(out, "a Windows cursor needs a hot spot from 0,0 to 15,15 on the pointer, not %d,%d",
        values.hotSpot[0], values.hotSpot[1]);
}
