// Writing a pointer as text art: its hot line, then its 16 rows, each line
// ended by a line feed. What it writes reads back to the same values whenever
// the hot spot lies within -16..16.
#ifndef VEK2C_POINTER_ART_WRITER_H
#define VEK2C_POINTER_ART_WRITER_H

#include "convert/cursor_values.h"
#include "textio/text_writer.h"

void writeArt(TextWriter& out, const CursorValues& values);

#endif  // VEK2C_POINTER_ART_WRITER_H
