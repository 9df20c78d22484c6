#include "pointer/colour_rule.h"

#include "textio/format.h"

namespace {

constexpr std::uint8_t kOpaqueAlpha = 128;  // alpha from here up is opaque
constexpr std::uint16_t kChannels = 4;
constexpr PixelKind kOpaqueKinds[] = {PixelKind::kBlack, PixelKind::kWhite, PixelKind::kInverted};
// Luminance in thousandths: 0.299 R + 0.587 G + 0.114 B below 128 is dark.
constexpr std::uint32_t kDarkBelow = 128000;

bool isColour(const std::uint8_t* pixel, const Rgba& colour) {
  return pixel[0] == colour.red && pixel[1] == colour.green && pixel[2] == colour.blue;
}

}  // namespace

const Rgba kKindColours[4] = {
    {0, 0, 0, 255},        // black
    {255, 255, 255, 255},  // white
    {0, 0, 0, 0},          // transparent
    {255, 0, 255, 255},    // inverted: magenta
};

bool ColourRule::kindOf(const std::uint8_t* pixel, std::uint16_t x, std::uint16_t y,
                        PixelKind& kind) {
  kind = PixelKind::kTransparent;
  if (pixel[3] < kOpaqueAlpha) {
    return true;
  }
  for (const PixelKind candidate : kOpaqueKinds) {
    if (isColour(pixel, kKindColours[static_cast<int>(candidate)])) {
      kind = candidate;
      return true;
    }
  }
  if (!nearest_) {
    PrintedText(problem_, sizeof problem_)
        .print(
            "pixel (%d, %d) has the colour #%02x%02x%02x, none of black, white, magenta "
            "(#ff00ff) or transparent",
            x, y, std::uint16_t{pixel[0]}, std::uint16_t{pixel[1]}, std::uint16_t{pixel[2]});
    return false;
  }
  const std::uint32_t luminance =
      std::uint32_t{299} * pixel[0] + std::uint32_t{587} * pixel[1] + std::uint32_t{114} * pixel[2];
  kind = luminance < kDarkBelow ? PixelKind::kBlack : PixelKind::kWhite;
  ++nearestCount_;
  return true;
}

bool ColourRule::kindsOf(const std::uint8_t* rgba, std::uint16_t count, std::uint16_t y,
                         PixelKind* kinds) {
  for (std::uint16_t x = 0; x < count; ++x) {
    if (!kindOf(rgba + static_cast<std::uint32_t>(x) * kChannels, x, y, kinds[x])) {
      return false;
    }
  }
  return true;
}
