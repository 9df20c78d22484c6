// vekart make's rules for reading an input, which the page follows too: what
// its first bytes make it, how a C source is read, and which options an input
// of its kind takes.
#ifndef VEK2C_CLI_MAKE_INPUT_H
#define VEK2C_CLI_MAKE_INPUT_H

#include <cstddef>
#include <cstdint>

#include "pointer/cursor_values.h"
#include "pointer/pointer_source_reader.h"

// What is wrong with an option given for an input of another kind.
inline constexpr char kVarNotForThisFile[] =
    "--var picks an initialiser of a C source; the file is none";
inline constexpr char kImageNotForThisFile[] = "--image is for Windows cursors and icons";

// Whether the input whose first bytes are data[0, size), all of it when
// `whole`, is read as C source: one whose first bytes name MouPtrT (`named`),
// or a text larger than any art, as only a source can be that large.
bool readsAsSource(const unsigned char* data, std::size_t size, bool whole, bool& named);

enum class SourceRead : std::uint8_t {
  kRead,        // the pointer is in `values`
  kRefused,     // `result` says what is wrong
  kTooLarge,    // a text larger than any art, which holds no initialiser
  kUnreadable,  // the file could not be read
};

// Reads the initialiser of `wanted`, or the only one, of the C source at
// `path` whose first bytes are data[0, size): from them when `whole`, else
// from the file as it streams.
SourceRead readSourceInput(const char* path, const unsigned char* data, std::size_t size,
                           bool whole, bool named, const char* wanted, CursorValues& values,
                           InitialiserResult& result);

#endif  // VEK2C_CLI_MAKE_INPUT_H
