// Reading the pointer of a PNG image that its host's codec has decoded: first
// as 16 x 16 blocks of one kind each (ImagePointerReader), its Hotspot text
// then the pointer's hot spot; else, an image of another size or whose blocks
// are not of one kind, as 1:1 pixels of any size up to kLargestImageSide
// (PointerShape), its Hotspot text then in the image's pixels, and without
// one the image's top-left pixel. The image of a Windows cursor's entry is
// read 1:1 alone, with the hot spot of the cursor's directory. Both take the
// colours by ColourRule.
#ifndef VEK2C_POINTER_DECODED_IMAGE_H
#define VEK2C_POINTER_DECODED_IMAGE_H

#include <cstddef>
#include <cstdint>

#include "pointer/cursor_values.h"
#include "pointer/png_codec.h"
#include "pointer/png_text.h"
#include "pointer/pointer_shape.h"

// Checks the size in an image's header, before anything of it is decoded:
// each side from 1 to kLargestImageSide. Returns false with the problem.
bool checkImageSize(std::uint32_t width, std::uint32_t height, PngProblem& problem);

struct DecodedImage {
  std::uint16_t width;  // as checkImageSize allows
  std::uint16_t height;
  // Row y: `width` pixels of 4 bytes each, red, green, blue, alpha. A row
  // may be asked for more than once.
  const std::uint8_t* (*row)(const void* pixels, std::uint16_t y);
  const void* pixels;
  const HotSpotFound& hotSpot;
  const EntryHotSpot* entryHotSpot;  // of a Windows cursor's image, else nullptr
};

// Reads the pointer into `values` and the notes into `read`. Returns false
// with the problem.
bool readDecodedImage(const DecodedImage& image, const ImageOptions& options, CursorValues& values,
                      PngRead& read, PngProblem& problem);

#endif  // VEK2C_POINTER_DECODED_IMAGE_H
