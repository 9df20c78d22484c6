// A PNG image's compressed text inflated through zlib, as the core's reading
// of the Hotspot text asks its host to (png_text.h).
#ifndef VEK2C_PLATFORM_ZLIB_INFLATE_TEXT_H
#define VEK2C_PLATFORM_ZLIB_INFLATE_TEXT_H

#include <cstddef>

// Inflates the zlib stream data[0, size) into out[0, kHotSpotTextLimit);
// returns how many bytes it put there. A longer text keeps its first bytes
// and, so cut, reads as no hot spot.
std::size_t inflateText(const unsigned char* data, std::size_t size, unsigned char* out);

#endif  // VEK2C_PLATFORM_ZLIB_INFLATE_TEXT_H
