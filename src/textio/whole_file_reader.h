// Reading a file's bytes as they are, from its start to its end, a block at a
// time: the caller decides what to keep, so no buffer need hold the whole file.
#ifndef VEK2C_TEXTIO_WHOLE_FILE_READER_H
#define VEK2C_TEXTIO_WHOLE_FILE_READER_H

#include <cstdint>

// Takes the next `size` bytes of the file. Returns false to stop reading.
using TakeBytes = bool (*)(const unsigned char* bytes, std::uint16_t size, void* context);

enum class FileRead : std::uint8_t {
  kWhole,       // every byte was taken
  kStopped,     // `take` stopped the reading
  kUnreadable,  // the file cannot be opened, or a read failed
};

// Hands the bytes of the file at `path` to `take`, in order.
FileRead readWholeFile(const char* path, TakeBytes take, void* context);

// The first bytes of a file, at most `capacity` of them, as keepFirstBytes
// gathers them.
struct FirstBytes {
  unsigned char* data;
  std::uint16_t capacity;
  std::uint16_t size;
};

// A TakeBytes for a FirstBytes: keeps the bytes that fit, and stops the
// reading at the first that does not (kStopped: the file is larger).
bool keepFirstBytes(const unsigned char* bytes, std::uint16_t size, void* firstBytes);

#endif  // VEK2C_TEXTIO_WHOLE_FILE_READER_H
