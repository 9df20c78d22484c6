#include "pointer/image_pointer_reader.h"

namespace {

constexpr std::uint8_t kOpaqueAlpha = 128;  // alpha from here up is opaque
constexpr std::uint16_t kChannels = 4;
constexpr PixelKind kOpaqueKinds[] = {PixelKind::kBlack, PixelKind::kWhite, PixelKind::kInverted};

// A problem's text, built in a fixed buffer and always zero-terminated; what
// does not fit is cut off.
class ProblemText {
 public:
  template <std::uint16_t kCapacity>
  explicit ProblemText(char (&buffer)[kCapacity]) : at_(buffer), end_(buffer + kCapacity - 1) {
    *at_ = '\0';
  }

  ProblemText& operator<<(const char* text) {
    while (*text != '\0') {
      put(*text++);
    }
    return *this;
  }

  ProblemText& operator<<(std::uint32_t value) {
    char digits[10];  // 4294967295 has ten
    std::uint16_t count = 0;
    do {
      digits[count++] = static_cast<char>('0' + value % 10);
      value /= 10;
    } while (value != 0);
    while (count != 0) {
      put(digits[--count]);
    }
    return *this;
  }

  // Two lower-case hexadecimal digits.
  void putHexByte(std::uint8_t byte) {
    put("0123456789abcdef"[byte >> 4]);
    put("0123456789abcdef"[byte & 0xf]);
  }

 private:
  void put(char c) {
    if (at_ != end_) {
      *at_++ = c;
      *at_ = '\0';
    }
  }

  char* at_;
  char* end_;
};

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
    ProblemText(problem_) << "the image is " << width << " x " << height
                          << " pixels; it must be 16 x 16, or that scaled up by a whole factor "
                             "to at most "
                          << std::uint32_t{kLargestImageSide} << " x "
                          << std::uint32_t{kLargestImageSide};
    return false;
  }
  side_ = static_cast<std::uint16_t>(width);
  scale_ = static_cast<std::uint16_t>(width / kPointerSide);
  return true;
}

bool ImagePointerReader::addRow(const std::uint8_t* rgba) {
  if (row_ == side_) {
    ProblemText(problem_) << "the image has more than its " << std::uint32_t{side_} << " rows";
    return false;
  }
  const auto row = static_cast<std::uint16_t>(row_ / scale_);
  const bool firstOfBlock = row_ % scale_ == 0;
  for (std::uint16_t x = 0; x < side_; ++x) {
    const std::uint8_t* pixel = rgba + static_cast<std::uint32_t>(x) * kChannels;
    PixelKind kind;
    if (!kindOf(pixel, kind)) {
      ProblemText text(problem_);
      text << "pixel (" << std::uint32_t{x} << ", " << std::uint32_t{row_} << ") has the colour #";
      for (std::uint16_t channel = 0; channel < 3; ++channel) {
        text.putHexByte(pixel[channel]);
      }
      text << ", none of black, white, magenta (#ff00ff) or transparent";
      return false;
    }
    const auto column = static_cast<std::uint16_t>(x / scale_);
    if (firstOfBlock && x % scale_ == 0) {
      setPixel(values_, column, row, kind);
    } else if (pixelAt(values_, column, row) != kind) {
      ProblemText(problem_) << "pixel (" << std::uint32_t{x} << ", " << std::uint32_t{row_}
                            << ") differs from the rest of its " << std::uint32_t{scale_} << " x "
                            << std::uint32_t{scale_} << " block";
      return false;
    }
  }
  ++row_;
  return true;
}

bool ImagePointerReader::finish() {
  if (row_ != side_ || side_ == 0) {
    ProblemText(problem_) << "the image ends after " << std::uint32_t{row_} << " of its "
                          << std::uint32_t{side_} << " rows";
    return false;
  }
  return true;
}
