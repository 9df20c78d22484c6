// Paths between the core and Win32: the core's paths are UTF-8, as on a POSIX
// host with UTF-8 names; Win32's wide-character calls take UTF-16. Every
// platform call that takes a path goes through here.
#ifndef VEK2C_PLATFORM_WINDOWS_HOST_PATH_H
#define VEK2C_PLATFORM_WINDOWS_HOST_PATH_H

#include <cstddef>

#include "platform_config.h"

namespace hostpath {

// Room for the longest path Windows takes, with the \\?\UNC\ prefix and the
// terminating zero.
constexpr std::size_t kStorage = platform::kHostPathLimit + 8;

using WidePath = wchar_t[kStorage];

enum class Kind {
  kNone,    // the path names nothing Windows can open: not UTF-8, or too long
  kFile,    // a full path with the \\?\ prefix, which takes long paths
  kDevice,  // a device, CON or COM1 in any folder, or a path under \\.\ (pipes)
};

// The full path of `path` as Windows finds it from the current folder, with
// either separator, "." and ".." taken as Windows takes them (by the text, as
// DOS did), and its file name as Windows keeps it (without trailing dots and
// blanks).
Kind resolve(const char* path, WidePath& host);

// Converts between UTF-8 and UTF-16, each zero-terminated, into out[0, size).
// Returns false for text that is no valid UTF-8 or UTF-16, or that does not fit.
bool toWide(const char* text, wchar_t* out, std::size_t size);
bool toUtf8(const wchar_t* text, char* out, std::size_t size);

}  // namespace hostpath

#endif  // VEK2C_PLATFORM_WINDOWS_HOST_PATH_H
