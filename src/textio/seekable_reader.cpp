#include "textio/seekable_reader.h"

#include "freestanding/copy_bytes.h"

bool SeekableReader::read(std::uint32_t offset, void* out, std::uint16_t count) {
  auto* to = static_cast<unsigned char*>(out);
  while (count > 0) {
    const std::uint32_t at = offset - windowStart_;
    if (offset < windowStart_ || at >= windowSize_) {
      if (buffer_ == nullptr || !fill(offset) || windowSize_ == 0) {
        return false;
      }
      continue;
    }
    const std::uint32_t left = windowSize_ - at;
    const std::uint16_t taken = left < count ? static_cast<std::uint16_t>(left) : count;
    copyBytes(to, window_ + at, taken);
    to += taken;
    offset += taken;
    count = static_cast<std::uint16_t>(count - taken);
  }
  return true;
}

bool SeekableReader::fill(std::uint32_t offset) {
  windowStart_ = offset;
  windowSize_ = 0;
  if (!os::seekTo(handle_, offset)) {
    failed_ = true;
    return false;
  }
  while (windowSize_ < capacity_) {
    std::uint16_t done = 0;
    if (!os::readBytes(handle_, buffer_ + windowSize_,
                       static_cast<std::uint16_t>(capacity_ - windowSize_), done)) {
      failed_ = true;
      return false;
    }
    if (done == 0) {
      break;
    }
    windowSize_ += done;
  }
  return true;
}
