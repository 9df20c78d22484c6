// The kinds of the pixels of an image of colours, as the PNG and Windows
// cursor readers take them.
#ifndef VEK2C_POINTER_COLOUR_RULE_H
#define VEK2C_POINTER_COLOUR_RULE_H

#include <cstddef>
#include <cstdint>

#include "pointer/pointer_pixels.h"

// Room for the reason an image is no pointer, its terminating zero included.
constexpr std::size_t kImageProblemSize = 160;

struct Rgba {
  std::uint8_t red, green, blue, alpha;
};

// The colour each kind is drawn in, by the kind's number; transparent is alpha 0.
extern const Rgba kKindColours[4];

// The kind of each pixel of an image of colours (a PNG image, a Windows cursor
// image of more than 1 bit a pixel): transparent where alpha is below 128;
// else black, white or magenta (inverted) by kKindColours; any other opaque
// colour is an error that names the pixel, unless `nearest`: then it is black
// when its luminance (0.299 R + 0.587 G + 0.114 B) is below 128, else white.
class ColourRule {
 public:
  constexpr explicit ColourRule(bool nearest) : nearest_(nearest) {}

  // The kinds of `count` RGBA pixels (4 bytes each), row y of the image.
  // Returns false, with the problem, at the first pixel of no kind.
  bool kindsOf(const std::uint8_t* rgba, std::uint16_t count, std::uint16_t y, PixelKind* kinds);

  // The kind of one RGBA pixel, x,y of the image.
  bool kindOf(const std::uint8_t* pixel, std::uint16_t x, std::uint16_t y, PixelKind& kind);

  // How many pixels the nearest-colour rule has taken, counting each time
  // kindsOf met one (a reader making two passes counts one of them).
  std::uint32_t nearestCount() const { return nearestCount_; }

  const char* problem() const { return problem_; }

 private:
  bool nearest_;
  std::uint32_t nearestCount_ = 0;
  char problem_[kImageProblemSize] = {};
};

#endif  // VEK2C_POINTER_COLOUR_RULE_H
