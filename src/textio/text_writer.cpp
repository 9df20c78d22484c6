#include "textio/text_writer.h"

void TextWriter::putSlowly(char c) {
  if (c == '\n' && lineEnd_ == LineEnd::kCrLf) {
    putRunSlowly("\r\n", 2);
  } else {
    putRunSlowly(&c, 1);
  }
}

void TextWriter::putRunSlowly(const char* text, std::uint16_t size) {
  while (size != 0) {
    if (length_ == capacity_) {
      if (flushing_ == Flushing::kNever) {
        return;
      }
      flush();
    }
    const std::uint16_t room = static_cast<std::uint16_t>(capacity_ - length_);
    const std::uint16_t count = size < room ? size : room;
    copyBytes(buffer_ + length_, text, count);
    length_ = static_cast<std::uint16_t>(length_ + count);
    text += count;
    size = static_cast<std::uint16_t>(size - count);
  }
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
