// The Hotspot text of a PNG image, from the data of its tEXt, zTXt or iTXt
// chunk, as the hosts' codecs find it among the image's chunks.
#ifndef VEK2C_POINTER_PNG_TEXT_H
#define VEK2C_POINTER_PNG_TEXT_H

#include <cstddef>
#include <cstdint>

// The longest Hotspot text taken, far above "-1024,-1024"; a longer one is no
// hot spot.
constexpr std::size_t kHotSpotTextLimit = 64;

struct HotSpotFound {
  bool found = false;
  unsigned char text[kHotSpotTextLimit];
  std::size_t length = 0;
};

// Inflates the zlib stream data[0, size) into out[0, kHotSpotTextLimit);
// returns how many bytes it put there. The host lends it, with zlib.
using InflateText = std::size_t (*)(const unsigned char* data, std::size_t size,
                                    unsigned char* out);

// Whether the 4 bytes at `type` name a text chunk.
bool isTextChunk(const unsigned char* type);

// Takes the text of the text chunk of `type` and data[0, size) when its
// keyword is Hotspot, compressed or not, and none was found before.
void takeHotSpotText(const unsigned char* type, const unsigned char* data, std::size_t size,
                     InflateText inflate, HotSpotFound& hotSpot);

// Whether the first bytes data[0, size) of a PNG file hold a Hotspot tEXt
// chunk before the image data, as every PNG image that vekart writes does.
bool holdsHotSpotText(const unsigned char* data, std::size_t size);

#endif  // VEK2C_POINTER_PNG_TEXT_H
