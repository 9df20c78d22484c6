// The PNG services a host may lend vekart. The core knows no image format of
// its own for PNG: a host without these services passes none, and vekart then
// neither reads nor writes PNG images.
#ifndef VEK2C_POINTER_PNG_CODEC_H
#define VEK2C_POINTER_PNG_CODEC_H

#include <cstddef>
#include <cstdint>

#include "pointer/cursor_values.h"
#include "pointer/image_pointer_reader.h"

struct PngCodec {
  // Reads the pointer drawn in a PNG image, its hot spot from its Hotspot text
  // when it has one (`hotSpotFound` tells): the image is bytes[0, size) when
  // `bytes` holds the whole file, else the file at `path` is read. On failure
  // returns false and puts the reason into problem[0, problemSize),
  // zero-terminated.
  bool (*read)(const char* path, const unsigned char* bytes, std::size_t size, CursorValues& values,
               bool& hotSpotFound, char* problem, std::size_t problemSize);

  // Encodes the pointer as an image of 16 x 16 pixels times `scale` (1 to
  // kLargestImageScale) that `read` reads back to the same values. The bytes
  // stay valid until the next call. Returns nullptr when encoding failed.
  const unsigned char* (*encode)(const CursorValues& values, std::uint16_t scale,
                                 std::size_t& size);
};

#endif  // VEK2C_POINTER_PNG_CODEC_H
