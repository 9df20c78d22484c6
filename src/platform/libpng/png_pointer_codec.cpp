#include "platform/libpng/png_pointer_codec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "pointer/hot_spot_text.h"
#include "pointer/pointer_pixels.h"
#include "textio/format.h"
#include "textio/whole_file_reader.h"

namespace {

constexpr char kHotSpotKeyword[] = "Hotspot";
constexpr std::uint32_t kChannels = 4;

bool appendBytes(const unsigned char* block, std::uint16_t size, void* bytes) {
  auto& file = *static_cast<std::vector<png_byte>*>(bytes);
  file.insert(file.end(), block, block + size);
  return true;
}

struct Source {
  const png_byte* bytes;
  std::size_t size;
  std::size_t position;
};

void readFromMemory(png_structp png, png_bytep data, png_size_t length) {
  Source& source = *static_cast<Source*>(png_get_io_ptr(png));
  if (source.size - source.position < length) {
    png_error(png, "the image is cut short");
  }
  std::memcpy(data, source.bytes + source.position, length);
  source.position += length;
}

// libpng's own messages stay off the console: a failure ends in the long jump
// to the caller's setjmp, which gives the message of its own.
void failSilently(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

class Problem {
 public:
  Problem(char* text, std::size_t size) : text_(text, size) {}

  // Puts the reason, printed by print; returns false, the result of a failure.
  template <typename... Args>
  bool set(const char* format, Args... args) {
    text_.print(format, args...);
    return false;
  }

 private:
  PrintedText text_;
};

// The pixels as RGBA rows, whatever the image's own format.
struct Image {
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  std::vector<png_byte> pixels;
  std::string hotSpot;
  bool hotSpotFound = false;
};

// Decodes with libpng, which reports its errors by a long jump: nothing here
// that owns memory is created after setjmp.
bool decode(const png_byte* bytes, std::size_t size, Image& image, ImagePointerReader& reader,
            Problem& problem) {
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failSilently, ignoreWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return problem.set("the image cannot be read");
  }
  Source source{bytes, size, 0};
  std::vector<png_bytep> rows;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return problem.set("the PNG image is damaged");
  }
  png_set_read_fn(png, &source, readFromMemory);
  png_read_info(png, info);
  image.width = png_get_image_width(png, info);
  image.height = png_get_image_height(png, info);
  if (!reader.begin(image.width, image.height)) {
    png_destroy_read_struct(&png, &info, nullptr);
    return problem.set("%s", reader.problem());
  }
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * kChannels);
  rows.resize(image.height);
  for (png_uint_32 y = 0; y < image.height; ++y) {
    rows[y] = image.pixels.data() + static_cast<std::size_t>(y) * image.width * kChannels;
  }
  png_read_image(png, rows.data());
  png_read_end(png, info);
  png_textp texts = nullptr;
  int count = 0;
  png_get_text(png, info, &texts, &count);
  for (int i = 0; i < count && !image.hotSpotFound; ++i) {
    if (std::strcmp(texts[i].key, kHotSpotKeyword) == 0) {
      image.hotSpot.assign(texts[i].text, texts[i].text_length);
      image.hotSpotFound = true;
    }
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// The rows of the image, to the reader begun by decode.
bool toValues(const Image& image, ImagePointerReader& reader, Problem& problem) {
  const std::size_t rowSize = static_cast<std::size_t>(image.width) * kChannels;
  for (png_uint_32 y = 0; y < image.height; ++y) {
    if (!reader.addRow(image.pixels.data() + y * rowSize)) {
      return problem.set("%s", reader.problem());
    }
  }
  return reader.finish() || problem.set("%s", reader.problem());
}

bool readPointer(const char* path, const unsigned char* bytes, std::size_t size,
                 CursorValues& values, bool& hotSpotFound, char* text, std::size_t textSize) {
  Problem problem(text, textSize);
  std::vector<png_byte> fileBytes;
  if (bytes == nullptr) {
    if (readWholeFile(path, appendBytes, &fileBytes) != FileRead::kWhole) {
      return problem.set("the file cannot be read");
    }
    bytes = fileBytes.data();
    size = fileBytes.size();
  }
  Image image;
  ImagePointerReader reader(values);
  if (!decode(bytes, size, image, reader, problem) || !toValues(image, reader, problem)) {
    return false;
  }
  hotSpotFound = image.hotSpotFound;
  if (hotSpotFound && readHotSpotPair(reinterpret_cast<const unsigned char*>(image.hotSpot.data()),
                                      image.hotSpot.size(), values.hotSpot) != HotSpotText::kRead) {
    return problem.set("the Hotspot text must be X,Y, each from -16 to 16");
  }
  return true;
}

void writeToMemory(png_structp png, png_bytep data, png_size_t length) {
  auto& bytes = *static_cast<std::vector<png_byte>*>(png_get_io_ptr(png));
  bytes.insert(bytes.end(), data, data + length);
}

void flushMemory(png_structp) {}

// The last image encoded; it stays until the next.
std::vector<png_byte> encoded;

const unsigned char* encode(const CursorValues& values, std::uint16_t scale, std::size_t& size) {
  const png_uint_32 side = kPointerSide * scale;
  std::vector<png_byte> pixels(static_cast<std::size_t>(side) * side * kChannels);
  for (png_uint_32 y = 0; y < side; ++y) {
    for (png_uint_32 x = 0; x < side; ++x) {
      const PixelKind kind = pixelAt(values, static_cast<std::uint16_t>(x / scale),
                                     static_cast<std::uint16_t>(y / scale));
      std::memcpy(pixels.data() + (static_cast<std::size_t>(y) * side + x) * kChannels,
                  &kKindColours[static_cast<int>(kind)], kChannels);
    }
  }
  std::vector<png_bytep> rows(side);
  for (png_uint_32 y = 0; y < side; ++y) {
    rows[y] = pixels.data() + static_cast<std::size_t>(y) * side * kChannels;
  }
  char hotSpot[16];
  std::snprintf(hotSpot, sizeof hotSpot, "%d,%d", values.hotSpot[0], values.hotSpot[1]);
  char keyword[sizeof kHotSpotKeyword];
  std::memcpy(keyword, kHotSpotKeyword, sizeof keyword);
  png_text text = {};
  text.compression = PNG_TEXT_COMPRESSION_NONE;
  text.key = keyword;
  text.text = hotSpot;

  encoded.clear();
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failSilently, ignoreWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return nullptr;
  }
  png_set_write_fn(png, &encoded, writeToMemory, flushMemory);
  png_set_IHDR(png, info, side, side, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_text(png, info, &text, 1);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  size = encoded.size();
  return encoded.data();
}

}  // namespace

const PngCodec kPngPointerCodec = {readPointer, encode};
