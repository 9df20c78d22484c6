// Writing a pointer as a Windows cursor (.CUR): one 32 x 32 image of 1 bit per
// pixel, the pointer at its top left and the rest transparent. The AND mask is
// the screen mask, the XOR bitmap the cursor mask over a colour table of black
// and white, so each kind of pixel stays what it was. A cursor file holds its
// hot spot as two unsigned numbers, and one beyond the pointer's pixels would
// be read back as part of a larger shape: only 0 to 15 are written.
#ifndef VEK2C_POINTER_WINDOWS_CURSOR_WRITER_H
#define VEK2C_POINTER_WINDOWS_CURSOR_WRITER_H

#include <cstddef>

#include "pointer/cursor_values.h"
#include "textio/text_writer.h"

constexpr std::size_t kWindowsCursorSize = 326;

// Fills `file` with the cursor of `values`. Returns false, writing nothing,
// when the hot spot lies outside 0 to 15.
bool writeWindowsCursor(const CursorValues& values, unsigned char (&file)[kWindowsCursorSize]);

// Whether data[0, size) is a cursor as writeWindowsCursor writes them, of any
// pointer, rather than one from elsewhere, which writing would lose.
bool isWrittenWindowsCursor(const unsigned char* data, std::size_t size);

// Prints why the cursor of `values` is not written, without a line end.
void printWindowsCursorHotSpotProblem(TextWriter& out, const CursorValues& values);

#endif  // VEK2C_POINTER_WINDOWS_CURSOR_WRITER_H
