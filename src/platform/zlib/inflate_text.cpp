#include "platform/zlib/inflate_text.h"

#include <zlib.h>

#include "pointer/png_text.h"

std::size_t inflateText(const unsigned char* data, std::size_t size, unsigned char* out) {
  z_stream stream = {};
  if (inflateInit(&stream) != Z_OK) {
    return 0;
  }
  stream.next_in = const_cast<unsigned char*>(data);
  stream.avail_in = static_cast<uInt>(size);
  stream.next_out = out;
  stream.avail_out = kHotSpotTextLimit;
  inflate(&stream, Z_FINISH);
  const std::size_t length = kHotSpotTextLimit - stream.avail_out;
  inflateEnd(&stream);
  return length;
}
