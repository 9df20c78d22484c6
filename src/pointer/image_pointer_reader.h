// Reading a pointer from the pixels of an image, as vekart make reads a PNG:
// the image is 16 x 16 pixels, or that scaled up by a whole factor of at most
// kLargestImageScale, each block of scale x scale pixels of one kind, the
// kind of each pixel by ColourRule. The image comes a row at a time, so no
// buffer holds the whole of it.
#ifndef VEK2C_POINTER_IMAGE_POINTER_READER_H
#define VEK2C_POINTER_IMAGE_POINTER_READER_H

#include <cstddef>
#include <cstdint>

#include "pointer/colour_rule.h"
#include "pointer/cursor_values.h"
#include "pointer/pointer_pixels.h"

constexpr std::uint16_t kLargestImageScale = 64;
constexpr std::uint16_t kLargestImageSide = kPointerSide * kLargestImageScale;

class ImagePointerReader {
 public:
  // The pixels go into `values`, whose hot spot becomes 0,0; on a problem
  // `values` holds no meaning.
  // `nearest` as ColourRule takes it.
  constexpr explicit ImagePointerReader(CursorValues& values, bool nearest = false)
      : values_(values), rule_(nearest) {}

  // Starts an image of width x height pixels. Returns false, with the
  // problem, when no pointer has that size.
  bool begin(std::uint32_t width, std::uint32_t height);

  // Takes the next row: `width` pixels of 4 bytes each, red, green, blue,
  // alpha. Returns false, with the problem, at the row's first wrong pixel.
  bool addRow(const std::uint8_t* rgba);

  // Returns true when every row has come; false, with the problem, before.
  bool finish();

  // What is wrong, zero-terminated, without a line end.
  const char* problem() const { return problem_; }

  // Whether addRow failed as a block was not of one kind, the pixels being
  // of kinds all the same.
  bool notBlocks() const { return notBlocks_; }

  std::uint32_t nearestCount() const { return rule_.nearestCount(); }

 private:
  CursorValues& values_;
  std::uint16_t side_ = 0;
  std::uint16_t scale_ = 1;
  std::uint16_t row_ = 0;
  bool notBlocks_ = false;
  ColourRule rule_;
  char problem_[kImageProblemSize] = {};
};

#endif  // VEK2C_POINTER_IMAGE_POINTER_READER_H
