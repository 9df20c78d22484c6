// The search for the cursor files that one argument names, and the loop over
// its matches, shared by the front ends.
#ifndef VEK2C_CLI_CURSOR_SEARCH_H
#define VEK2C_CLI_CURSOR_SEARCH_H

#include "textio/text_writer.h"

// Handles the match at `path` (drive and directory as typed, then the name as
// the directory holds it). Returns false when it failed.
using MatchHandler = bool (*)(const char* path, void* context);

// Searches for the files that `argument` names, always with the extension
// .VEK, and hands each match to `handler`, in the order of the search. When
// nothing matches, prints `noMatch` on `report`, its %s the path searched for.
// Returns 0 when every match was handled, 1 otherwise.
int forEachCursorFile(const char* argument, TextWriter& report, const char* noMatch,
                      MatchHandler handler, void* context);

#endif  // VEK2C_CLI_CURSOR_SEARCH_H
