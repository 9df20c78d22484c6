// What kind of pointer file some bytes are, told by their content alone.
#ifndef VEK2C_POINTER_POINTER_FILE_KIND_H
#define VEK2C_POINTER_POINTER_FILE_KIND_H

#include <cstddef>
#include <cstdint>

enum class PointerFileKind : std::uint8_t {
  kPngImage,       // the PNG signature
  kWindowsCursor,  // the header of a .CUR or .ICO file
  kPointerSource,  // text with the word MouPtrT on a line that is no art comment
  kArt,            // any other text
};

PointerFileKind recognisePointerFile(const unsigned char* data, std::size_t size);

#endif  // VEK2C_POINTER_POINTER_FILE_KIND_H
