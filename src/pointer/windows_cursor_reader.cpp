#include "pointer/windows_cursor_reader.h"

#include "pointer/pointer_pixels.h"
#include "textio/format.h"

namespace {

constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint16_t kIconType = 1;
constexpr std::uint16_t kCursorType = 2;
constexpr std::int32_t kLargestSide = 256;
constexpr std::size_t kColourTableSize = 2 * 4;  // two entries of blue, green, red, unused

std::uint16_t le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(le16(p)) | static_cast<std::uint32_t>(le16(p + 2)) << 16;
}

// One 1-bit image: where its parts lie in the file, and its hot spot.
struct MonochromeImage {
  std::int32_t width;
  std::int32_t height;
  std::int32_t hotX;
  std::int32_t hotY;
  const unsigned char* colours;
  const unsigned char* xorRows;  // rows from the bottom, each `stride` bytes
  const unsigned char* andRows;
  std::size_t stride;
};

bool isLight(const unsigned char* colour) {
  return colour[0] + colour[1] + colour[2] >= 3 * 128;
}

bool bitAt(const unsigned char* rows, std::size_t stride, std::int32_t x,
           std::int32_t rowFromBottom) {
  const unsigned char byte =
      rows[static_cast<std::size_t>(rowFromBottom) * stride + static_cast<std::size_t>(x / 8)];
  return (byte & (0x80 >> (x % 8))) != 0;
}

PixelKind kindAt(const MonochromeImage& image, std::int32_t x, std::int32_t y) {
  const std::int32_t rowFromBottom = image.height - 1 - y;
  const bool screen = bitAt(image.andRows, image.stride, x, rowFromBottom);
  const bool light =
      isLight(image.colours + 4 * (bitAt(image.xorRows, image.stride, x, rowFromBottom) ? 1 : 0));
  return pixelKindOf(screen, light);
}

enum class ImageCheck { kMonochrome, kOther, kDamaged };

// Locates the image of one directory entry and tells whether it is 1 bit per pixel.
ImageCheck locateImage(const unsigned char* data, std::size_t size, const unsigned char* entry,
                       MonochromeImage& image) {
  const std::uint32_t offset = le32(entry + 12);
  if (offset > size || size - offset < kInfoHeaderSize) {
    return ImageCheck::kDamaged;
  }
  const unsigned char* info = data + offset;
  const std::uint32_t infoSize = le32(info);
  if (infoSize < kInfoHeaderSize) {
    return ImageCheck::kOther;  // a PNG image, or another format of bitmap
  }
  if (le16(info + 14) != 1 || le16(info + 12) != 1 || le32(info + 16) != 0) {
    return ImageCheck::kOther;
  }
  const std::int32_t width = static_cast<std::int32_t>(le32(info + 4));
  const std::int32_t doubleHeight = static_cast<std::int32_t>(le32(info + 8));
  const std::uint32_t coloursUsed = le32(info + 32);
  if (width < 1 || width > kLargestSide || doubleHeight < 2 || doubleHeight > 2 * kLargestSide ||
      doubleHeight % 2 != 0 || (coloursUsed != 0 && coloursUsed != 2)) {
    return ImageCheck::kDamaged;
  }
  image.width = width;
  image.height = doubleHeight / 2;
  image.stride = static_cast<std::size_t>((width + 31) / 32 * 4);
  const std::size_t maskBytes = image.stride * static_cast<std::size_t>(image.height);
  if (infoSize > size - offset || size - offset - infoSize < kColourTableSize + 2 * maskBytes) {
    return ImageCheck::kDamaged;
  }
  image.colours = info + infoSize;
  image.xorRows = image.colours + kColourTableSize;
  image.andRows = image.xorRows + maskBytes;
  return ImageCheck::kMonochrome;
}

// The box of the pixels that are not transparent and of the hot spot.
struct Box {
  std::int32_t left;
  std::int32_t top;
  std::int32_t right;  // one past
  std::int32_t bottom;

  void include(std::int32_t x, std::int32_t y) {
    left = x < left ? x : left;
    top = y < top ? y : top;
    right = x + 1 > right ? x + 1 : right;
    bottom = y + 1 > bottom ? y + 1 : bottom;
  }
};

Box boxOf(const MonochromeImage& image) {
  if (image.width <= kPointerSide && image.height <= kPointerSide) {
    return {0, 0, kPointerSide, kPointerSide};
  }
  Box box = {image.hotX, image.hotY, image.hotX + 1, image.hotY + 1};
  for (std::int32_t y = 0; y < image.height; ++y) {
    for (std::int32_t x = 0; x < image.width; ++x) {
      if (kindAt(image, x, y) != PixelKind::kTransparent) {
        box.include(x, y);
      }
    }
  }
  return box;
}

WindowsCursorResult place(const MonochromeImage& image, CursorValues& values) {
  const Box box = boxOf(image);
  const std::int32_t width = box.right - box.left;
  const std::int32_t height = box.bottom - box.top;
  if (width > kPointerSide || height > kPointerSide) {
    return {WindowsCursorProblem::kTooLarge, static_cast<std::uint16_t>(width),
            static_cast<std::uint16_t>(height)};
  }
  const std::int32_t hotX = image.hotX - box.left;
  const std::int32_t hotY = image.hotY - box.top;
  if (!storeHotSpot(hotX, hotY, values.hotSpot)) {
    return {WindowsCursorProblem::kHotSpotOutside, 0, 0};
  }
  for (std::uint16_t row = 0; row < kPointerSide; ++row) {
    for (std::uint16_t column = 0; column < kPointerSide; ++column) {
      const std::int32_t x = box.left + column;
      const std::int32_t y = box.top + row;
      const bool inside = x < image.width && y < image.height;
      setPixel(values, column, row, inside ? kindAt(image, x, y) : PixelKind::kTransparent);
    }
  }
  return {WindowsCursorProblem::kNone, 0, 0};
}

}  // namespace

bool isWindowsCursor(const unsigned char* data, std::size_t size) {
  if (size < kHeaderSize || le16(data) != 0) {
    return false;
  }
  const std::uint16_t type = le16(data + 2);
  return type == kIconType || type == kCursorType;
}

WindowsCursorResult readWindowsCursor(const unsigned char* data, std::size_t size,
                                      CursorValues& values) {
  if (!isWindowsCursor(data, size)) {
    return {WindowsCursorProblem::kDamaged, 0, 0};
  }
  const bool cursor = le16(data + 2) == kCursorType;
  const std::uint16_t count = le16(data + 4);
  if (count == 0 || (size - kHeaderSize) / kEntrySize < count) {
    return {WindowsCursorProblem::kDamaged, 0, 0};
  }
  for (std::uint16_t i = 0; i < count; ++i) {
    const unsigned char* entry = data + kHeaderSize + i * kEntrySize;
    MonochromeImage image;
    const ImageCheck check = locateImage(data, size, entry, image);
    if (check == ImageCheck::kDamaged) {
      return {WindowsCursorProblem::kDamaged, 0, 0};
    }
    if (check == ImageCheck::kMonochrome) {
      image.hotX = cursor ? le16(entry + 4) : 0;
      image.hotY = cursor ? le16(entry + 6) : 0;
      return place(image, values);
    }
  }
  return {WindowsCursorProblem::kNotMonochrome, 0, 0};
}

void printWindowsCursorProblem(TextWriter& out, const WindowsCursorResult& result) {
  switch (result.problem) {
    case WindowsCursorProblem::kNone:
      break;
    case WindowsCursorProblem::kDamaged:
      print(out, "the cursor file is damaged or cut short");
      break;
    case WindowsCursorProblem::kNotMonochrome:
      print(out, "only monochrome cursors can be imported");
      break;
    case WindowsCursorProblem::kTooLarge:
      print(out, "the pointer is %d x %d pixels; it must fit 16 x 16", result.width, result.height);
      break;
    case WindowsCursorProblem::kHotSpotOutside:
      print(out, "the hot spot lies outside -16 to 16");
      break;
  }
}
