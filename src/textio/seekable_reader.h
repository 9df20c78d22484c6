// Reading a file at any offset through a small fixed buffer, so that a reader
// of a format whose parts lie where a table in the file says (a Windows
// cursor's images) reads only the parts it needs; or the same reads from
// bytes already in memory.
#ifndef VEK2C_TEXTIO_SEEKABLE_READER_H
#define VEK2C_TEXTIO_SEEKABLE_READER_H

#include <cstdint>

#include "os/os.h"

class SeekableReader {
 public:
  // The file open for reading at `handle`, through buffer[0, size).
  SeekableReader(os::Handle handle, unsigned char* buffer, std::uint16_t size)
      : handle_(handle), buffer_(buffer), capacity_(size), window_(buffer) {}

  // The bytes data[0, size), all in memory.
  SeekableReader(const unsigned char* data, std::uint32_t size)
      : window_(data), windowSize_(size) {}

  // Copies the `count` bytes from `offset` on into `out`. Returns false when
  // the file ends before them or a read failed (failed() tells which).
  bool read(std::uint32_t offset, void* out, std::uint16_t count);

  // Whether a seek or a read of the file failed; os::lastError tells why.
  bool failed() const { return failed_; }

 private:
  // Fills the buffer from `offset` on.
  bool fill(std::uint32_t offset);

  os::Handle handle_ = os::kNoHandle;
  unsigned char* buffer_ = nullptr;
  std::uint16_t capacity_ = 0;
  const unsigned char* window_;  // the bytes from windowStart_ on that are at hand
  std::uint32_t windowStart_ = 0;
  std::uint32_t windowSize_ = 0;
  bool failed_ = false;
};

#endif  // VEK2C_TEXTIO_SEEKABLE_READER_H
