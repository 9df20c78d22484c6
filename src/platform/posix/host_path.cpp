#include "platform/posix/host_path.h"

#include <fcntl.h>

#include <cstring>

#include "filename/dot_component.h"
#include "freestanding/ascii.h"
#include "platform/posix/system_calls.h"

namespace hostpath {
namespace {

bool hasDrive(const char* path) {
  return path[0] != '\0' && path[1] == ':';
}

// Copies `path` with each backslash turned into '/'. Returns its length, or
// kStorage when it does not fit.
std::size_t copyWithSlashes(const char* path, HostPath& host) {
  std::size_t i = 0;
  for (; path[i] != '\0'; ++i) {
    if (i == kStorage - 1) {
      return kStorage;
    }
    host[i] = path[i] == '\\' ? '/' : path[i];
  }
  host[i] = '\0';
  return i;
}

bool equalsIgnoringAsciiCase(const char* name, const char* typed, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    if (lowerAscii(name[i]) != lowerAscii(typed[i])) {
      return false;
    }
  }
  return name[length] == '\0';
}

// Whether fstatat with `flags` (0 or AT_SYMLINK_NOFOLLOW) finds host[0, end) as typed.
bool existsUpTo(HostPath& host, std::size_t end, int flags) {
  const char saved = host[end];
  host[end] = '\0';
  struct stat info;
  const bool exists = syscalls::calls.fstatat(AT_FDCWD, host, &info, flags) == 0;
  host[end] = saved;
  return exists;
}

// Replaces the component host[begin, end) with the single entry of its parent
// that equals it without regard to ASCII case. A case change keeps the length.
bool findCaseVariant(HostPath& host, std::size_t begin, std::size_t end) {
  const std::size_t length = end - begin;
  char typed[platform::kHostNameLimit + 1];
  if (length > platform::kHostNameLimit) {
    return false;
  }
  std::memcpy(typed, host + begin, length);
  host[begin] = '\0';
  DIR* parent = syscalls::openDirectory(AT_FDCWD, begin == 0 ? "." : host);
  host[begin] = typed[0];
  if (parent == nullptr) {
    return false;
  }
  std::size_t matches = 0;
  while (const dirent* entry = syscalls::calls.readdir(parent)) {
    if (equalsIgnoringAsciiCase(entry->d_name, typed, length) && ++matches == 1) {
      std::memcpy(host + begin, entry->d_name, length);
    }
  }
  syscalls::calls.closedir(parent);
  return matches == 1;
}

// Finds each directory component of host[0, dirEnd) in turn; host[dirEnd - 1]
// is a '/'.
bool findDirectories(HostPath& host, std::size_t dirEnd) {
  std::size_t begin = 0;
  while (begin < dirEnd) {
    std::size_t end = begin;
    while (host[end] != '/') {
      ++end;
    }
    const std::size_t length = end - begin;
    if (length != 0 && !isDotComponent(host + begin, length) &&
        !existsUpTo(host, end, AT_SYMLINK_NOFOLLOW) && !findCaseVariant(host, begin, end)) {
      return false;
    }
    begin = end + 1;
  }
  return true;
}

// The directory part of the last path resolved, as typed and as found: the
// files of one run's folder cost no further lookups.
struct FoundDirectory {
  HostPath typed;
  HostPath found;
  std::size_t length;
};

FoundDirectory lastFound;

}  // namespace

bool resolve(const char* path, HostPath& host) {
  if (hasDrive(path)) {
    return false;
  }
  const std::size_t length = copyWithSlashes(path, host);
  if (length == kStorage) {
    return false;
  }
  std::size_t dirEnd = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (host[i] == '/') {
      dirEnd = i + 1;
    }
  }
  if (dirEnd == 0) {
    return true;
  }
  if (lastFound.length == dirEnd && std::memcmp(lastFound.typed, host, dirEnd) == 0) {
    std::memcpy(host, lastFound.found, dirEnd);
    return true;
  }
  std::memcpy(lastFound.typed, host, dirEnd);
  lastFound.length = 0;
  // With its final '/', the directory exists as typed only as a directory.
  if (!existsUpTo(host, dirEnd, 0) && !findDirectories(host, dirEnd)) {
    return false;
  }
  std::memcpy(lastFound.found, host, dirEnd);
  lastFound.length = dirEnd;
  return true;
}

void forgetDirectories() {
  lastFound.length = 0;
}

}  // namespace hostpath
