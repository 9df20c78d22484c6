#include "convert/convert_file.h"

#include <cstdint>

#include "convert/input_precedence.h"
#include "filename/file_name_parts.h"
#include "filename/path_text.h"
#include "os/os.h"
#include "pointer/cursor_file_reader.h"
#include "pointer/pointer_source_writer.h"
#include "textio/format.h"
#include "textio/whole_file_writer.h"

namespace {

enum class Outcome {
  kCompleted,
  kCannotCreate,
  kWriteFailed,
  kWrittenByAnother,
};

// Large enough for the whole pointer source, so it goes out in one write.
constexpr std::uint16_t kOutputBufferSize = 1024;

Outcome writePointerSourceFile(const char* path, const FileNameParts& output,
                               const CursorValues& values) {
  char buffer[kOutputBufferSize];
  WholeFileWriter file(buffer, kOutputBufferSize);
  if (file.begin(path)) {
    writePointerSource(file.out(), output, values);
  }
  switch (file.finish()) {
    case WholeFileWriter::Result::kReplaced:
      return Outcome::kCompleted;
    case WholeFileWriter::Result::kCannotCreate:
      return Outcome::kCannotCreate;
    case WholeFileWriter::Result::kWriteFailed:
      break;
  }
  return Outcome::kWriteFailed;
}

void reportOutcome(TextWriter& console, Outcome outcome, const FileNameParts& output) {
  switch (outcome) {
    case Outcome::kCompleted:
      print(console, "%s%s completed.\n", output.name, output.ext);
      break;
    case Outcome::kCannotCreate:
      print(console, "%s%s not written: the file cannot be created.\n", output.name, output.ext);
      break;
    case Outcome::kWriteFailed:
      print(console, "%s%s not written: writing failed.\n", output.name, output.ext);
      break;
    case Outcome::kWrittenByAnother:
      print(console, "%s%s not written: another cursor file of this run writes it.\n", output.name,
            output.ext);
      break;
  }
}

}  // namespace

bool convertFile(const char* path, TextWriter& console) {
  PathBuffer local;
  copyPath(path, local);  // a longer path is cut

  FileNameParts parts;
  splitPath(local, parts);
  print(console, "\n%s%s => ", parts.name, parts.ext);

  const bool yields = yieldsToPreferredInput(local);
  replaceExtension(parts, ".C");
  if (yields) {
    reportOutcome(console, Outcome::kWrittenByAnother, parts);
    return false;
  }

  CursorValues values = {};
  const CursorFileRead read = readCursorFile(local, values);
  if (read.status != CursorFileStatus::kComplete) {
    print(console, "%s%s not written: ", parts.name, parts.ext);
    printCursorFileProblem(console, read);
    return false;
  }
  mergePath(parts, local);
  const Outcome outcome = writePointerSourceFile(local, parts, values);
  reportOutcome(console, outcome, parts);
  return outcome == Outcome::kCompleted;
}
