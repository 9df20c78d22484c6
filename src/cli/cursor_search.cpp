#include "cli/cursor_search.h"

#include "convert/input_precedence.h"
#include "filename/file_name_parts.h"
#include "os/os.h"
#include "textio/format.h"

int forEachCursorFile(const char* argument, TextWriter& report, const char* noMatch,
                      MatchHandler handler, void* context) {
  FileNameParts parts;
  splitPath(argument, parts);
  replaceExtension(parts, ".VEK");
  PathBuffer path;
  mergePath(parts, path);

  os::FindRecord record;
  beginInputSearch();
  if (!isNameablePath(argument) || !os::findFirst(path, record)) {
    print(report, noMatch, path);
    return 1;
  }
  bool allHandled = true;
  do {
    mergeFoundPath(parts, record.name, path);
    if (!handler(path, context)) {
      allHandled = false;
    }
  } while (os::findNext(record));
  os::findClose(record);
  return allHandled ? 0 : 1;
}
