#include "cli/file_beside.h"

#include <cstdint>

#include "cli/cursor_match.h"
#include "cli/cursor_search.h"
#include "cli/vekart_commands.h"
#include "convert/input_precedence.h"
#include "filename/path_text.h"
#include "freestanding/copy_bytes.h"
#include "pointer/windows_cursor_writer.h"
#include "textio/format.h"
#include "textio/whole_file_reader.h"

namespace {

// The file goes out in runs of this size; runs are copied as they are.
constexpr std::uint16_t kRunSize = 512;

struct BesideRun {
  const PngCodec* png;
  std::uint16_t scale;
  TextWriter& errors;
};

WholeFileWriter::Result writeBytes(const char* target, const unsigned char* bytes,
                                   std::size_t size) {
  char buffer[kRunSize];
  WholeFileWriter file(buffer, kRunSize);
  if (file.begin(target)) {
    for (std::size_t done = 0; done < size;) {
      const std::size_t rest = size - done;
      const std::uint16_t run = rest < kRunSize ? static_cast<std::uint16_t>(rest) : kRunSize;
      file.out().putRun(reinterpret_cast<const char*>(bytes + done), run);
      done += run;
    }
  }
  return file.finish();
}

// The first bytes of an existing file, one more than a cursor that cur writes.
struct ExistingCursor {
  unsigned char bytes[kWindowsCursorSize + 1];
  std::size_t size;
};

bool keepCursorBytes(const unsigned char* bytes, std::uint16_t size, void* context) {
  ExistingCursor& existing = *static_cast<ExistingCursor*>(context);
  const std::size_t room = sizeof existing.bytes - existing.size;
  const std::size_t kept = size < room ? size : room;
  copyBytes(existing.bytes + existing.size, bytes, kept);
  existing.size += kept;
  return kept == size;
}

// Whether `target` holds a Windows cursor from elsewhere, such as the one a
// pointer was made from, which a cursor that cur writes would replace.
bool holdsOtherCursor(const char* target) {
  ExistingCursor existing = {{}, 0};
  return readWholeFile(target, keepCursorBytes, &existing) != FileRead::kUnreadable &&
         !isWrittenWindowsCursor(existing.bytes, existing.size);
}

bool writeBesideMatch(const char* path, void* context) {
  BesideRun& run = *static_cast<BesideRun*>(context);
  const char* input = finalComponent(path);
  // The extension replaced is one of the four letters of .VEK: the target fits.
  PathBuffer target;
  copyWithExtension(path, run.png != nullptr ? ".PNG" : ".CUR", target);
  const char* output = finalComponent(target);
  if (yieldsToPreferredInput(path)) {
    print(run.errors, "%s: another cursor file of this run writes %s.\n", input, output);
    return false;
  }
  CursorValues values = {};
  if (!readMatchedCursorFile(path, values, run.errors)) {
    return false;
  }
  unsigned char cursor[kWindowsCursorSize];
  const unsigned char* bytes = cursor;
  std::size_t size = sizeof cursor;
  if (run.png != nullptr) {
    bytes = run.png->encode(values, run.scale, size);
    if (bytes == nullptr) {
      print(run.errors, "%s: the image cannot be made.\n", input);
      return false;
    }
  } else if (!writeWindowsCursor(values, cursor)) {
    print(run.errors, "%s: ", input);
    printWindowsCursorHotSpotProblem(run.errors, values);
    print(run.errors, ".\n");
    return false;
  } else if (holdsOtherCursor(target)) {
    print(run.errors,
          "%s: %s is a Windows cursor that cur did not write, and is left as it is; move or "
          "rename it to write one.\n",
          input, output);
    return false;
  }
  return reportReplacement(writeBytes(target, bytes, size), input, output, run.errors);
}

}  // namespace

int writeBesideCursorFiles(const char* pattern, const PngCodec* png, std::uint16_t scale,
                           TextWriter& errors) {
  BesideRun run = {png, scale, errors};
  return forEachCursorFile(pattern, errors, kNoCursorFileMatches, writeBesideMatch, &run);
}
