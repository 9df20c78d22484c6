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
  const bool written = out_.flush();
  const bool closed = os::closeFile(handle_);
  handle_ = os::kNoHandle;
  if (!written || !closed) {
    os::deleteFile(temporary_);
    return Result::kWriteFailed;
  }
  if (!os::replaceFile(temporary_, target_)) {
    os::deleteFile(temporary_);
    return Result::kCannotCreate;
  }
  return Result::kReplaced;
}

void WholeFileWriter::discard() {
  if (handle_ != os::kNoHandle) {
    os::closeFile(handle_);
    handle_ = os::kNoHandle;
    os::deleteFile(temporary_);
  }
}
