// The commands of vekart, each given its arguments checked. Messages about
// files go to `errors` as "FILE: what went wrong." lines.
#ifndef VEK2C_CLI_VEKART_COMMANDS_H
#define VEK2C_CLI_VEKART_COMMANDS_H

#include <cstdint>

#include "pointer/png_codec.h"
#include "textio/text_writer.h"

// What the commands that search for cursor files print on `errors` when
// nothing matches, with the path searched for.
inline constexpr char kNoCursorFileMatches[] = "vekart: no cursor file matches %s\n";

// Prints every cursor file that `pattern` names as a block of art on `out`:
// a comment with the name as the directory holds it, the hot line and the
// rows; blocks are parted by an empty line. Returns the exit status.
int showCursorFiles(const char* pattern, TextWriter& out, TextWriter& errors);

struct MakeOptions {
  const char* output;  // the cursor file to write, or nullptr for NAME.VEK beside the input
  bool hotSpotGiven;
  std::int16_t hotSpot[2];  // when given, in place of every input's own
  const char* variable;     // of a C source, the variable whose initialiser to read, or nullptr
  ImageOptions reading;     // --crop, --nearest: how images are read
  std::uint16_t image;      // of a Windows cursor or icon, 1 for the first; 0 when not given
  bool list;                // --list: the images of each input are listed, nothing is made
};

// Makes one cursor file from `input`, whatever its kind. Returns false, having
// created and changed nothing, when it cannot.
bool makeCursorFile(const char* input, const MakeOptions& options, const PngCodec* png,
                    TextWriter& errors);

// Lists the images of the Windows cursor or icon `input` on `out`, after a
// line with its name. Returns false when it cannot.
bool listCursorImages(const char* input, TextWriter& out, TextWriter& errors);

// Writes NAME.CUR, the pointer as a Windows cursor, beside every cursor file
// that `pattern` names. Returns the exit status.
int writeWindowsCursors(const char* pattern, TextWriter& errors);

// Writes NAME.PNG beside every cursor file that `pattern` names. Returns the
// exit status.
int writePngImages(const char* pattern, std::uint16_t scale, const PngCodec& png,
                   TextWriter& errors);

#endif  // VEK2C_CLI_VEKART_COMMANDS_H
