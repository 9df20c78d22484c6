// The art reader, the Windows cursor reader and the C source reader on
// arbitrary bytes: none may crash or read out of bounds, and every pointer
// that one reads must come back to the same values through the art it writes.
// The source reader must read the same in blocks as whole, and what it reads
// must come back through the source that vek2c writes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "filename/file_name_parts.h"
#include "memory_os.h"
#include "pointer/art_reader.h"
#include "pointer/art_writer.h"
#include "pointer/pointer_source_reader.h"
#include "pointer/pointer_source_writer.h"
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

// What `write` puts on a writer, as text.
template <typename Write>
std::string written(Write write) {
  memfs::reset();
  char buffer[64];
  TextWriter out(os::kStandardOutput, buffer, sizeof buffer, TextWriter::Flushing::kWhenFull);
  write(out);
  require(out.flush());
  return memfs::console();
}

void requireSourceRoundTrip(const CursorValues& values) {
  const FileNameParts output = {"", "", "A-B$", ".C"};
  const std::string source =
      written([&](TextWriter& out) { writePointerSource(out, output, values); });
  CursorValues back = {};
  const InitialiserResult result = readPointerInitialiser(
      reinterpret_cast<const unsigned char*>(source.data()), source.size(), nullptr, back);
  require(result.problem == InitialiserProblem::kNone && sameValues(back, values));
}

// Reads the source in blocks of a size the first byte gives, each a copy of
// exactly its size.
void requireSameInBlocks(const unsigned char* input, std::size_t size,
                         const InitialiserResult& whole, const CursorValues& values) {
  const std::size_t block = size == 0 ? 1 : input[0] % 13 + 1;
  CursorValues read = {};
  PointerSourceReader reader(nullptr, read);
  for (std::size_t at = 0; at < size; at += block) {
    const std::string part(reinterpret_cast<const char*>(input + at),
                           size - at < block ? size - at : block);
    if (!reader.take(reinterpret_cast<const unsigned char*>(part.data()), part.size())) {
      break;
    }
  }
  const InitialiserResult& result = reader.finish();
  require(result.problem == whole.problem && result.line == whole.line &&
          result.count == whole.count);
  require(whole.problem != InitialiserProblem::kNone || sameValues(read, values));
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
  values = {};
  const InitialiserResult source = readPointerInitialiser(input, size, nullptr, values);
  requireSameInBlocks(input, size, source, values);
  if (source.problem == InitialiserProblem::kNone) {
    requireSourceRoundTrip(values);
  }
  return 0;
}
