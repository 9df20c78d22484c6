// The limits and conventions of the POSIX build, chosen with the platform: the core
// reads them from here, so it holds no platform tests of its own.
#ifndef VEK2C_CONFIG_POSIX_PLATFORM_CONFIG_H
#define VEK2C_CONFIG_POSIX_PLATFORM_CONFIG_H

#include <cstddef>

// The host's own path limits. The core is compiled freestanding, where
// <limits.h> holds only the compiler's part, so they are taken from the
// system header that defines them.
#if __has_include(<linux/limits.h>)
#include <linux/limits.h>
#else
#include <sys/syslimits.h>  // macOS and the BSDs
#endif

#include "config/line_end.h"

namespace platform {

// The longest path the host takes, its terminating zero included, and the
// longest name of one directory entry.
constexpr std::size_t kHostPathLimit = PATH_MAX;
constexpr std::size_t kHostNameLimit = NAME_MAX;

// The whole argument is examined, up to the longest path the host can hold; a
// longer one names no file rather than a shorter one's.
constexpr std::size_t kExaminedLimit = kHostPathLimit - 1;
constexpr bool kLongPathsAreCut = false;

// The directory component is never cut.
constexpr std::size_t kDirLimit = kExaminedLimit;

// The bytes of the fixed summary of a directory's names that the rule of one
// output per name keeps for a search (convert/input_precedence.cpp), a power
// of two: enough that, of 100,000 names, few seem to be there that are not.
constexpr std::size_t kNameSummaryBytes = std::size_t{64} << 10;

// Lines on the console end as POSIX tools expect them; files stay DOS text.
constexpr LineEnd kConsoleLineEnd = LineEnd::kLf;

}  // namespace platform

#endif  // VEK2C_CONFIG_POSIX_PLATFORM_CONFIG_H
