// Which names are valid MS-DOS 8.3 file names: the rule of the DOS directory
// search, and of what names the programs may create.
#ifndef VEK2C_FILENAME_SHORT_NAME_H
#define VEK2C_FILENAME_SHORT_NAME_H

#include <cstddef>

// The widths of the two fields of an 8.3 name: the name and the extension.
constexpr std::size_t kShortNameWidth = 8;
constexpr std::size_t kShortExtWidth = 3;

// The characters besides letters, digits and the bytes from 128 to 255 that a
// name may hold.
constexpr char kShortNamePunctuation[] = "!#$%&'()-@^_`{}~";

// A letter, a digit, a byte from 128 to 255 or one of kShortNamePunctuation.
bool isShortNameCharacter(unsigned char c);

// 1 to 8 name characters, optionally a dot and 1 to 3 extension characters.
bool isValidShortName(const char* name);

#endif  // VEK2C_FILENAME_SHORT_NAME_H
