// Converting one cursor file into the pointer source file beside it.
#ifndef VEK2C_CONVERT_CONVERT_FILE_H
#define VEK2C_CONVERT_CONVERT_FILE_H

#include "textio/text_writer.h"

// Reads the cursor file at `path` and, only when all 34 values were read,
// writes the .C file of the same name in the same directory, unless a match
// that goes first writes it (see input_precedence.h). Reports progress and the
// outcome on `console`. Returns true when the .C file was written.
bool convertFile(const char* path, TextWriter& console);

#endif  // VEK2C_CONVERT_CONVERT_FILE_H
