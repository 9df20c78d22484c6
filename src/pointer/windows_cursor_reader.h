// Reading a pointer from a Windows cursor (.CUR) or icon (.ICO) file of any
// size and number of images, from the file itself: the directory, the header
// of each image, then only the rows of the image read, so that no buffer
// holds the file.
//
// Without a choice, the image read is the 1-bit image of the smallest size;
// in a file without one, the smallest image of another depth (4, 8, 24 or 32
// bits, or PNG-compressed); of images of one size, the first. A 1-bit image's
// AND mask is the screen mask and its XOR bitmap, looked up in the colour
// table (dark black, light white), the cursor mask. An image of more bits is
// transparent where its AND mask is set or its alpha is below 128 (a 32-bit
// image whose alpha is 0 throughout has its AND mask alone, as Windows draws
// it), else black, white or inverted by ColourRule; a PNG-compressed image is
// read by the host's PngCodec. The pointer is found in the image by
// PointerShape. A cursor's hot spot is its directory entry's, an icon's 0,0.
#ifndef VEK2C_POINTER_WINDOWS_CURSOR_READER_H
#define VEK2C_POINTER_WINDOWS_CURSOR_READER_H

#include <cstddef>
#include <cstdint>

#include "pointer/cursor_values.h"
#include "pointer/image_pointer_reader.h"
#include "pointer/png_codec.h"
#include "pointer/pointer_shape.h"
#include "textio/seekable_reader.h"
#include "textio/text_writer.h"

// Whether data[0, size) begins as a cursor or icon file does.
bool isWindowsCursor(const unsigned char* data, std::size_t size);

// Which image to read, and how.
struct CursorImageRequest {
  std::uint16_t image;  // 1 for the first in the directory; 0 for the one chosen as above
  ImageOptions options;
  const PngCodec* png;  // the host's, or nullptr when it has none
  const char* path;     // the file's, for the codec
};

// What the notes on an image read tell: the pixels that cropping cut and those
// that the nearest-colour rule took as black or white.
struct CursorImageNotes {
  std::uint32_t cut;
  std::uint32_t nearest;
};

// Reads the pointer of the cursor or icon `file` into `values`. Returns false
// when it cannot: with what is wrong in `problem`, zero-terminated, without a
// full stop or a line end; or with `file.failed()`, when reading it failed.
bool readWindowsCursor(SeekableReader& file, const CursorImageRequest& request,
                       CursorValues& values, CursorImageNotes& notes,
                       char (&problem)[kImageProblemSize]);

// Where the image that `number` asks for (0: the one chosen as above) lies
// when it is PNG-compressed, for a host whose codec reads no file: it decodes
// those bytes itself, with the hot spot of the image's directory entry.
struct CursorPngRange {
  bool png;  // false for an image of another kind, read by readWindowsCursor
  std::uint32_t offset;
  std::uint32_t length;
  std::uint16_t hotX;
  std::uint16_t hotY;
};

// Finds the range of that image. Returns false as readWindowsCursor does
// when the directory is damaged or names no such image.
bool findWindowsCursorPng(SeekableReader& file, std::uint16_t number, CursorPngRange& range,
                          char (&problem)[kImageProblemSize]);

// Prints on `out` a line with `name`, then a line for each image of the
// cursor or icon `file`: its number, size, bits per pixel or PNG and hot spot,
// and which is read without a choice. Returns false as readWindowsCursor
// does, having printed nothing when the directory is damaged.
bool listWindowsCursorImages(SeekableReader& file, const char* name, TextWriter& out,
                             char (&problem)[kImageProblemSize]);

#endif  // VEK2C_POINTER_WINDOWS_CURSOR_READER_H
