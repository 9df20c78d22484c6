#include "textio/whole_file_reader.h"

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
