// Writing a file made from each cursor file that a pattern names, beside it
// under its name with another extension: vekart's png and cur.
#ifndef VEK2C_CLI_FILE_BESIDE_H
#define VEK2C_CLI_FILE_BESIDE_H

#include <cstdint>

#include "pointer/png_codec.h"
#include "textio/text_writer.h"

// Writes NAME.PNG through `png` at `scale` or, without a codec, NAME.CUR
// beside every cursor file that `pattern` names, each replacing an existing
// one only whole. Returns the exit status.
int writeBesideCursorFiles(const char* pattern, const PngCodec* png, std::uint16_t scale,
                           TextWriter& errors);

#endif  // VEK2C_CLI_FILE_BESIDE_H
