#include "platform/libpng/png_pointer_codec.h"

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "os/os.h"
#include "platform/zlib/inflate_text.h"
#include "pointer/decoded_image.h"
#include "pointer/png_text.h"
#include "pointer/pointer_pixels.h"
#include "textio/format.h"

namespace {

constexpr std::uint32_t kChannels = 4;
constexpr char kNoMemory[] = "there is not enough memory to read the PNG image";

// The largest chunk other than image data, far above any palette and any
// text a pointer's image carries. It is also libpng's limit on the memory
// one chunk may take.
constexpr png_uint_32 kChunkLimit = png_uint_32{64} << 10;
// The most chunks libpng keeps (the image holds them until it is closed).
constexpr png_uint_32 kChunkCacheLimit = 32;
// The image data that may still be read once every row has come: far more than
// the end of the compressed stream (its last block's end and check value)
// takes; a stream that goes on is inflated no further than this. The chunks
// after the rows are read by readChunksAfterRows, which inflates no image data.
constexpr png_uint_32 kTrailLimit = 1024;
// The most image data libpng reads at a time, so that little is read, and
// inflated, past the rows' own.
constexpr std::size_t kImageDataReadSize = 1024;

// The chunks read besides the critical ones and tRNS, which libpng always
// reads: the texts, where the Hotspot text is, handed over whole to
// takeText. Five bytes a name.
constexpr char kTextChunks[] = "tEXt\0zTXt\0iTXt";
constexpr int kTextChunkCount = sizeof kTextChunks / 5;

constexpr png_uint_32 chunkType(const char (&name)[5]) {
  return png_uint_32{static_cast<png_byte>(name[0])} << 24 |
         png_uint_32{static_cast<png_byte>(name[1])} << 16 |
         png_uint_32{static_cast<png_byte>(name[2])} << 8 | static_cast<png_byte>(name[3]);
}

constexpr png_uint_32 kHeaderChunk = chunkType("IHDR");
constexpr png_uint_32 kImageDataChunk = chunkType("IDAT");

// The pixels of the image read as RGBA rows, the largest a pointer can be.
png_byte pixels[std::size_t{kLargestImageSide} * kLargestImageSide * kChannels];
png_bytep rows[kLargestImageSide];

// Points the rows into `pixels`, each `width` pixels long.
void layOutRows(png_uint_32 width, png_uint_32 height) {
  for (png_uint_32 y = 0; y < height; ++y) {
    rows[y] = pixels + static_cast<std::size_t>(y) * width * kChannels;
  }
}

// libpng's own messages stay off the console: a failure ends in the long jump
// to the caller's setjmp, which gives the message of its own.
void failSilently(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// libpng's memory, from malloc. A failure is noted in the bool that
// png_get_mem_ptr gives: libpng goes on without a chunk it found no room for.
png_voidp allocate(png_structp png, png_alloc_size_t size) {
  png_voidp block = std::malloc(size);
  if (block == nullptr) {
    *static_cast<bool*>(png_get_mem_ptr(png)) = true;
  }
  return block;
}

void release(png_structp, png_voidp block) {
  std::free(block);
}

using Problem = PngProblem;

// Where the image's bytes come from, and what reading them has shown so far.
struct Source {
  Source(os::Handle from, std::uint32_t size, Problem& reason)
      : file(from), left(size), problem(reason) {}

  os::Handle file;
  std::uint32_t left;  // bytes of the image not yet read
  Problem& problem;
  png_uint_32 width = 0;  // the image's, once its header is read
  png_uint_32 height = 0;
  png_uint_32 rowsLeft = 0;     // rows still to be decoded, over all passes
  png_uint_32 chunkLeft = 0;    // data bytes of the current chunk not yet read
  bool checkValueRead = false;  // the current chunk's
  png_uint_32 trailLength = 0;  // image data read once no row was left
  bool outOfMemory = false;
  HotSpotFound hotSpot;
  png_uint_32 checkValue = 0;  // the last chunk's, as read
};

// The rows an image is stored in, interlaced or not: a pass without columns
// stores none.
png_uint_32 storedRows(png_uint_32 width, png_uint_32 height, bool interlaced) {
  if (!interlaced) {
    return height;
  }
  png_uint_32 count = 0;
  for (int pass = 0; pass < 7; ++pass) {
    count += PNG_PASS_COLS(width, pass) != 0 ? PNG_PASS_ROWS(height, pass) : 0;
  }
  return count;
}

// Ends the reading, the reason set.
[[noreturn]] void refuse(png_structp png) {
  png_error(png, "refused");
}

bool isChunkName(const png_byte* type) {
  for (int i = 0; i < 4; ++i) {
    const int letter = type[i] | 0x20;
    if (letter < 'a' || letter > 'z') {
      return false;
    }
  }
  return true;
}

// Fills data[0, length) with the next bytes of the image.
void fetch(png_structp png, Source& source, png_bytep data, std::size_t length) {
  if (source.left < length) {
    png_error(png, "cut short");
  }
  source.left -= static_cast<std::uint32_t>(length);
  while (length != 0) {
    const std::uint16_t part = length < 0x8000 ? static_cast<std::uint16_t>(length) : 0x8000;
    std::uint16_t done = 0;
    if (!os::readBytes(source.file, data, part, done)) {
      source.problem.set("the file cannot be read");
      refuse(png);
    }
    if (done == 0) {
      png_error(png, "cut short");
    }
    data += done;
    length -= done;
  }
}

// Counts image data read once every row has come, and refuses it past the
// trail that ends the compressed stream.
void takeTrail(png_structp png, Source& source, png_uint_32 length) {
  if ((source.trailLength += length) > kTrailLimit) {
    source.problem.set(
        "the PNG image holds more image data than its %lu x %lu pixels take; save the image anew",
        std::uint32_t{source.width}, std::uint32_t{source.height});
    refuse(png);
  }
}

// Refuses a chunk larger than any a pointer's image needs, image data aside,
// from its header (length, then type).
void checkChunkHeader(png_structp png, Source& source, const png_byte* header) {
  source.chunkLeft = png_get_uint_32(header);
  source.checkValueRead = false;
  if (source.chunkLeft > kChunkLimit && png_get_uint_32(header + 4) != kImageDataChunk &&
      isChunkName(header + 4)) {
    char name[5] = {};
    std::memcpy(name, header + 4, 4);
    source.problem.set(
        "the PNG image's %s chunk is larger than %lu bytes, too large for a pointer; save "
        "the image without it",
        name, std::uint32_t{kChunkLimit});
    refuse(png);
  }
}

// Every byte libpng reads comes through here, which refuses the image as soon
// as what it holds cannot be a pointer's, before libpng takes memory or time
// for it: at a size in the header that no pointer has, at a chunk too large,
// at image data that go on once every row has come.
void readChecked(png_structp png, png_bytep data, png_size_t length) {
  Source& source = *static_cast<Source*>(png_get_io_ptr(png));
  fetch(png, source, data, length);
  const png_uint_32 state = png_get_io_state(png);
  if ((state & PNG_IO_CHUNK_HDR) != 0 && length == 8) {
    checkChunkHeader(png, source, data);
    return;
  }
  if ((state & PNG_IO_CHUNK_CRC) != 0 && length == 4) {
    source.checkValueRead = true;
    source.checkValue = png_get_uint_32(data);
  }
  if ((state & PNG_IO_CHUNK_DATA) == 0) {
    return;
  }
  source.chunkLeft -=
      length < source.chunkLeft ? static_cast<png_uint_32>(length) : source.chunkLeft;
  const png_uint_32 type = png_get_io_chunk_type(png);
  if (type == kHeaderChunk && length == 13) {
    source.width = png_get_uint_32(data);
    source.height = png_get_uint_32(data + 4);
    if (!checkImageSize(source.width, source.height, source.problem)) {
      refuse(png);
    }
    source.rowsLeft = storedRows(source.width, source.height, data[12] != PNG_INTERLACE_NONE);
  } else if (type == kImageDataChunk && source.rowsLeft == 0) {
    takeTrail(png, source, static_cast<png_uint_32>(length));
  }
}

// Called by libpng for each row it has decoded, before it reads on.
void countRow(png_structp png, png_row_infop, png_bytep) {
  png_uint_32& rowsLeft = static_cast<Source*>(png_get_io_ptr(png))->rowsLeft;
  if (rowsLeft != 0) {
    --rowsLeft;
  }
}

// The texts before the image data, which libpng hands over whole once it has
// read their check value; a text whose check value is wrong is passed over.
int takeText(png_structp png, png_unknown_chunkp chunk) {
  Source& source = *static_cast<Source*>(png_get_user_chunk_ptr(png));
  if (crc32(crc32(0, chunk->name, 4), chunk->data, static_cast<uInt>(chunk->size)) ==
      source.checkValue) {
    takeHotSpotText(chunk->name, chunk->data, chunk->size, inflateText, source.hotSpot);
  }
  return 1;
}

// The bytes of one chunk after the rows, when they are kept.
png_byte chunkData[kChunkLimit];

// Reads the chunks after the rows in place of libpng, which would inflate any
// image data that follow: those are only counted, and the texts taken.
void readChunksAfterRows(png_structp png, Source& source) {
  if (!source.checkValueRead) {
    takeTrail(png, source, source.chunkLeft);
    fetch(png, source, chunkData, source.chunkLeft + 4);
  }
  for (;;) {
    png_byte header[8];
    fetch(png, source, header, sizeof header);
    checkChunkHeader(png, source, header);
    const png_uint_32 type = png_get_uint_32(header + 4);
    if (type == chunkType("IEND")) {
      return;
    }
    if (type == kImageDataChunk) {
      takeTrail(png, source, source.chunkLeft);
    }
    // The data and the check value, in parts of at most kChunkLimit bytes.
    png_uint_32 length = source.chunkLeft;
    while (length != 0) {
      const png_uint_32 part = length < kChunkLimit ? length : kChunkLimit;
      fetch(png, source, chunkData, part);
      length -= part;
    }
    png_byte check[4];
    fetch(png, source, check, sizeof check);
    const png_uint_32 size = source.chunkLeft;
    if (isTextChunk(header + 4) && size <= kChunkLimit &&
        crc32(crc32(0, header + 4, 4), chunkData, size) == png_get_uint_32(check)) {
      takeHotSpotText(header + 4, chunkData, size, inflateText, source.hotSpot);
    }
  }
}

// Decodes with libpng into `pixels`, which reports its errors by a long jump:
// nothing here that owns memory is created after setjmp.
bool decode(Source& source) {
  png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, failSilently,
                                             ignoreWarning, &source.outOfMemory, allocate, release);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return source.problem.set("%s", kNoMemory);
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    if (source.outOfMemory) {
      return source.problem.set("%s", kNoMemory);
    }
    return source.problem.isSet() ? false : source.problem.set("the PNG image is damaged");
  }
  png_set_read_fn(png, &source, readChecked);
  // The library's own bounds, behind those of readChecked: no image larger than
  // any pointer's reaches `pixels`, and the chunks kept stay few and small.
  png_set_user_limits(png, kLargestImageSide, kLargestImageSide);
  png_set_chunk_malloc_max(png, kChunkLimit);
  png_set_chunk_cache_max(png, kChunkCacheLimit);
  png_set_compression_buffer_size(png, kImageDataReadSize);
  // Every chunk but the texts and those the pixels need is passed over
  // unparsed; the texts come to takeText.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_ALWAYS,
                              reinterpret_cast<png_const_bytep>(kTextChunks), kTextChunkCount);
  png_set_read_user_chunk_fn(png, &source, takeText);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_set_read_user_transform_fn(png, countRow);
  png_read_update_info(png, info);
  layOutRows(png_get_image_width(png, info), png_get_image_height(png, info));
  png_read_image(png, rows);
  readChunksAfterRows(png, source);
  png_destroy_read_struct(&png, &info, nullptr);
  // A text libpng found no room for is missing from those read.
  return !source.outOfMemory || source.problem.set("%s", kNoMemory);
}

const std::uint8_t* rowOf(const void*, std::uint16_t y) {
  return rows[y];
}

bool readPointer(const char* path, std::uint32_t offset, std::uint32_t length,
                 const ImageOptions& options, const EntryHotSpot* entry, CursorValues& values,
                 PngRead& read, char* text, std::size_t textSize) {
  Problem problem(text, textSize);
  const os::Handle file = os::openForReading(path);
  if (file == os::kNoHandle) {
    return problem.set("the file cannot be read");
  }
  // An image too large for any pointer is refused by its size, before a byte
  // of it is read. On POSIX a handle is the file descriptor.
  struct stat status;
  bool decoded = false;
  if (fstat(file, &status) != 0 || lseek(file, off_t{offset}, SEEK_SET) != off_t{offset}) {
    problem.set("the file cannot be read");
  } else if (status.st_size < off_t{offset}) {
    problem.set("the PNG image is damaged");
  } else {
    const off_t available = status.st_size - off_t{offset};
    const std::uint32_t size =
        available < off_t{length} ? static_cast<std::uint32_t>(available) : length;
    if (size > kLargestPngFile) {
      problem.set("the file is larger than %lu bytes, too large for a pointer", kLargestPngFile);
    } else {
      Source source(file, size, problem);
      decoded = decode(source) && readDecodedImage({static_cast<std::uint16_t>(source.width),
                                                    static_cast<std::uint16_t>(source.height),
                                                    rowOf, nullptr, source.hotSpot, entry},
                                                   options, values, read, problem);
    }
  }
  os::closeFile(file);
  return decoded;
}

// An image encoded in memory from malloc that grows as needed: the last one
// given out, which stays until the next, and the other way of writing it.
struct Encoded {
  png_bytep bytes;
  std::size_t size;
  std::size_t capacity;
} encoded = {}, alternative = {};

void writeToMemory(png_structp png, png_bytep data, png_size_t length) {
  Encoded& out = *static_cast<Encoded*>(png_get_io_ptr(png));
  if (out.capacity - out.size < length) {
    std::size_t capacity = out.capacity != 0 ? out.capacity : 4096;
    while (capacity - out.size < length) {
      capacity *= 2;
    }
    void* grown = std::realloc(out.bytes, capacity);
    if (grown == nullptr) {
      png_error(png, "out of memory");
    }
    out.bytes = static_cast<png_bytep>(grown);
    out.capacity = capacity;
  }
  std::memcpy(out.bytes + out.size, data, length);
  out.size += length;
}

void flushMemory(png_structp) {}

// A pointer's image holds four colours: it is written as an indexed image of
// 2 bits a pixel, which holds 16 times fewer bytes than RGBA, so that deflate
// has that much less to search. Transparent is the palette's first colour, so
// that the tRNS chunk holds one value; the other three are opaque.
constexpr int kPaletteSize = 4;
constexpr int kBitsPerPixel = 2;
constexpr png_uint_32 kPixelsPerByte = 8 / kBitsPerPixel;
constexpr png_byte kPaletteIndex[kPaletteSize] = {1, 2, 0, 3};  // by PixelKind
// Below blocks of this many pixels, the palette and its transparency (37
// bytes) can outweigh what the indexed rows save, in images of a few hundred
// bytes at most: there the image is written as RGBA too, and the smaller kept.
constexpr std::uint16_t kLeastIndexedOnlyScale = 6;
// Deflate's settings beside libpng's defaults, chosen by measurement
// (docs/speed.md): memory level 5, whose smaller tables cost less to set up
// for every image and find the repeated rows as well.
constexpr int kDeflateMemoryLevel = 5;

// One row of the image, RGBA or indexed with the leftmost pixel in the
// highest bits.
png_byte imageRow[kLargestImageSide * kChannels];

void drawRow(const CursorValues& values, std::uint16_t y, std::uint16_t scale, bool indexed) {
  const png_uint_32 side = kPointerSide * scale;
  if (indexed) {
    std::memset(imageRow, 0, side / kPixelsPerByte);
  }
  for (png_uint_32 x = 0; x < side; ++x) {
    const int kind = static_cast<int>(pixelAt(values, static_cast<std::uint16_t>(x / scale), y));
    if (indexed) {
      imageRow[x / kPixelsPerByte] |= static_cast<png_byte>(
          kPaletteIndex[kind] << (8 - kBitsPerPixel * (1 + x % kPixelsPerByte)));
    } else {
      std::memcpy(imageRow + x * kChannels, &kKindColours[kind], kChannels);
    }
  }
}

// Encodes the pointer into `out`, indexed or as RGBA. Returns false when
// libpng fails.
bool encodeInto(Encoded& out, const CursorValues& values, std::uint16_t scale, bool indexed) {
  const png_uint_32 side = kPointerSide * scale;
  png_color palette[kPaletteSize];
  for (int kind = 0; kind < kPaletteSize; ++kind) {
    palette[kPaletteIndex[kind]] = {kKindColours[kind].red, kKindColours[kind].green,
                                    kKindColours[kind].blue};
  }
  png_byte transparency[] = {kKindColours[static_cast<int>(PixelKind::kTransparent)].alpha};
  char hotSpot[16];
  std::snprintf(hotSpot, sizeof hotSpot, "%d,%d", values.hotSpot[0], values.hotSpot[1]);
  char keyword[sizeof kHotSpotKeyword];
  std::memcpy(keyword, kHotSpotKeyword, sizeof keyword);
  png_text text = {};
  text.compression = PNG_TEXT_COMPRESSION_NONE;
  text.key = keyword;
  text.text = hotSpot;

  out.size = 0;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failSilently, ignoreWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, writeToMemory, flushMemory);
  png_set_IHDR(png, info, side, side, indexed ? kBitsPerPixel : 8,
               indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (indexed) {
    png_set_PLTE(png, info, palette, kPaletteSize);
    png_set_tRNS(png, info, transparency, sizeof transparency, nullptr);
  }
  png_set_text(png, info, &text, 1);
  // Rows unfiltered, libpng's own choice for indexed images, and the RGBA
  // rows too: a row of blocks repeats its first row `scale` times, which
  // deflate's usual search finds whole, as it finds the pixels that repeat
  // within a row.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_mem_level(png, kDeflateMemoryLevel);
  png_write_info(png, info);
  for (std::uint16_t y = 0; y < kPointerSide; ++y) {
    drawRow(values, y, scale, indexed);
    for (std::uint16_t i = 0; i < scale; ++i) {
      png_write_row(png, imageRow);
    }
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

const unsigned char* encode(const CursorValues& values, std::uint16_t scale, std::size_t& size) {
  if (!encodeInto(encoded, values, scale, true)) {
    return nullptr;
  }
  if (scale < kLeastIndexedOnlyScale) {
    if (!encodeInto(alternative, values, scale, false)) {
      return nullptr;
    }
    if (alternative.size < encoded.size) {
      std::swap(encoded, alternative);
    }
  }
  size = encoded.size;
  return encoded.bytes;
}

}  // namespace

const PngCodec kPngPointerCodec = {readPointer, encode};
