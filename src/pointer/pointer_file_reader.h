// Reading the pointer of a file of any kind that vekart make takes, told by its
// content (pointer_file_kind.h): text art and C source are read here. A PNG
// image only the host's codec decodes (png_codec.h), and a Windows cursor or
// icon is read from the file, image by image (windows_cursor_reader.h), so of
// those the caller is told to read them.
#ifndef VEK2C_POINTER_POINTER_FILE_READER_H
#define VEK2C_POINTER_POINTER_FILE_READER_H

#include <cstddef>
#include <cstdint>

#include "pointer/cursor_values.h"

enum class PointerFileRead : std::uint8_t {
  kRead,           // the pointer is in `values`
  kRefused,        // `problem` holds what is wrong
  kTooLarge,       // the bytes are the start of a larger file, and only a PNG image is larger
  kPngImage,       // a PNG image: the host's codec reads it
  kWindowsCursor,  // a Windows cursor or icon, of any size: readWindowsCursor reads it
};

// Room for any problem, its terminating zero included; the longest lists the
// names of a source's initialisers.
constexpr std::size_t kPointerFileProblemSize = 192;

// Reads the pointer of the file whose bytes are data[0, size): all of them
// when `whole`, else its first. On kRefused, `problem` holds what is wrong,
// zero-terminated, without a full stop or a line end; `values` hold meaning
// only on kRead.
PointerFileRead readPointerFile(const unsigned char* data, std::size_t size, bool whole,
                                CursorValues& values, char (&problem)[kPointerFileProblemSize]);

#endif  // VEK2C_POINTER_POINTER_FILE_READER_H
