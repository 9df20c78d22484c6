// The text of a pointer source file: a banner and one MouPtrT definition.
#ifndef VEK2C_POINTER_POINTER_SOURCE_WRITER_H
#define VEK2C_POINTER_POINTER_SOURCE_WRITER_H

#include "pointer/cursor_values.h"
#include "filename/file_name_parts.h"
#include "textio/text_writer.h"

// Writes the source for the output file named by `output` (its name and its
// extension .C); the variable is called cursor followed by the name.
void writePointerSource(TextWriter& out, const FileNameParts& output, const CursorValues& values);

#endif  // VEK2C_POINTER_POINTER_SOURCE_WRITER_H
