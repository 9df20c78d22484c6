// The host path for a path as the program builds it (either separator, the
// directories as a DOS user types them). Every platform call that takes a path
// goes through here, so that a search and the files it leads to all use the
// same directory.
#ifndef VEK2C_PLATFORM_POSIX_HOST_PATH_H
#define VEK2C_PLATFORM_POSIX_HOST_PATH_H

#include <cstddef>

#include "platform_config.h"

namespace hostpath {

constexpr std::size_t kStorage = platform::kHostPathLimit;

using HostPath = char[kStorage];

// Fills `host` from `path` with each backslash taken as '/'. Each directory
// component that exists as typed is used as typed; one that does not becomes
// the single entry of its parent that equals it without regard to ASCII case.
// "." and ".." stay as they are, and so does the final component. Fails for a
// path with a drive (none exists here), for one longer than the host takes,
// and when a directory component is missing or only several case variants of
// it exist. The answer for the last directory is kept until
// forgetDirectories, at the end of a run: the other paths of the run in that
// folder take it without a lookup, and so keep to it though the folders are
// renamed or made meanwhile.
bool resolve(const char* path, HostPath& host);

// A new run begins: directories are looked up again.
void forgetDirectories();

}  // namespace hostpath

#endif  // VEK2C_PLATFORM_POSIX_HOST_PATH_H
