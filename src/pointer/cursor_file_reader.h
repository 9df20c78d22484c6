// Reading the values of a cursor file.
#ifndef VEK2C_POINTER_CURSOR_FILE_READER_H
#define VEK2C_POINTER_CURSOR_FILE_READER_H

#include <cstdint>

#include "pointer/cursor_values.h"
#include "textio/text_reader.h"
#include "textio/text_writer.h"

// Reads values in file order until all 34 are stored or one stores nothing.
// Returns how many were stored: kCursorValueCount when the record is complete,
// otherwise the 0-based position of the first missing value. Nothing after the
// 34th value is read.
std::uint16_t readCursorValues(TextReader& in, CursorValues& values);

enum class CursorFileStatus : std::uint8_t { kComplete, kUnreadable, kValueMissing };

struct CursorFileRead {
  CursorFileStatus status;
  std::uint16_t stored;  // as readCursorValues returns it
};

// Opens the cursor file at `path`, reads its values and closes it. A file that
// cannot be opened or whose reading fails is unreadable.
CursorFileRead readCursorFile(const char* path, CursorValues& values);

// Prints why a cursor file that readCursorFile did not read whole cannot be
// used, as every program reports it, and ends the line; an unreadable file's
// message ends with `reason`, the host's, where one is given.
void printCursorFileProblem(TextWriter& out, const CursorFileRead& read,
                            const char* reason = nullptr);

#endif  // VEK2C_POINTER_CURSOR_FILE_READER_H
