#include "textio/whole_file_writer.h"

#include <cstddef>

#include "filename/path_text.h"
#include "freestanding/copy_bytes.h"

WholeFileWriter::WholeFileWriter(char* buffer, std::uint16_t capacity)
    : buffer_(buffer),
      capacity_(capacity),
      out_(os::kNoHandle, buffer, capacity, TextWriter::Flushing::kWhenFull) {}

WholeFileWriter::~WholeFileWriter() {
  discard();
}

bool WholeFileWriter::begin(const char* target) {
  discard();
  if (!copyPath(target, target_)) {
    return false;
  }
  const auto directoryLength = static_cast<std::size_t>(finalComponent(target_) - target_);

  copyBytes(temporary_, target_, directoryLength);
  temporary_[directoryLength] = '\0';

  handle_ = os::createTemporaryFile(temporary_);
  if (handle_ == os::kNoHandle) {
    return false;
  }
  out_ = TextWriter(handle_, buffer_, capacity_, TextWriter::Flushing::kWhenFull);
  return true;
}

WholeFileWriter::Result WholeFileWriter::finish() {
  if (handle_ == os::kNoHandle) {
    return Result::kCannotCreate;
  }
  const os::Handle handle = handle_;
  handle_ = os::kNoHandle;
  if (!out_.flush()) {
    os::discardTemporaryFile(handle);
    return Result::kWriteFailed;
  }
  return os::replaceFile(handle, target_);
}

void WholeFileWriter::discard() {
  if (handle_ != os::kNoHandle) {
    os::discardTemporaryFile(handle_);
    handle_ = os::kNoHandle;
  }
}
