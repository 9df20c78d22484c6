// Reading the cursor file of one match of a search, as vek2c reads it, for the
// commands of vekart that start from cursor files.
#ifndef VEK2C_CLI_CURSOR_MATCH_H
#define VEK2C_CLI_CURSOR_MATCH_H

#include "pointer/cursor_values.h"
#include "textio/text_writer.h"
#include "textio/whole_file_writer.h"

// Reads all 34 values of the file at `path`. A file that vek2c would not
// convert is reported on `errors` as "NAME.EXT: ..."; returns false then.
bool readMatchedCursorFile(const char* path, CursorValues& values, TextWriter& errors);

// The host's words for why the last file call failed, or nullptr: what
// vekart's messages about a file that cannot be read or written end with.
const char* lastFailureReason();

// Reports a failed replacement of `target` on `errors` as "WHO: ...", with the
// host's reason. Returns true when the target was replaced.
bool reportReplacement(WholeFileWriter::Result result, const char* who, const char* target,
                       TextWriter& errors);

#endif  // VEK2C_CLI_CURSOR_MATCH_H
