// The limits and conventions of the workbench page's core (WebAssembly). Its file
// store holds the files of one DOS directory in memory, so its names and paths
// follow the DOS limits, as VEK2C.COM's do.
#ifndef VEK2C_CONFIG_WASM_PLATFORM_CONFIG_H
#define VEK2C_CONFIG_WASM_PLATFORM_CONFIG_H

#include <cstddef>

#include "config/line_end.h"

namespace platform {

// The longest directory component of a path, and the longest text of a path
// that is examined.
constexpr std::size_t kDirLimit = 65;
constexpr std::size_t kExaminedLimit = 80;

// Text past the examined limit is ignored, as DOS ignores it.
constexpr bool kLongPathsAreCut = true;

// The page shows the console's text as DOS writes it.
constexpr LineEnd kConsoleLineEnd = LineEnd::kCrLf;

}  // namespace platform

#endif  // VEK2C_CONFIG_WASM_PLATFORM_CONFIG_H
