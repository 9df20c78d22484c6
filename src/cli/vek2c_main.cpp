#include "cli/vek2c_main.h"

#include <cstdint>

#include "convert/convert_file.h"
#include "filename/file_name_parts.h"
#include "platform/os.h"
#include "platform_config.h"
#include "textio/format.h"
#include "textio/text_writer.h"

namespace {

// Redirected standard output goes out in blocks of this size.
constexpr std::uint16_t kConsoleBlockSize = 512;

void printUsage(TextWriter& console) {
  print(console, "\n\nSyntax:\n\n   VEK2C filename\n\n");
  print(console, "filename is the name of the file to convert (wildcards are allowed). The .VEK\n");
  print(console, "file extension is assumed.  The new file will have the same name and a file\n");
  print(console, "extension of .C\n\n");
}

// Searches for the cursor files `argument` names and converts each match.
int convertMatches(const char* argument, TextWriter& console) {
  FileNameParts parts;
  splitPath(argument, parts);
  replaceExtension(parts, ".VEK");
  PathBuffer path;
  mergePath(parts, path);

  os::FindRecord record;
  if (!isNameablePath(argument) || !os::findFirst(path, record)) {
    print(console, "\n\nCannot access %s\n\n\a", path);
    return 1;
  }
  bool allConverted = true;
  do {
    mergeFoundPath(parts, record.name, path);
    if (!convertFile(path, console)) {
      allConverted = false;
    }
  } while (os::findNext(record));
  os::findClose(record);
  return allConverted ? 0 : 1;
}

}  // namespace

int vek2cMain(int argc, const char* const argv[]) {
  char buffer[kConsoleBlockSize];
  const TextWriter::Flushing flushing = os::isTerminal(os::kStandardOutput)
                                            ? TextWriter::Flushing::kAfterEachPrint
                                            : TextWriter::Flushing::kWhenFull;
  TextWriter console(os::kStandardOutput, buffer, kConsoleBlockSize, flushing,
                     platform::kConsoleLineEnd);

  int status = 1;
  if (argc == 2) {
    status = convertMatches(argv[1], console);
  } else {
    printUsage(console);
  }
  // A run whose report could not be written did not succeed.
  if (!console.flush()) {
    status = 1;
  }
  return status;
}
