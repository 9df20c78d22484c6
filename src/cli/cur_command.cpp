#include "cli/file_beside.h"
#include "cli/vekart_commands.h"

int writeWindowsCursors(const char* pattern, TextWriter& errors) {
  return writeBesideCursorFiles(pattern, nullptr, 1, errors);
}
