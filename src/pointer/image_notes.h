// The notes on an image read 1:1, as vekart make and the page give them.
#ifndef VEK2C_POINTER_IMAGE_NOTES_H
#define VEK2C_POINTER_IMAGE_NOTES_H

#include <cstdint>

#include "textio/text_writer.h"

// Prints a line for each thing to note, each after `input`: the `cut` pixels
// that the window cut, and the `nearest` that the nearest colour took.
void printImageNotes(TextWriter& out, const char* input, std::uint32_t cut, std::uint32_t nearest);

#endif  // VEK2C_POINTER_IMAGE_NOTES_H
