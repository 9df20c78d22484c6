#include "cli/file_beside.h"
#include "cli/vekart_commands.h"

int writePngImages(const char* pattern, std::uint16_t scale, const PngCodec& png,
                   TextWriter& errors) {
  return writeBesideCursorFiles(pattern, &png, scale, errors);
}
