#include "pointer/windows_cursor_reader.h"

#include "freestanding/copy_bytes.h"
#include "pointer/pointer_pixels.h"
#include "textio/format.h"

namespace {

constexpr std::uint16_t kHeaderSize = 6;
constexpr std::uint16_t kEntrySize = 16;
constexpr std::uint16_t kIconType = 1;
constexpr std::uint16_t kCursorType = 2;
constexpr std::uint16_t kInfoHeaderSize = 40;  // a bitmap's header
constexpr std::uint16_t kLargestBitmapSide = 256;
constexpr std::uint16_t kLargestColourCount = 256;
constexpr std::uint32_t kPngStart = 0x474e5089;  // "\x89PNG", little-endian

std::uint16_t le16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

std::uint32_t le32(const unsigned char* p) {
  return le16(p) | std::uint32_t{le16(p + 2)} << 16;
}

// Puts a problem with up to two numbers; returns false, for the reader to return.
bool fail(PrintedText& problem, const char* format, std::uint32_t first = 0,
          std::uint32_t second = 0) {
  problem.print(format, first, second);
  return false;
}

// Puts the problem that another part found.
bool failWith(PrintedText& problem, const char* text) {
  problem.print("%s", text);
  return false;
}

// One image, by its directory entry and its header.
struct ImageEntry {
  std::uint16_t number;  // 1 for the first
  std::uint16_t width;
  std::uint16_t height;
  std::uint16_t bits;  // per pixel, of a bitmap
  std::uint16_t hotX;
  std::uint16_t hotY;
  std::uint16_t colours;  // in the colour table
  bool png;
  bool readable;  // PNG, or an uncompressed bitmap of 1, 4, 8, 24 or 32 bits
  std::uint32_t offset;
  std::uint32_t length;  // as the directory gives it
  std::uint32_t colourTableAt;
};

// The directory's header: whether the file is a cursor, how many images it holds.
struct Directory {
  bool cursor;
  std::uint16_t count;
};

bool readDirectory(SeekableReader& file, Directory& directory, PrintedText& problem) {
  unsigned char header[kHeaderSize];
  if (!file.read(0, header, kHeaderSize) || !isWindowsCursor(header, kHeaderSize)) {
    return fail(problem, "not a Windows cursor or icon");
  }
  directory = {le16(header + 2) == kCursorType, le16(header + 4)};
  return directory.count != 0 || fail(problem, "the file holds no images");
}

// Takes a bitmap's header; false when it is damaged.
bool takeBitmapHeader(const unsigned char* info, ImageEntry& image) {
  const std::uint32_t infoSize = le32(info);
  const std::uint32_t width = le32(info + 4);
  const std::uint32_t rows = le32(info + 8);  // the XOR bitmap's, then the AND mask's
  const std::uint16_t bits = le16(info + 14);
  const std::uint32_t coloursUsed = le32(info + 32);
  const std::uint32_t depthColours = bits <= 8 ? std::uint32_t{1} << bits : kLargestColourCount;
  const std::uint32_t colours = coloursUsed != 0 || bits > 8 ? coloursUsed : depthColours;
  if (infoSize < kInfoHeaderSize || infoSize > 0xffff || width - 1 >= kLargestBitmapSide ||
      rows - 2 >= 2 * kLargestBitmapSide || rows % 2 != 0 || colours > depthColours) {
    return false;
  }
  image.bits = bits;
  image.width = static_cast<std::uint16_t>(width);
  image.height = static_cast<std::uint16_t>(rows / 2);
  image.colours = static_cast<std::uint16_t>(colours);
  image.colourTableAt = image.offset + infoSize;
  image.readable =
      le32(info + 16) == 0 && (bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32);
  return true;
}

// Reads entry `index` of the directory and the header of its image.
bool readEntry(SeekableReader& file, const Directory& directory, std::uint16_t index,
               ImageEntry& image, PrintedText& problem) {
  unsigned char entry[kEntrySize];
  if (!file.read(kHeaderSize + std::uint32_t{kEntrySize} * index, entry, kEntrySize)) {
    return fail(problem, "the directory is cut short");
  }
  image = ImageEntry{};
  image.number = static_cast<std::uint16_t>(index + 1);
  if (directory.cursor) {
    image.hotX = le16(entry + 4);
    image.hotY = le16(entry + 6);
  }
  image.length = le32(entry + 8);
  image.offset = le32(entry + 12);
  unsigned char info[kInfoHeaderSize];
  if (!file.read(image.offset, info, kInfoHeaderSize)) {
    return fail(problem, "image %lu lies beyond the end of the file", image.number);
  }
  image.png = le32(info) == kPngStart;
  if (image.png) {
    // Its size as the directory gives it, 0 for 256.
    image.width = entry[0] != 0 ? entry[0] : 256;
    image.height = entry[1] != 0 ? entry[1] : 256;
    image.readable = true;
    return true;
  }
  return takeBitmapHeader(info, image) ||
         fail(problem, "the header of image %lu is damaged", image.number);
}

bool isMonochrome(const ImageEntry& image) {
  return !image.png && image.bits == 1;
}

// Whether `image`, one that can be read, is a better choice than `best`.
bool isBetterChoice(const ImageEntry& image, const ImageEntry& best) {
  if (!best.readable || isMonochrome(image) != isMonochrome(best)) {
    return isMonochrome(image) || !best.readable;
  }
  return std::uint32_t{image.width} * image.height < std::uint32_t{best.width} * best.height;
}

// Finds image `number`, or the best choice when it is 0: none, not
// `readable`, when no image can be read. Every entry is checked.
bool findImage(SeekableReader& file, const Directory& directory, std::uint16_t number,
               ImageEntry& chosen, PrintedText& problem) {
  if (number > directory.count) {
    return fail(problem, "there is no image %lu; the file holds %lu", number, directory.count);
  }
  chosen = ImageEntry{};
  for (std::uint16_t index = 0; index < directory.count; ++index) {
    ImageEntry image;
    if (!readEntry(file, directory, index, image, problem)) {
      return false;
    }
    if (number == 0 ? image.readable && isBetterChoice(image, chosen) : image.number == number) {
      chosen = image;
    }
  }
  return true;
}

bool bitAt(const unsigned char* bits, std::uint16_t x) {
  return (bits[x / 8] & (0x80 >> (x % 8))) != 0;
}

// A bitmap's rows, read one at a time as kinds of pixels.
class BitmapRows {
 public:
  BitmapRows(SeekableReader& file, const ImageEntry& image, bool nearest)
      : file_(file), image_(image), rule_(nearest) {
    xorStride_ = static_cast<std::uint16_t>((image.width * image.bits + 31) / 32 * 4);
    andStride_ = static_cast<std::uint16_t>((image.width + 31) / 32 * 4);
    xorAt_ = image.colourTableAt + std::uint32_t{4} * image.colours;
    andAt_ = xorAt_ + std::uint32_t{xorStride_} * image.height;
  }

  // Reads the colour table and, of a 32-bit image, whether it has alpha.
  bool begin(PrintedText& problem);

  // The kinds of row y, from the top.
  bool kindsOf(std::uint16_t y, PrintedText& problem);

  const PixelKind* kinds() const { return kinds_; }
  std::uint32_t nearestCount() const { return rule_.nearestCount(); }

 private:
  // Of an image of more than 1 bit per pixel: whether it is 32-bit with
  // alpha, and the kinds of row y, read into row_.
  bool findAlpha(PrintedText& problem);
  bool colourKinds(std::uint16_t y, PrintedText& problem);

  bool readRow(std::uint16_t y, PrintedText& problem) {
    const std::uint32_t fromBottom = image_.height - 1 - y;
    return (file_.read(xorAt_ + fromBottom * xorStride_, row_, xorStride_) &&
            file_.read(andAt_ + fromBottom * andStride_, mask_, andStride_)) ||
           cutShort(problem);
  }

  bool cutShort(PrintedText& problem) const {
    return fail(problem, "image %lu is cut short", image_.number);
  }

  Rgba colourAt(std::uint16_t x) const {
    const unsigned char* pixel = row_ + x * (image_.bits / 8);
    switch (image_.bits) {
      case 4:
        return palette_[(row_[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0f];
      case 8:
        return palette_[*pixel];
      default:  // 24 and 32 bits: blue, green, red, and alpha when it is used
        return {pixel[2], pixel[1], pixel[0],
                image_.bits == 32 && hasAlpha_ ? pixel[3] : std::uint8_t{0xff}};
    }
  }

  SeekableReader& file_;
  const ImageEntry& image_;
  ColourRule rule_;
  std::uint32_t xorAt_;
  std::uint32_t andAt_;
  std::uint16_t xorStride_;
  std::uint16_t andStride_;
  bool hasAlpha_ = false;
  Rgba palette_[kLargestColourCount] = {};
  unsigned char row_[4 * kLargestBitmapSide];
  unsigned char mask_[kLargestBitmapSide / 8];
  PixelKind kinds_[kLargestBitmapSide];
};

bool BitmapRows::begin(PrintedText& problem) {
  if (!file_.read(image_.colourTableAt, row_, static_cast<std::uint16_t>(4 * image_.colours))) {
    return cutShort(problem);
  }
  for (std::uint16_t i = 0; i < image_.colours; ++i) {
    palette_[i] = {row_[4 * i + 2], row_[4 * i + 1], row_[4 * i], 0xff};
  }
  return image_.bits == 1 || findAlpha(problem);
}

bool BitmapRows::findAlpha(PrintedText& problem) {
  for (std::uint16_t y = 0; image_.bits == 32 && !hasAlpha_ && y < image_.height; ++y) {
    if (!readRow(y, problem)) {
      return false;
    }
    for (std::uint16_t x = 0; x < image_.width; ++x) {
      hasAlpha_ = hasAlpha_ || row_[4 * x + 3] != 0;
    }
  }
  return true;
}

bool BitmapRows::kindsOf(std::uint16_t y, PrintedText& problem) {
  if (!readRow(y, problem)) {
    return false;
  }
  if (image_.bits != 1) {
    return colourKinds(y, problem);
  }
  for (std::uint16_t x = 0; x < image_.width; ++x) {
    const Rgba& colour = palette_[bitAt(row_, x) ? 1 : 0];
    const bool light = colour.red + colour.green + colour.blue >= 3 * 128;
    kinds_[x] = pixelKindOf(bitAt(mask_, x), light);
  }
  return true;
}

bool BitmapRows::colourKinds(std::uint16_t y, PrintedText& problem) {
  // Each pixel to RGBA in place, from the last, whose bytes lie furthest on.
  for (std::uint16_t x = image_.width; x-- > 0;) {
    Rgba colour = colourAt(x);
    if (bitAt(mask_, x)) {
      colour.alpha = 0;
    }
    copyBytes(row_ + 4 * x, &colour, 4);
  }
  return rule_.kindsOf(row_, image_.width, y, kinds_) || failWith(problem, rule_.problem());
}

// Reads a bitmap image through PointerShape, its rows twice.
bool readBitmap(SeekableReader& file, const ImageEntry& image, const CursorImageRequest& request,
                CursorValues& values, CursorImageNotes& notes, PrintedText& problem) {
  BitmapRows rows(file, image, request.options.nearest);
  PointerShape shape(values);
  if (!rows.begin(problem)) {
    return false;
  }
  shape.begin(image.width, image.height, image.hotX, image.hotY, request.options.crop);
  // From the bottom row up, as the file holds them.
  for (std::uint16_t y = image.height; y-- > 0;) {
    if (!rows.kindsOf(y, problem)) {
      return false;
    }
    shape.measureRow(y, rows.kinds());
  }
  notes.nearest = rows.nearestCount();
  if (!shape.chooseWindow()) {
    return failWith(problem, shape.problem());
  }
  for (std::uint16_t y = image.height; y-- > 0;) {
    if (shape.needsRow(y)) {
      if (!rows.kindsOf(y, problem)) {
        return false;
      }
      shape.takeRow(y, rows.kinds());
    }
  }
  notes.cut = shape.finish();
  return true;
}

// Reads a PNG-compressed image through the host's codec.
bool readPngImage(const ImageEntry& image, const CursorImageRequest& request, CursorValues& values,
                  CursorImageNotes& notes, PrintedText& problem) {
  PngRead read = {};
  char text[kImageProblemSize];
  const EntryHotSpot hotSpot = {image.hotX, image.hotY};
  if (!request.png->read(request.path, image.offset, image.length, request.options, &hotSpot,
                         values, read, text, sizeof text)) {
    return failWith(problem, text);
  }
  notes = {read.cutPixels, read.nearestPixels};
  return true;
}

}  // namespace

bool isWindowsCursor(const unsigned char* data, std::size_t size) {
  if (size < kHeaderSize || le16(data) != 0) {
    return false;
  }
  const std::uint16_t type = le16(data + 2);
  return type == kIconType || type == kCursorType;
}

bool readWindowsCursor(SeekableReader& file, const CursorImageRequest& request,
                       CursorValues& values, CursorImageNotes& notes,
                       char (&problem)[kImageProblemSize]) {
  PrintedText text(problem, sizeof problem);
  notes = {0, 0};
  Directory directory;
  ImageEntry image;
  if (!readDirectory(file, directory, text) ||
      !findImage(file, directory, request.image, image, text)) {
    return false;
  }
  if (!image.readable && request.image == 0) {
    return fail(text, "no image has 1, 4, 8, 24 or 32 bits per pixel");
  }
  if (!image.readable || (image.png && request.png == nullptr)) {
    text.print(image.png ? "image %lu is PNG-compressed" : "image %lu has %lu bits per pixel",
               image.number, image.bits);
    return fail(text,
                ", which this vekart does not read; --image N picks another (--list shows them)");
  }
  return image.png ? readPngImage(image, request, values, notes, text)
                   : readBitmap(file, image, request, values, notes, text);
}

bool findWindowsCursorPng(SeekableReader& file, std::uint16_t number, CursorPngRange& range,
                          char (&problem)[kImageProblemSize]) {
  PrintedText text(problem, sizeof problem);
  Directory directory;
  ImageEntry image;
  if (!readDirectory(file, directory, text) || !findImage(file, directory, number, image, text)) {
    return false;
  }
  range = {image.png, image.offset, image.length, image.hotX, image.hotY};
  return true;
}

bool listWindowsCursorImages(SeekableReader& file, const char* name, TextWriter& out,
                             char (&problem)[kImageProblemSize]) {
  PrintedText text(problem, sizeof problem);
  Directory directory;
  ImageEntry chosen;
  if (!readDirectory(file, directory, text) || !findImage(file, directory, 0, chosen, text)) {
    return false;
  }
  print(out, "%s:\n", name);
  for (std::uint16_t index = 0; index < directory.count; ++index) {
    ImageEntry image;
    if (!readEntry(file, directory, index, image, text)) {
      return false;
    }
    const FormatArg line[] = {image.number,
                              image.width,
                              image.height,
                              image.bits,
                              image.hotX,
                              image.hotY,
                              chosen.readable && image.number == chosen.number ? " (default)" : ""};
    printArgs(out, "  image %lu: %lu x %lu, ", line, 3);
    printArgs(out, image.png ? "PNG" : "%lu-bit", line + 3, 1);
    printArgs(out, ", hot spot %lu,%lu%s\n", line + 4, 3);
  }
  return true;
}
