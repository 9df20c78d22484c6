#include "cli/vekart_usage.h"

#include "pointer/image_pointer_reader.h"

// The lines that both hosts print, joined at compile time into each host's
// text; a host links only its own.
#define VEKART_USAGE_LINES                                                     \
  "Usage: vekart show PATTERN\n"                                               \
  "       vekart make FILE... [-o OUT.VEK] [--hot X,Y] [--crop] [--nearest]\n" \
  "                           [--var NAME] [--image N]\n"                      \
  "       vekart make --list FILE...\n"                                        \
  "       vekart cur PATTERN\n"
#define VEKART_SHOW_AND_MAKE                                                   \
  "\n"                                                                         \
  "show  prints each cursor file that PATTERN names (wildcards * and ?, the\n" \
  "      extension .VEK always) as text art.\n"                                \
  "make  makes NAME.VEK beside each FILE, or OUT.VEK from one, from text art,\n"
#define VEKART_CUR "cur   writes NAME.CUR, a Windows cursor, beside each file PATTERN names.\n"
#define VEKART_MAKE_OPTIONS                                                    \
  "      --hot sets the hot spot, --crop keeps a 16 x 16 window of a larger\n" \
  "      shape, --nearest takes other colours as black or white, --var NAME\n" \
  "      reads NAME's initialiser of a C source. Of a cursor or icon, make\n"  \
  "      reads its smallest 1-bit image, or without one its smallest;\n"       \
  "      --image N reads image N (1 for the first), and --list prints the\n"   \
  "      images and makes nothing.\n"
#define VEKART_EXIT_STATUS                                                       \
  "\n"                                                                           \
  "Exit status: 0 when all went well; 1 when the arguments are wrong, nothing\n" \
  "matches, or a file could not be shown, made or written.\n"

const char kVekartDosHelp[] =
    VEKART_USAGE_LINES "       vekart --help\n" VEKART_SHOW_AND_MAKE
                       "      a Windows cursor or icon (.CUR, .ICO), or C source with a MouPtrT\n"
                       "      initialiser;\n" VEKART_MAKE_OPTIONS VEKART_CUR VEKART_EXIT_STATUS;

static_assert(kLargestImageScale == 64, "the help gives the largest scale");
const char kVekartPosixHelp[] = VEKART_USAGE_LINES
    "       vekart png PATTERN [--scale N]\n"
    "       vekart --help | --version\n" VEKART_SHOW_AND_MAKE
    "      a PNG image, a Windows cursor or icon (.CUR, .ICO), or C source with a\n"
    "      MouPtrT initialiser;\n" VEKART_MAKE_OPTIONS VEKART_CUR
    "png   writes NAME.PNG beside each cursor file that PATTERN names, 16 x 16\n"
    "      pixels times N (1 to 64, 1 unless given).\n"
    "\n"
    "On POSIX shells, quote wildcards so that vekart matches them: vekart show '*'.\n"
    "PNG images and --version are for POSIX hosts only.\n" VEKART_EXIT_STATUS;
