#include "textio/whole_file_reader.h"

#include "freestanding/copy_bytes.h"
#include "os/os.h"

namespace {

constexpr std::uint16_t kBlockSize = 512;

}  // namespace

FileRead readWholeFile(const char* path, TakeBytes take, void* context) {
  const os::Handle handle = os::openForReading(path);
  if (handle == os::kNoHandle) {
    return FileRead::kUnreadable;
  }
  unsigned char block[kBlockSize];
  FileRead result = FileRead::kWhole;
  for (;;) {
    std::uint16_t done = 0;
    if (!os::readBytes(handle, block, kBlockSize, done)) {
      result = FileRead::kUnreadable;
      break;
    }
    if (done == 0) {
      break;
    }
    if (!take(block, done, context)) {
      result = FileRead::kStopped;
      break;
    }
  }
  os::closeFile(handle);
  return result;
}

bool keepFirstBytes(const unsigned char* bytes, std::uint16_t size, void* firstBytes) {
  FirstBytes& first = *static_cast<FirstBytes*>(firstBytes);
  const auto room = static_cast<std::uint16_t>(first.capacity - first.size);
  const std::uint16_t kept = size < room ? size : room;
  copyBytes(first.data + first.size, bytes, kept);
  first.size = static_cast<std::uint16_t>(first.size + kept);
  return kept == size;
}
