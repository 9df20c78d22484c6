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

// The width and height that the header of the PNG image data[0, size) gives;
// false when the bytes do not start with one. The header is the IHDR chunk
// right after the signature, so the first bytes of a file are enough.
bool readPngImageSize(const unsigned char* data, std::size_t size, std::uint32_t& width,
                      std::uint32_t& height);

#endif  // VEK2C_POINTER_POINTER_FILE_KIND_H
