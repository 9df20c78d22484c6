// The limits and conventions of the POSIX build, chosen with the platform: the core
// reads them from here, so it holds no platform tests of its own.
#ifndef VEK2C_PLATFORM_CONFIG_H
#define VEK2C_PLATFORM_CONFIG_H

#include <cstddef>

#include "textio/line_end.h"

namespace platform {

// The host's PATH_MAX: the longest path it takes, its terminating zero included.
constexpr std::size_t kHostPathLimit = 4096;

// The whole argument is examined, up to the longest path the host can hold; a
// longer one names no file rather than a shorter one's.
constexpr std::size_t kExaminedLimit = kHostPathLimit - 1;
constexpr bool kLongPathsAreCut = false;

// The directory component is never cut.
constexpr std::size_t kDirLimit = kExaminedLimit;

// Lines on the console end as POSIX tools expect them; files stay DOS text.
constexpr LineEnd kConsoleLineEnd = LineEnd::kLf;

}  // namespace platform

#endif  // VEK2C_PLATFORM_CONFIG_H
