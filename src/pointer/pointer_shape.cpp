#include "pointer/pointer_shape.h"

#include "textio/format.h"

namespace {

constexpr std::uint32_t kWindowBits = 0xFFFF;

std::uint16_t bitCount(std::uint32_t bits) {
  std::uint16_t count = 0;
  for (; bits != 0; bits &= bits - 1) {
    ++count;
  }
  return count;
}

std::int32_t smaller(std::int32_t a, std::int32_t b) {
  return a < b ? a : b;
}
std::int32_t larger(std::int32_t a, std::int32_t b) {
  return a > b ? a : b;
}

}  // namespace

void PointerShape::beginSide(Side& side, std::uint16_t length, std::int32_t hot) {
  side = {length, hot, hot, hot, 0, length <= kPointerSide ? 0 : hot - (kPointerSide - 1)};
}

void PointerShape::Side::include(std::int32_t at) {
  first = smaller(first, at);
  last = larger(last, at);
}

void PointerShape::begin(std::uint16_t width, std::uint16_t height, std::int32_t hotX,
                         std::int32_t hotY, bool crop) {
  beginSide(x_, width, hotX);
  beginSide(y_, height, hotY);
  crop_ = crop;
  shapePixels_ = 0;
  takenPixels_ = 0;
  for (std::uint32_t& row : region_) {
    row = 0;
  }
  problem_[0] = '\0';
}

void PointerShape::measureRow(std::uint16_t y, const PixelKind* kinds) {
  const std::int32_t regionRow = y - y_.regionStart;
  const bool inRegion = regionRow >= 0 && regionRow < kRegionSide;
  for (std::uint16_t x = 0; x < x_.length; ++x) {
    if (kinds[x] == PixelKind::kTransparent) {
      continue;
    }
    ++shapePixels_;
    x_.include(x);
    y_.include(y);
    const std::int32_t regionColumn = x - x_.regionStart;
    if (inRegion && regionColumn >= 0 && regionColumn < kRegionSide) {
      region_[regionRow] |= std::uint32_t{1} << regionColumn;
    }
  }
}

bool PointerShape::chooseSide(Side& side, std::int32_t& lowest, std::int32_t& highest) const {
  const std::int32_t extent = side.last - side.first + 1;
  if (side.length <= kPointerSide || (side.first >= 0 && side.last < kPointerSide)) {
    side.start = 0;
  } else if (extent <= kPointerSide) {
    side.start = side.first;
  } else if (!crop_) {
    return false;
  } else {
    // Within the shape, and the hot spot inside.
    lowest = larger(side.first, side.hot - (kPointerSide - 1));
    highest = smaller(side.last - (kPointerSide - 1), side.hot);
    return true;
  }
  lowest = highest = side.start;
  return true;
}

std::uint32_t PointerShape::windowCount(std::int32_t top, std::int32_t left) const {
  const std::uint32_t columns = kWindowBits << (left - x_.regionStart);
  std::uint32_t count = 0;
  for (std::int32_t row = top - y_.regionStart; row < top - y_.regionStart + kPointerSide; ++row) {
    count += bitCount(region_[row] & columns);
  }
  return count;
}

bool PointerShape::chooseWindow() {
  std::int32_t top = 0;
  std::int32_t lastTop = 0;
  std::int32_t left = 0;
  std::int32_t lastLeft = 0;
  const bool xFits = chooseSide(x_, left, lastLeft);
  const bool yFits = chooseSide(y_, top, lastTop);
  if (!xFits || !yFits) {
    PrintedText(problem_, sizeof problem_)
        .print(
            "the pointer's shape is %lu x %lu pixels, larger than 16 x 16; --crop keeps a "
            "16 x 16 window of it",
            static_cast<std::uint32_t>(x_.last - x_.first + 1),
            static_cast<std::uint32_t>(y_.last - y_.first + 1));
    return false;
  }
  y_.start = top;
  x_.start = left;
  if (top != lastTop || left != lastLeft) {
    std::uint32_t most = 0;
    for (std::int32_t y = top; y <= lastTop; ++y) {
      for (std::int32_t x = left; x <= lastLeft; ++x) {
        const std::uint32_t count = windowCount(y, x);
        if (count > most) {
          most = count;
          y_.start = y;
          x_.start = x;
        }
      }
    }
  }
  if (!storeHotSpot(x_.hot - x_.start, y_.hot - y_.start, values_.hotSpot)) {
    PrintedText(problem_, sizeof problem_).print("the hot spot lies outside -16 to 16");
    return false;
  }
  for (std::uint16_t row = 0; row < kPointerSide; ++row) {
    values_.maskWords[row] = 0xFFFF;  // transparent: screen bits set, cursor bits clear
    values_.maskWords[kPointerSide + row] = 0;
  }
  return true;
}

bool PointerShape::needsRow(std::uint16_t y) const {
  return y >= y_.start && y < y_.start + kPointerSide;
}

void PointerShape::takeRow(std::uint16_t y, const PixelKind* kinds) {
  if (!needsRow(y)) {
    return;
  }
  const auto row = static_cast<std::uint16_t>(y - y_.start);
  for (std::uint16_t column = 0; column < kPointerSide; ++column) {
    const std::int32_t x = x_.start + column;
    if (x >= 0 && x < x_.length && kinds[x] != PixelKind::kTransparent) {
      setPixel(values_, column, row, kinds[x]);
      ++takenPixels_;
    }
  }
}

std::uint32_t PointerShape::finish() {
  return shapePixels_ - takenPixels_;
}
