#include "textio/text_writer.h"

void TextWriter::putSlowly(char c) {
  if (c == '\n') {
    putByte('\r');
  }
  putByte(c);
}

void TextWriter::putByte(char c) {
  if (length_ == capacity_) {
    flush();
  }
  buffer_[length_++] = c;
}

bool TextWriter::flush() {
  if (length_ != 0 && !failed_) {
    std::uint16_t done = 0;
    if (!os::writeBytes(handle_, buffer_, length_, done) || done != length_) {
      failed_ = true;
    }
  }
  length_ = 0;
  return !failed_;
}
