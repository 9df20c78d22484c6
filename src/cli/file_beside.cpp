#include "cli/file_beside.h"

#include <cstdint>

#include "cli/cursor_match.h"
#include "cli/cursor_search.h"
#include "cli/vekart_commands.h"
#include "convert/input_precedence.h"
#include "filename/path_text.h"
#include "pointer/png_text.h"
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

// How much of an existing file is read: room for the chunks before a PNG
// image's data, and for one more byte than a cursor that cur writes.
constexpr std::uint16_t kExistingFileStart = 1024;
static_assert(kExistingFileStart > kWindowsCursorSize, "a longer cursor is told");

// Whether `target` holds a file that vekart did not write, such as the image
// or the cursor a pointer was made from, which writing would lose: a PNG
// image without a Hotspot text, a cursor of another layout.
bool holdsOtherFile(const char* target, bool png) {
  unsigned char bytes[kExistingFileStart];
  FirstBytes existing = {bytes, kExistingFileStart, 0};
  if (readWholeFile(target, keepFirstBytes, &existing) == FileRead::kUnreadable) {
    return false;
  }
  return png ? !holdsHotSpotText(bytes, existing.size)
             : !isWrittenWindowsCursor(bytes, existing.size);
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
  }
  if (holdsOtherFile(target, run.png != nullptr)) {
    print(run.errors,
          "%s: %s is %s that %s did not write, and is left as it is; move or rename it "
          "to write one.\n",
          input, output, run.png != nullptr ? "a PNG image" : "a Windows cursor",
          run.png != nullptr ? "png" : "cur");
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
