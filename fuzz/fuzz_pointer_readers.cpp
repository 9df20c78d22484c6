// The art reader and the Windows cursor reader on arbitrary bytes: neither may
// crash or read out of bounds, and every pointer that either reads must come
// back to the same values through the art it writes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "memory_os.h"
#include "pointer/art_reader.h"
#include "pointer/art_writer.h"
#include "pointer/windows_cursor_reader.h"
#include "textio/seekable_reader.h"
#include "textio/text_writer.h"

namespace {

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

bool sameValues(const CursorValues& a, const CursorValues& b) {
  for (std::uint16_t i = 0; i < kMaskWordCount; ++i) {
    if (a.maskWords[i] != b.maskWords[i]) {
      return false;
    }
  }
  return a.hotSpot[0] == b.hotSpot[0] && a.hotSpot[1] == b.hotSpot[1];
}

void requireArtRoundTrip(const CursorValues& values) {
  memfs::reset();
  char buffer[64];
  TextWriter out(os::kStandardOutput, buffer, sizeof buffer, TextWriter::Flushing::kWhenFull);
  writeArt(out, values);
  require(out.flush());
  const std::string art = memfs::console();
  CursorValues back = {};
  const ArtResult result =
      readArt(reinterpret_cast<const unsigned char*>(art.data()), art.size(), back);
  require(result.problem == ArtProblem::kNone && sameValues(back, values));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A copy of exactly the input's size, so that any read past it is caught.
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto* input = reinterpret_cast<const unsigned char*>(bytes.data());

  CursorValues values = {};
  if (readArt(input, size, values).problem == ArtProblem::kNone) {
    requireArtRoundTrip(values);
  }
  values = {};
  SeekableReader file(input, static_cast<std::uint32_t>(size));
  CursorImageNotes notes;
  char problem[kImageProblemSize];
  if (readWindowsCursor(file, {0, {true, true}, nullptr, nullptr}, values, notes, problem)) {
    requireArtRoundTrip(values);
  }
  return 0;
}
