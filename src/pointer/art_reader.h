// Reading a pointer from its text art: an optional mix of comment lines (';'
// first) and empty lines, one "hot X Y" line, and 16 rows of 16 cells:
// '.' transparent, '#' black, 'O' (or 'o') white, '~' inverted. Trailing
// blanks, tabs and carriage returns of a line are ignored; a Ctrl-Z ends the text.
#ifndef VEK2C_POINTER_ART_READER_H
#define VEK2C_POINTER_ART_READER_H

#include <cstddef>
#include <cstdint>

#include "pointer/cursor_values.h"
#include "textio/text_writer.h"

enum class ArtProblem : std::uint8_t {
  kNone,
  kNotACell,    // `column` holds a character that is no cell
  kZero,        // `column` holds the digit 0, typed for the letter O
  kRowLength,   // `count` cells instead of 16
  kExtraRow,    // a 17th row
  kTooFewRows,  // the text ended after `count` rows
  kNoHotLine,   // the text ended without one
  kSecondHotLine,
  kMalformedHotLine,
  kHotSpotOutside,  // a coordinate outside -16..16
  kNotArt,          // the first line is no row and no line is a hot line
};

struct ArtResult {
  ArtProblem problem;
  // Counted from 1 as the text holds them; the last line for problems at the end.
  std::uint16_t line;
  std::uint16_t column;  // counted from 1
  std::uint16_t count;
};

// Reads text[0, size) into `values`, all 34 of them; on a problem `values`
// holds no meaning.
ArtResult readArt(const unsigned char* text, std::size_t size, CursorValues& values);

// Prints what is wrong, as "line N: ..." (kNotArt without a line), without a
// line end.
void printArtProblem(TextWriter& out, const ArtResult& result);

#endif  // VEK2C_POINTER_ART_READER_H
