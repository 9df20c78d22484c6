// Writing a pointer as text art: its hot line, then its 16 rows, each line
// ended by a line feed. What it writes reads back to the same values whenever
// the hot spot lies within -16..16.
#ifndef VEK2C_POINTER_ART_WRITER_H
#define VEK2C_POINTER_ART_WRITER_H

#include "filename/file_name_parts.h"
#include "pointer/cursor_values.h"
#include "textio/text_writer.h"

void writeArt(TextWriter& out, const CursorValues& values);

// The art file of a cursor file: a "; NAME.EXT" line naming it, then its art.
void writeArtFile(TextWriter& out, const FileNameParts& cursorFile, const CursorValues& values);

#endif  // VEK2C_POINTER_ART_WRITER_H
