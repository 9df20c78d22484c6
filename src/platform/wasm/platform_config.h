// The limits and conventions of the WebAssembly build that the workbench page
// runs, chosen with the platform: the core reads them from here, so it holds
// no platform tests of its own.
#ifndef VEK2C_PLATFORM_CONFIG_H
#define VEK2C_PLATFORM_CONFIG_H

#include <cstddef>

namespace platform {

// The longest directory component of a path, and the longest text of a path
// that is examined.
constexpr std::size_t kDirLimit = 65;
constexpr std::size_t kExaminedLimit = 80;

}  // namespace platform

#endif  // VEK2C_PLATFORM_CONFIG_H
