// Reading a file in DOS text mode: every carriage return is dropped and the
// first Ctrl-Z ends the data.
#ifndef VEK2C_TEXTIO_TEXT_READER_H
#define VEK2C_TEXTIO_TEXT_READER_H

#include <cstdint>

#include "os/os.h"
#include "textio/dos_text.h"

class TextReader {
 public:
  static constexpr int kEnd = -1;
  static constexpr std::uint16_t kBlockSize = 512;
  static constexpr unsigned char kCarriageReturn = 13;

  explicit TextReader(os::Handle handle) : handle_(handle) {}

  // The next byte (0 to 255) without consuming it, or kEnd at the end of the
  // data. A failed read ends the data too, and is remembered.
  int peek() {
    if (position_ != length_) {
      const unsigned char c = buffer_[position_];
      if (c != kCarriageReturn && c != kCtrlZ) {
        return c;  // the common case, kept inline
      }
    }
    return peekSlowly();
  }

  // Consumes the byte that peek() returned.
  void advance() { ++position_; }

  bool failed() const { return failed_; }

 private:
  int peekSlowly();
  bool fill();

  os::Handle handle_;
  unsigned char buffer_[kBlockSize];
  std::uint16_t position_ = 0;
  std::uint16_t length_ = 0;
  bool ended_ = false;
  bool failed_ = false;
};

#endif  // VEK2C_TEXTIO_TEXT_READER_H
