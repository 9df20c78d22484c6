// The entry of vekart, which shows cursor files as text art and makes them
// from art, images, Windows cursors and C source; called by each platform's
// start-up with the argument vector, its result the process exit status.
#ifndef VEK2C_CLI_VEKART_MAIN_H
#define VEK2C_CLI_VEKART_MAIN_H

#include "pointer/png_codec.h"

// `png` is the host's PNG codec, or nullptr on hosts without one. Returns 0
// when the command did all it was asked to, 1 otherwise.
int vekartMain(int argc, const char* const argv[], const PngCodec* png);

#endif  // VEK2C_CLI_VEKART_MAIN_H
