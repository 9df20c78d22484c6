#include "pointer/image_pointer_reader.h"

#include "textio/format.h"

bool ImagePointerReader::begin(std::uint32_t width, std::uint32_t height) {
  values_ = {};
  side_ = 0;
  row_ = 0;
  notBlocks_ = false;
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
    PixelKind kind;
    if (!rule_.kindOf(rgba + static_cast<std::uint32_t>(x) * 4, x, row_, kind)) {
      PrintedText(problem_, sizeof problem_).print("%s", rule_.problem());
      return false;
    }
    const auto column = static_cast<std::uint16_t>(x / scale_);
    if (firstOfBlock && x % scale_ == 0) {
      setPixel(values_, column, row, kind);
    } else if (pixelAt(values_, column, row) != kind) {
      notBlocks_ = true;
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
