#include "cli/vek2c_main.h"

#include "cli/console_stream.h"
#include "cli/cursor_search.h"
#include "convert/convert_file.h"
#include "os/os.h"
#include "textio/format.h"
#include "textio/text_writer.h"

namespace {

void printUsage(TextWriter& console) {
  print(console, "\n\nSyntax:\n\n   VEK2C filename\n\n");
  print(console, "filename is the name of the file to convert (wildcards are allowed). The .VEK\n");
  print(console, "file extension is assumed.  The new file will have the same name and a file\n");
  print(console, "extension of .C\n\n");
}

bool convertMatch(const char* path, void* console) {
  return convertFile(path, *static_cast<TextWriter*>(console));
}

}  // namespace

int vek2cMain(int argc, const char* const argv[]) {
  ConsoleStream output(os::kStandardOutput);
  TextWriter& console = output.writer();

  int status = 1;
  if (argc == 2) {
    status =
        forEachCursorFile(argv[1], console, "\n\nCannot access %s\n\n\a", convertMatch, &console);
  } else {
    printUsage(console);
  }
  // A run whose report could not be written did not succeed.
  if (!console.flush()) {
    status = 1;
  }
  return status;
}
