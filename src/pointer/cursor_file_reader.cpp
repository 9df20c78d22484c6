#include "pointer/cursor_file_reader.h"

#include "textio/decimal_scan.h"
#include "textio/format.h"

namespace {

// The white space a value's format skips after its number. A zero byte met
// there ends the skip and is consumed with it (a DOS quirk, kept on purpose).
void skipAfterValue(TextReader& in) {
  skipWhiteSpace(in);
  if (in.peek() == 0) {
    in.advance();
  }
}

void store(CursorValues& values, std::uint16_t position, std::uint16_t word) {
  if (position < kMaskWordCount) {
    values.maskWords[position] = word;
  } else {
    values.hotSpot[position - kMaskWordCount] = static_cast<std::int16_t>(word);
  }
}

}  // namespace

std::uint16_t readCursorValues(TextReader& in, CursorValues& values) {
  for (std::uint16_t position = 0; position < kCursorValueCount; ++position) {
    if (position != 0) {
      skipAfterValue(in);
    }
    std::uint16_t word = 0;
    if (!scanDecimalWord(in, word)) {
      return position;
    }
    store(values, position, word);
  }
  return kCursorValueCount;
}

CursorFileRead readCursorFile(const char* path, CursorValues& values) {
  const os::Handle handle = os::openForReading(path);
  if (handle == os::kNoHandle) {
    return {CursorFileStatus::kUnreadable, 0};
  }
  TextReader in(handle);
  const std::uint16_t stored = readCursorValues(in, values);
  os::closeFile(handle);
  if (in.failed()) {
    return {CursorFileStatus::kUnreadable, stored};
  }
  return {
      stored == kCursorValueCount ? CursorFileStatus::kComplete : CursorFileStatus::kValueMissing,
      stored};
}

void printCursorFileProblem(TextWriter& out, const CursorFileRead& read, const char* reason) {
  if (read.status == CursorFileStatus::kValueMissing) {
    print(out, "value %d of 34 is missing or not a number.\n",
          static_cast<std::uint16_t>(read.stored + 1));
  } else {
    print(out, "the cursor file cannot be read");
    endWithReason(out, reason);
  }
}
