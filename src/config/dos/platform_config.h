// The limits and conventions of the MS-DOS build, chosen with the platform: the core
// reads them from here, so it holds no platform tests of its own.
#ifndef VEK2C_CONFIG_DOS_PLATFORM_CONFIG_H
#define VEK2C_CONFIG_DOS_PLATFORM_CONFIG_H

#include <cstddef>

#include "config/line_end.h"

namespace platform {

// The longest directory component of a path, and the longest text of a path
// that is examined.
constexpr std::size_t kDirLimit = 65;
constexpr std::size_t kExaminedLimit = 80;

// DOS ignores the text of a path past the examined limit, as its own file
// services do.
constexpr bool kLongPathsAreCut = true;

// The bytes of the fixed summary of a directory's names that the rule of one
// output per name keeps for a search (convert/input_precedence.cpp), a power
// of two. A DOS search reports names in upper case, which never need it.
constexpr std::size_t kNameSummaryBytes = 256;

// Lines on the console end as DOS text, as in files.
constexpr LineEnd kConsoleLineEnd = LineEnd::kCrLf;

}  // namespace platform

#endif  // VEK2C_CONFIG_DOS_PLATFORM_CONFIG_H
