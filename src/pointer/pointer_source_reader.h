// Reading a pointer back from C source: the one MouPtrT initialiser that the
// text holds, as vek2c writes it or by hand: the hot spot's two integers, then
// a braced list of the 32 mask words, each a decimal or 0x hexadecimal
// constant, with comments and white space anywhere.
#ifndef VEK2C_POINTER_POINTER_SOURCE_READER_H
#define VEK2C_POINTER_POINTER_SOURCE_READER_H

#include <cstddef>
#include <cstdint>

#include "pointer/cursor_values.h"
#include "textio/text_writer.h"

enum class InitialiserProblem : std::uint8_t {
  kNone,
  kMissing,     // no MouPtrT initialiser
  kSecond,      // another one at `line`
  kMalformed,   // at `line`, not two integers and a braced list
  kWordCount,   // `count` mask words instead of 32
  kOutOfRange,  // a constant at `line` does not fit 16 bits
};

struct InitialiserResult {
  InitialiserProblem problem;
  std::uint16_t line;  // counted from 1
  std::uint16_t count;
};

InitialiserResult readPointerInitialiser(const unsigned char* text, std::size_t size,
                                         CursorValues& values);

// Prints what is wrong, without a line end.
void printInitialiserProblem(TextWriter& out, const InitialiserResult& result);

#endif  // VEK2C_POINTER_POINTER_SOURCE_READER_H
