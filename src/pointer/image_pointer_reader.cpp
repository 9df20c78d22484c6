#include "pointer/image_pointer_reader.h"

#include "textio/format.h"

namespace {

constexpr std::uint8_t kOpaqueAlpha = 128;  // alpha from here up is opaque
constexpr std::uint16_t kChannels = 4;
constexpr PixelKind kOpaqueKinds[] = {PixelKind::kBlack, PixelKind::kWhite, PixelKind::kInverted};

bool isColour(const std::uint8_t* pixel, const Rgba& colour) {
  return pixel[0] == colour.red && pixel[1] == colour.green && pixel[2] == colour.blue;
}

// Returns false when the pixel is of no kind.
bool kindOf(const std::uint8_t* pixel, PixelKind& kind) {
  if (pixel[3] < kOpaqueAlpha) {
    kind = PixelKind::kTransparent;
    return true;
  }
  for (const PixelKind candidate : kOpaqueKinds) {
    if (isColour(pixel, kKindColours[static_cast<int>(candidate)])) {
      kind = candidate;
      return true;
    }
  }
  return false;
}

}  // namespace

const Rgba kKindColours[4] = {
    {0, 0, 0, 255},        // black
    {255, 255, 255, 255},  // white
    {0, 0, 0, 0},          // transparent
    {255, 0, 255, 255},    // inverted: magenta
};

bool ImagePointerReader::begin(std::uint32_t width, std::uint32_t height) {
  values_ = {};
  side_ = 0;
  row_ = 0;
  if (width != height || width == 0 || width % kPointerSide != 0 || width > kLargestImageSide) {
    PrintedText(problem_, sizeof problem_)
        .print(
            "the image is %lu x %lu pixels; it must be 16 x 16, or that scaled up by a whole "
            "factor to at most %d x %d",
            width, height, kLargestImageSide, kLargestImageSide);
    return false;
  }
  side_ = static_cast<std::uint16_t>(width);
  scale_ = static_cast<std::uint16_t>(width / kPointerSide);
  return true;
}

bool ImagePointerReader::addRow(const std::uint8_t* rgba) {
  if (row_ == side_) {
    PrintedText(problem_, sizeof problem_).print("the image has more than its %d rows", side_);
    return false;
  }
  const auto row = static_cast<std::uint16_t>(row_ / scale_);
  const bool firstOfBlock = row_ % scale_ == 0;
  for (std::uint16_t x = 0; x < side_; ++x) {
    const std::uint8_t* pixel = rgba + static_cast<std::uint32_t>(x) * kChannels;
    PixelKind kind;
    if (!kindOf(pixel, kind)) {
      PrintedText(problem_, sizeof problem_)
          .print(
              "pixel (%d, %d) has the colour #%02x%02x%02x, none of black, white, magenta "
              "(#ff00ff) or transparent",
              x, row_, std::uint16_t{pixel[0]}, std::uint16_t{pixel[1]}, std::uint16_t{pixel[2]});
      return false;
    }
    const auto column = static_cast<std::uint16_t>(x / scale_);
    if (firstOfBlock && x % scale_ == 0) {
      setPixel(values_, column, row, kind);
    } else if (pixelAt(values_, column, row) != kind) {
      PrintedText(problem_, sizeof problem_)
          .print("pixel (%d, %d) differs from the rest of its %d x %d block", x, row_, scale_,
                 scale_);
      return false;
    }
  }
  ++row_;
  return true;
}

bool ImagePointerReader::finish() {
  if (row_ != side_ || side_ == 0) {
    PrintedText(problem_, sizeof problem_)
        .print("the image ends after %d of its %d rows", row_, side_);
    return false;
  }
  return true;
}
