// The limits and conventions of the Windows build, chosen with the platform: the
// core reads them from here, so it holds no platform tests of its own.
#ifndef VEK2C_CONFIG_WINDOWS_PLATFORM_CONFIG_H
#define VEK2C_CONFIG_WINDOWS_PLATFORM_CONFIG_H

#include <cstddef>

#include "config/line_end.h"

namespace platform {

// The longest path the host takes, in UTF-8 bytes with the terminating zero:
// Windows takes paths of up to 32767 UTF-16 units (long paths through the
// \\?\ prefix), and each unit is at least one byte in UTF-8. A longer path
// names no file rather than a shorter one's.
constexpr std::size_t kHostPathLimit = 32768;
constexpr std::size_t kExaminedLimit = kHostPathLimit - 1;
constexpr bool kLongPathsAreCut = false;

// The directory component is never cut.
constexpr std::size_t kDirLimit = kExaminedLimit;

// The bytes of the fixed summary of a directory's names that the rule of one
// output per name keeps for a search (convert/input_precedence.cpp), a power
// of two. Windows names ignore case, so one spelling is all a folder holds.
constexpr std::size_t kNameSummaryBytes = 256;

// Lines on the console end as DOS text, as in files and as the Windows
// console expects them.
constexpr LineEnd kConsoleLineEnd = LineEnd::kCrLf;

}  // namespace platform

#endif  // VEK2C_CONFIG_WINDOWS_PLATFORM_CONFIG_H
