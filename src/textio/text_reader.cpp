#include "textio/text_reader.h"

int TextReader::peekSlowly() {
  while (!ended_) {
    if (position_ == length_ && !fill()) {
      ended_ = true;
      break;
    }
    const unsigned char c = buffer_[position_];
    if (c == kCarriageReturn) {
      ++position_;
    } else if (c == kCtrlZ) {
      ended_ = true;
    } else {
      return c;
    }
  }
  return kEnd;
}

bool TextReader::fill() {
  std::uint16_t done = 0;
  if (!os::readBytes(handle_, buffer_, kBlockSize, done)) {
    failed_ = true;
    return false;
  }
  position_ = 0;
  length_ = done;
  return done != 0;
}
