// The value reader on arbitrary file contents, read in chunks of a size the
// input chooses, against the reference reading.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "memory_os.h"
#include "pointer/cursor_file_reader.h"
#include "reference_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
  memfs::reset();
  memfs::limitReadSize(data[0]);  // 0: no limit
  memfs::addFile("F.VEK", file);

  TextReader in(os::openForReading("F.VEK"));
  CursorValues values{};
  const std::uint16_t stored = readCursorValues(in, values);

  const auto expected = referenceValues(file);
  if (stored != expected.size() || in.failed()) {
    std::abort();
  }
  for (std::uint16_t i = 0; i < stored; ++i) {
    const std::uint16_t word = i < kMaskWordCount
                                   ? values.maskWords[i]
                                   : static_cast<std::uint16_t>(values.hotSpot[i - kMaskWordCount]);
    if (word != expected[i]) {
      std::abort();
    }
  }
  return 0;
}
