// The PNG codec of the POSIX build, over libpng: a pointer as an image of four
// colours, transparent, black, white and magenta (inverted), with its hot spot
// in a tEXt chunk of the keyword Hotspot and the text X,Y. It writes indexed
// images (RGBA where that is smaller) and reads any colour type.
#ifndef VEK2C_PLATFORM_LIBPNG_PNG_POINTER_CODEC_H
#define VEK2C_PLATFORM_LIBPNG_PNG_POINTER_CODEC_H

#include "pointer/png_codec.h"

extern const PngCodec kPngPointerCodec;

#endif  // VEK2C_PLATFORM_LIBPNG_PNG_POINTER_CODEC_H
