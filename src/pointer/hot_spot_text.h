// The hot spot as text: the coordinates of an art file's hot line, of the
// --hot option and of a PNG image's Hotspot text.
#ifndef VEK2C_POINTER_HOT_SPOT_TEXT_H
#define VEK2C_POINTER_HOT_SPOT_TEXT_H

#include <cstddef>
#include <cstdint>

enum class HotSpotText : std::uint8_t { kRead, kMalformed, kOutOfRange };

// Reads an optional sign and one or more decimal digits at `text`, not past
// `end`, and moves `text` past them. Returns false, moving nothing, when no
// digit follows. Values far outside 16 bits saturate.
bool scanSignedDecimal(const unsigned char*& text, const unsigned char* end, std::int32_t& value);

// Reads the whole of text[0, size) as "X,Y", two coordinates from -16 to 16.
// The hot spot is stored only when both were read and lie in range.
HotSpotText readHotSpotPair(const unsigned char* text, std::size_t size,
                            std::int16_t (&hotSpot)[2]);

#endif  // VEK2C_POINTER_HOT_SPOT_TEXT_H
