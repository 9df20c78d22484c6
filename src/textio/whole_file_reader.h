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

#endif  // VEK2C_TEXTIO_WHOLE_FILE_READER_H
