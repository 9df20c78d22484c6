// The PNG codec of the Windows build, over the Windows Imaging Component: a
// pointer as an RGBA image, transparent, black, white and magenta (inverted),
// with its hot spot in a tEXt chunk of the keyword Hotspot and the text X,Y.
// The component decodes and encodes the pixels; the texts are read and
// written here, as it writes none.
#ifndef VEK2C_PLATFORM_WIC_PNG_POINTER_CODEC_H
#define VEK2C_PLATFORM_WIC_PNG_POINTER_CODEC_H

#include "pointer/png_codec.h"

extern const PngCodec kPngPointerCodec;

#endif  // VEK2C_PLATFORM_WIC_PNG_POINTER_CODEC_H
