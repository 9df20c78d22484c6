// The entry of vekart, which shows cursor files as text art and makes them
// from art, images, Windows cursors and C source; called by each platform's
// start-up with the argument vector and `help`, the text that --help prints
// (ending with a line feed). Returns the process exit status: 0 when the
// command did all it was asked to, 1 otherwise. Wrong arguments give one line
// on standard error that says what is wrong, then one that points to --help.
#ifndef VEK2C_CLI_VEKART_MAIN_H
#define VEK2C_CLI_VEKART_MAIN_H

#include "pointer/png_codec.h"

// On a host without a PNG codec: show and make, which reads no PNG image. A
// program that calls only this one holds no code for PNG images.
int vekartMain(int argc, const char* const argv[], const char* help);

// On a host with `png`: also the png command, and make reads PNG images.
int vekartMain(int argc, const char* const argv[], const char* help, const PngCodec& png);

#endif  // VEK2C_CLI_VEKART_MAIN_H
