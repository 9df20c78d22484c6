#include "cli/cursor_match.h"
#include "cli/cursor_search.h"
#include "cli/vekart_commands.h"
#include "filename/file_name_parts.h"
#include "pointer/art_writer.h"
#include "textio/format.h"

namespace {

struct ShowRun {
  TextWriter& out;
  TextWriter& errors;
  bool shownAny;
};

bool showMatch(const char* path, void* context) {
  ShowRun& run = *static_cast<ShowRun*>(context);
  FileNameParts parts;
  splitPath(path, parts);
  CursorValues values = {};
  if (!readMatchedCursorFile(path, values, run.errors)) {
    return false;
  }
  if (run.shownAny) {
    print(run.out, "\n");
  }
  writeArtFile(run.out, parts, values);
  run.shownAny = true;
  return true;
}

}  // namespace

int showCursorFiles(const char* pattern, TextWriter& out, TextWriter& errors) {
  ShowRun run = {out, errors, false};
  return forEachCursorFile(pattern, errors, kNoCursorFileMatches, showMatch, &run);
}
