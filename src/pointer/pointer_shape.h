// Finding the pointer in an image drawn 1:1 on a canvas of any size up to
// kLargestImageSide, as Windows cursors and cursor themes' PNG images are: the
// shape is the smallest box holding every pixel that is not transparent and
// the hot spot. Along a side longer than 16 pixels, the shape must fit 16,
// unless cropping is asked for; then a 16 x 16 window of it is kept. Along a
// side of at most 16 pixels, or where the shape lies within the first 16
// pixels, the window starts at the image's edge (so that a pointer written at
// the top left of a larger image reads back as it was); along another side
// where the shape fits 16, where the shape starts; along a longer side, it
// lies within the shape and keeps the hot spot inside it, and of such windows
// the one keeping the most pixels that are not transparent wins (ties: the
// smaller top, then the smaller left). The hot spot moves with the window.
//
// The image's pixels come twice, as kinds, a row at a time in any order: once
// to measure the shape, once to take the pixels of the window. No buffer holds
// the image, so its readers may seek or decode again instead.
#ifndef VEK2C_POINTER_POINTER_SHAPE_H
#define VEK2C_POINTER_POINTER_SHAPE_H

#include <cstddef>
#include <cstdint>

#include "pointer/colour_rule.h"  // the kinds of an image of colours, for these readers
#include "pointer/cursor_values.h"
#include "pointer/image_pointer_reader.h"
#include "pointer/pointer_pixels.h"

// How vekart make reads an image: its --crop and --nearest.
struct ImageOptions {
  bool crop;     // keep a 16 x 16 window of a larger shape
  bool nearest;  // take opaque pixels of other colours as black or white
};

class PointerShape {
 public:
  // The side of the region the candidate windows cover: a window keeps the
  // hot spot inside it, so it starts at most 15 pixels before it.
  static constexpr std::uint16_t kRegionSide = 2 * kPointerSide - 1;

  constexpr explicit PointerShape(CursorValues& values) : values_(values) {}

  // Starts an image of width x height pixels, each from 1 to
  // kLargestImageSide, whose hot spot is hotX,hotY in its pixels, inside the
  // image or not.
  void begin(std::uint16_t width, std::uint16_t height, std::int32_t hotX, std::int32_t hotY,
             bool crop);

  // The first pass: the `width` kinds of row y.
  void measureRow(std::uint16_t y, const PixelKind* kinds);

  // Ends the first pass and chooses the window. Returns false, with the
  // problem, when the shape does not fit 16 x 16 and cropping was not asked
  // for, or the hot spot lies too far for the driver's range.
  bool chooseWindow();

  // Whether the second pass needs row y; a reader may skip the others.
  bool needsRow(std::uint16_t y) const;

  // The second pass: the `width` kinds of row y again.
  void takeRow(std::uint16_t y, const PixelKind* kinds);

  // Ends the second pass: the window's pixels and the hot spot, moved with the
  // window, are in `values`. Returns how many pixels that are not transparent
  // lay outside the window and were cut.
  std::uint32_t finish();

  // What is wrong, zero-terminated, without a full stop or a line end.
  const char* problem() const { return problem_; }

 private:
  // One side of the image and of the window: the extent of the shape, the
  // hot spot, and the window's start once chosen.
  struct Side {
    std::uint16_t length;  // the image's
    std::int32_t hot;
    std::int32_t first;  // the shape's extent, [first, last], the hot spot included
    std::int32_t last;
    std::int32_t start;        // of the window
    std::int32_t regionStart;  // of the candidate windows' region

    void include(std::int32_t at);
  };

  static void beginSide(Side& side, std::uint16_t length, std::int32_t hot);

  // The window's start along one side, or the range of starts to choose
  // from; false when the shape is too long and cropping was not asked for.
  bool chooseSide(Side& side, std::int32_t& lowest, std::int32_t& highest) const;

  // How many pixels that are not transparent the window at left,top holds.
  std::uint32_t windowCount(std::int32_t top, std::int32_t left) const;

  CursorValues& values_;
  Side x_ = {};
  Side y_ = {};
  bool crop_ = false;
  std::uint32_t shapePixels_ = 0;
  std::uint32_t takenPixels_ = 0;
  // Which pixels of the candidate windows' region are not transparent: bit
  // x - x_.regionStart of word y - y_.regionStart.
  std::uint32_t region_[kRegionSide] = {};
  char problem_[kImageProblemSize] = {};
};

#endif  // VEK2C_POINTER_POINTER_SHAPE_H
