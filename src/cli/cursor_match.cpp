#include "cli/cursor_match.h"

#include "filename/path_text.h"
#include "os/os.h"
#include "pointer/cursor_file_reader.h"
#include "textio/format.h"

const char* lastFailureReason() {
  return os::errorText(os::lastError());
}

bool readMatchedCursorFile(const char* path, CursorValues& values, TextWriter& errors) {
  const CursorFileRead read = readCursorFile(path, values);
  if (read.status == CursorFileStatus::kComplete) {
    return true;
  }
  print(errors, "%s: ", finalComponent(path));
  printCursorFileProblem(errors, read, lastFailureReason());
  return false;
}

bool reportReplacement(WholeFileWriter::Result result, const char* who, const char* target,
                       TextWriter& errors) {
  switch (result) {
    case WholeFileWriter::Result::kReplaced:
      return true;
    case WholeFileWriter::Result::kCannotCreate:
      print(errors, "%s: %s cannot be created", who, target);
      break;
    case WholeFileWriter::Result::kWriteFailed:
      print(errors, "%s: writing %s failed", who, target);
      break;
  }
  endWithReason(errors, lastFailureReason());
  return false;
}
