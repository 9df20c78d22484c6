#include "cli/cursor_match.h"

#include <cstdint>

#include "convert/cursor_reader.h"
#include "textio/format.h"

bool readMatchedCursorFile(const char* path, FileNameParts& parts, CursorValues& values,
                           TextWriter& errors) {
  splitPath(path, parts);
  const CursorFileRead read = readCursorFile(path, values);
  switch (read.status) {
    case CursorFileStatus::kComplete:
      return true;
    case CursorFileStatus::kUnreadable:
      print(errors, "%s%s: the cursor file cannot be read.\n", parts.name, parts.ext);
      break;
    case CursorFileStatus::kValueMissing:
      print(errors, "%s%s: value %d of 34 is missing or not a number.\n", parts.name, parts.ext,
            static_cast<std::uint16_t>(read.stored + 1));
      break;
  }
  return false;
}

bool reportReplacement(WholeFileWriter::Result result, const char* who, const char* target,
                       TextWriter& errors) {
  switch (result) {
    case WholeFileWriter::Result::kReplaced:
      return true;
    case WholeFileWriter::Result::kCannotCreate:
      print(errors, "%s: %s cannot be created.\n", who, target);
      break;
    case WholeFileWriter::Result::kWriteFailed:
      print(errors, "%s: writing %s failed.\n", who, target);
      break;
  }
  return false;
}
