// Writing a file or the console as text: in DOS text mode (the default, and
// always for files) every line feed is stored as CR LF; a POSIX console keeps
// line feeds as they are. Output is collected in a caller-owned buffer and
// written in blocks.
#ifndef VEK2C_TEXTIO_TEXT_WRITER_H
#define VEK2C_TEXTIO_TEXT_WRITER_H

#include <cstdint>

#include "config/line_end.h"
#include "freestanding/copy_bytes.h"
#include "os/os.h"

class TextWriter {
 public:
  enum class Flushing {
    kAfterEachPrint,  // unbuffered, as for a terminal: each message shows at once
    kWhenFull,        // whole blocks of the buffer's size
    kNever,           // the buffer is the text, with no handle: what does not fit is cut off
  };

  TextWriter(os::Handle handle, char* buffer, std::uint16_t capacity, Flushing flushing,
             LineEnd lineEnd = LineEnd::kCrLf)
      : handle_(handle),
        buffer_(buffer),
        capacity_(capacity),
        flushing_(flushing),
        lineEnd_(lineEnd) {}

  void put(char c) {
    if (c != '\n' && length_ != capacity_) {
      buffer_[length_++] = c;  // the common case, kept inline
    } else {
      putSlowly(c);
    }
  }

  // Puts a run of bytes as they are, copied in bulk: no line feed in it is
  // translated, so text passes none, and binary data (an image) passes whole.
  void putRun(const char* text, std::uint16_t size) {
    if (size <= capacity_ - length_) {
      copyBytes(buffer_ + length_, text, size);  // the common case, kept inline
      length_ = static_cast<std::uint16_t>(length_ + size);
    } else {
      putRunSlowly(text, size);
    }
  }

  // Marks the end of one formatted print.
  void endPrint() {
    if (flushing_ == Flushing::kAfterEachPrint) {
      flush();
    }
  }

  // Writes out what is buffered. Returns false when any write so far failed.
  bool flush();

  bool failed() const { return failed_; }

  // How many bytes the buffer holds.
  std::uint16_t length() const { return length_; }

 private:
  void putSlowly(char c);
  void putRunSlowly(const char* text, std::uint16_t size);

  os::Handle handle_;
  char* buffer_;
  std::uint16_t capacity_;
  Flushing flushing_;
  LineEnd lineEnd_;
  std::uint16_t length_ = 0;
  bool failed_ = false;
};

#endif  // VEK2C_TEXTIO_TEXT_WRITER_H
