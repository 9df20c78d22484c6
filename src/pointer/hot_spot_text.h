// The hot spot as text: the coordinates of an art file's hot line, of the
// --hot option and of a PNG image's Hotspot text.
#ifndef VEK2C_POINTER_HOT_SPOT_TEXT_H
#define VEK2C_POINTER_HOT_SPOT_TEXT_H

#include <cstddef>
#include <cstdint>

#include "textio/decimal_scan.h"

enum class HotSpotText : std::uint8_t { kRead, kMalformed, kOutOfRange };

// Reads one coordinate at the start of `text`: an optional sign and one or
// more decimal digits. Returns false when no digit follows. A value outside
// the hot spot's range comes as one just outside it, which storeHotSpot
// refuses.
bool scanHotSpotCoordinate(MemoryText& text, std::int32_t& value);

// Reads the whole of text[0, size) as "X,Y", two coordinates from -16 to 16.
// The hot spot is stored only when both were read and lie in range.
HotSpotText readHotSpotPair(const unsigned char* text, std::size_t size,
                            std::int16_t (&hotSpot)[2]);

// Reads the whole of text[0, size) as "X,Y", two coordinates from -1024 to
// 1024 (kLargestImageSide), as an image's pixels give a hot spot.
HotSpotText readImageHotSpotPair(const unsigned char* text, std::size_t size,
                                 std::int16_t (&pair)[2]);

#endif  // VEK2C_POINTER_HOT_SPOT_TEXT_H
