#include "cli/cursor_match.h"

#include "pointer/cursor_file_reader.h"
#include "textio/format.h"

bool readMatchedCursorFile(const char* path, const FileNameParts& parts, CursorValues& values,
                           TextWriter& errors) {
  const CursorFileRead read = readCursorFile(path, values);
  if (read.status == CursorFileStatus::kComplete) {
    return true;
  }
  print(errors, "%s%s: ", parts.name, parts.ext);
  printCursorFileProblem(errors, read);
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
