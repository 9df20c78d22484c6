// Writing a cursor file (.VEK): the 34 values in file order, each a signed
// decimal from -32768 to 32767 on its own line, every line ended by CR LF, as
// the DOS tools write it and vek2c reads it.
#ifndef VEK2C_POINTER_CURSOR_FILE_WRITER_H
#define VEK2C_POINTER_CURSOR_FILE_WRITER_H

#include "pointer/cursor_values.h"
#include "textio/text_writer.h"

// `out` must store each line feed as CR LF, as a file's TextWriter does.
void writeCursorFile(TextWriter& out, const CursorValues& values);

#endif  // VEK2C_POINTER_CURSOR_FILE_WRITER_H
