#include "pointer/windows_cursor_writer.h"

#include <cstdint>

#include "pointer/pointer_pixels.h"
#include "textio/format.h"

namespace {

constexpr std::uint8_t kSide = 32;
constexpr std::size_t kRowBytes = kSide / 8;
constexpr std::size_t kMaskBytes = kRowBytes * kSide;
// The header, the one directory entry, the bitmap's header, then its colour
// table, its XOR bitmap and its AND mask, each row from the bottom.
constexpr std::size_t kImageAt = 6 + 16;
constexpr std::size_t kInfoSize = 40;
constexpr std::size_t kColoursAt = kImageAt + kInfoSize;
constexpr std::size_t kXorAt = kColoursAt + 2 * 4;
constexpr std::size_t kAndAt = kXorAt + kMaskBytes;
static_assert(kAndAt + kMaskBytes == kWindowsCursorSize, "the file holds its parts");

void put16(unsigned char* at, std::uint16_t value) {
  at[0] = static_cast<unsigned char>(value);
  at[1] = static_cast<unsigned char>(value >> 8);
}

void put32(unsigned char* at, std::uint32_t value) {
  put16(at, static_cast<std::uint16_t>(value));
  put16(at + 2, static_cast<std::uint16_t>(value >> 16));
}

bool isOnPointer(std::int16_t coordinate) {
  return coordinate >= 0 && coordinate < kPointerSide;
}

}  // namespace

bool writeWindowsCursor(const CursorValues& values, unsigned char (&file)[kWindowsCursorSize]) {
  if (!isOnPointer(values.hotSpot[0]) || !isOnPointer(values.hotSpot[1])) {
    return false;
  }
  for (unsigned char& byte : file) {
    byte = 0;
  }
  put16(file + 2, 2);  // a cursor
  put16(file + 4, 1);  // of one image
  unsigned char* entry = file + 6;
  entry[0] = kSide;
  entry[1] = kSide;
  put16(entry + 4, static_cast<std::uint16_t>(values.hotSpot[0]));
  put16(entry + 6, static_cast<std::uint16_t>(values.hotSpot[1]));
  put32(entry + 8, kWindowsCursorSize - kImageAt);
  put32(entry + 12, kImageAt);
  unsigned char* info = file + kImageAt;
  put32(info, kInfoSize);
  put32(info + 4, kSide);
  put32(info + 8, 2 * kSide);  // the XOR bitmap and the AND mask
  put16(info + 12, 1);         // plane
  put16(info + 14, 1);         // bit per pixel
  for (std::size_t channel = 4; channel < 7; ++channel) {
    file[kColoursAt + channel] = 0xff;  // white; black is all zero
  }
  for (std::size_t row = 0; row < kSide; ++row) {
    unsigned char* xorRow = file + kXorAt + (kSide - 1 - row) * kRowBytes;
    unsigned char* andRow = file + kAndAt + (kSide - 1 - row) * kRowBytes;
    const bool onPointer = row < kPointerSide;
    const std::uint16_t screen = onPointer ? values.maskWords[row] : 0xffff;
    const std::uint16_t cursor = onPointer ? values.maskWords[kPointerSide + row] : 0;
    andRow[0] = static_cast<unsigned char>(screen >> 8);
    andRow[1] = static_cast<unsigned char>(screen);
    andRow[2] = 0xff;
    andRow[3] = 0xff;
    xorRow[0] = static_cast<unsigned char>(cursor >> 8);
    xorRow[1] = static_cast<unsigned char>(cursor);
  }
  return true;
}

void printWindowsCursorHotSpotProblem(TextWriter& out, const CursorValues& values) {
  print(out,
        "the hot spot is %d,%d, and a Windows cursor takes one from 0,0 to 15,15, on the "
        "pointer; move it there",
        values.hotSpot[0], values.hotSpot[1]);
}
