// The PNG services a host may lend vekart. The core knows no image format of
// its own for PNG: a host without these services passes none, and vekart then
// neither reads nor writes PNG images.
#ifndef VEK2C_POINTER_PNG_CODEC_H
#define VEK2C_POINTER_PNG_CODEC_H

#include <cstddef>
#include <cstdint>

#include "pointer/cursor_values.h"
#include "pointer/image_pointer_reader.h"
#include "pointer/pointer_shape.h"
#include "textio/format.h"

// The largest PNG file a pointer is read from: room for the most image data a
// pointer's image can take, 1024 x 1024 pixels of 16-bit RGBA stored
// uncompressed (8 MiB), twice over for its other chunks.
constexpr std::uint32_t kLargestPngFile =
    std::uint32_t{2} * kLargestImageSide * kLargestImageSide * 8;

// The keyword of the tEXt chunk that holds the hot spot as "X,Y".
constexpr char kHotSpotKeyword[] = "Hotspot";

// What is wrong with a Hotspot text that is no hot spot, given kHotSpotMin and
// kHotSpotMax; and the note on an image without one.
constexpr char kHotSpotTextRule[] = "the Hotspot text must be X,Y, each from %d to %d";
constexpr char kNoHotSpotTextNote[] = "no Hotspot text; the hot spot is 0,0.";

// Where a codec's read puts the reason it failed: the caller's buffer, printed
// as print prints.
class PngProblem {
 public:
  PngProblem(char* text, std::size_t size) : text_(text), size_(size) {}

  // Puts the reason; returns false, the result of a failure.
  template <typename... Args>
  bool set(const char* format, Args... args) {
    PrintedText(text_, size_).print(format, args...);
    isSet_ = true;
    return false;
  }

  bool isSet() const { return isSet_; }

 private:
  char* text_;
  std::size_t size_;
  bool isSet_ = false;
};

// A length that takes the file to its end.
constexpr std::uint32_t kToFileEnd = 0xFFFFFFFF;

// The hot spot that a Windows cursor's directory gives the PNG-compressed
// image of one of its entries, in the image's pixels.
struct EntryHotSpot {
  std::uint16_t x;
  std::uint16_t y;
};

// What reading an image found besides the pointer, for the notes.
struct PngRead {
  bool hotSpotFound;            // the image had a Hotspot text
  std::uint32_t cutPixels;      // pixels outside the 16 x 16 window, by --crop
  std::uint32_t nearestPixels;  // pixels taken as black or white, by --nearest
};

struct PngCodec {
  // Reads the pointer drawn in the PNG image that the file at `path` holds
  // from `offset`, in at most `length` bytes (the whole file: 0 and its size,
  // or kToFileEnd), as readDecodedImage reads it, with the notes in `read`;
  // the image of a Windows cursor's entry with the `entry` hot spot, else
  // nullptr. On failure returns false and puts the reason into problem[0,
  // problemSize), zero-terminated.
  bool (*read)(const char* path, std::uint32_t offset, std::uint32_t length,
               const ImageOptions& options, const EntryHotSpot* entry, CursorValues& values,
               PngRead& read, char* problem, std::size_t problemSize);

  // Encodes the pointer as an image of 16 x 16 pixels times `scale` (1 to
  // kLargestImageScale) that `read` reads back to the same values. The bytes
  // stay valid until the next call. Returns nullptr when encoding failed.
  const unsigned char* (*encode)(const CursorValues& values, std::uint16_t scale,
                                 std::size_t& size);
};

#endif  // VEK2C_POINTER_PNG_CODEC_H
