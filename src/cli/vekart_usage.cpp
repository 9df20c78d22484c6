#include "cli/vekart_usage.h"

const char kVekartUsage[] =
    "Usage: vekart show PATTERN\n"
    "       vekart make FILE... [-o OUT.VEK] [--hot X,Y]\n"
    "       vekart png PATTERN [--scale N]\n"
    "       vekart --help | --version\n"
    "\n"
    "show  prints each cursor file that PATTERN names (wildcards * and ?, the\n"
    "      extension .VEK always) as text art.\n"
    "make  makes NAME.VEK beside each FILE, or OUT.VEK from one, from text art,\n"
    "      a PNG image, a monochrome .CUR or .ICO, or C source with a MouPtrT\n"
    "      initialiser; --hot sets the hot spot.\n"
    "png   writes NAME.PNG beside each cursor file that PATTERN names, 16 x 16\n"
    "      pixels times N (1 to 64, 1 unless given).\n"
    "\n"
    "PNG images and --version are for POSIX hosts only.\n";
