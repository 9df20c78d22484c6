// The platform services on POSIX hosts. Every path goes through
// hostpath::resolve (either separator, directories found regardless of case,
// no drives). The directory search emulates MS-DOS: only regular files with
// valid 8.3 names match, under the DOS wildcard rules.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/dos_emulation/dos_names.h"
#include "platform/os.h"
#include "platform/posix/host_path.h"

namespace os {
namespace {

Handle toHandle(int fd) {
  // The interface's handles are 16-bit, as on DOS.
  if (fd < 0 || fd > 0x7fff) {
    if (fd >= 0) {
      close(fd);
    }
    return kNoHandle;
  }
  return static_cast<Handle>(fd);
}

// The search state kept in FindRecord::reserved between calls: the open
// directory, then the compiled pattern.
struct SearchState {
  DIR* directory;
  dosnames::ShortPattern pattern;
};

constexpr std::size_t kPatternOffset = sizeof(DIR*);

static_assert(kPatternOffset + sizeof(dosnames::ShortPattern) <= sizeof(FindRecord::reserved),
              "the search state must fit the DOS reserved area");

SearchState loadState(const FindRecord& record) {
  SearchState state;
  std::memcpy(&state.directory, record.reserved, sizeof state.directory);
  std::memcpy(&state.pattern, record.reserved + kPatternOffset, sizeof state.pattern);
  return state;
}

void storeState(FindRecord& record, const SearchState& state) {
  std::memcpy(record.reserved, &state.directory, sizeof state.directory);
  std::memcpy(record.reserved + kPatternOffset, &state.pattern, sizeof state.pattern);
}

bool isRegularFile(DIR* directory, const dirent& entry) {
  if (entry.d_type == DT_REG) {
    return true;
  }
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) {
    return false;
  }
  struct stat info;
  return fstatat(dirfd(directory), entry.d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
}

// Reads on to the next match; at the end closes the directory.
bool searchOn(FindRecord& record) {
  SearchState state = loadState(record);
  if (state.directory == nullptr) {
    return false;
  }
  while (const dirent* entry = readdir(state.directory)) {
    if (dosnames::matchesPattern(state.pattern, entry->d_name) &&
        isRegularFile(state.directory, *entry)) {
      std::strcpy(record.name, entry->d_name);  // a valid 8.3 name fits
      return true;
    }
  }
  closedir(state.directory);
  state.directory = nullptr;
  storeState(record, state);
  return false;
}

}  // namespace

Handle openForReading(const char* path) {
  hostpath::HostPath host;
  if (!hostpath::resolve(path, host)) {
    return kNoHandle;
  }
  return toHandle(open(host, O_RDONLY | O_CLOEXEC));
}

Handle createForWriting(const char* path) {
  hostpath::HostPath host;
  if (!hostpath::resolve(path, host)) {
    return kNoHandle;
  }
  // O_NONBLOCK makes a FIFO without a reader fail here instead of blocking.
  return toHandle(open(host, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666));
}

bool readBytes(Handle handle, void* buffer, std::uint16_t size, std::uint16_t& done) {
  ssize_t count;
  do {
    count = read(handle, buffer, size);
  } while (count < 0 && errno == EINTR);
  done = count > 0 ? static_cast<std::uint16_t>(count) : 0;
  return count >= 0;
}

bool writeBytes(Handle handle, const void* buffer, std::uint16_t size, std::uint16_t& done) {
  const char* bytes = static_cast<const char*>(buffer);
  done = 0;
  while (done < size) {
    const ssize_t count = write(handle, bytes + done, size - done);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      return false;
    }
    done = static_cast<std::uint16_t>(done + count);
  }
  return true;
}

bool closeFile(Handle handle) {
  return close(handle) == 0;
}

bool deleteFile(const char* path) {
  hostpath::HostPath host;
  return hostpath::resolve(path, host) && unlink(host) == 0;
}

bool isTerminal(Handle handle) {
  return isatty(handle) == 1;
}

bool findFirst(const char* pattern, FindRecord& record) {
  hostpath::HostPath directory;
  if (!hostpath::resolve(pattern, directory)) {
    return false;
  }
  char* component = std::strrchr(directory, '/');
  component = component == nullptr ? directory : component + 1;
  SearchState state;
  if (!dosnames::compilePattern(component, state.pattern)) {
    return false;
  }
  *component = '\0';
  state.directory = opendir(directory[0] == '\0' ? "." : directory);
  if (state.directory == nullptr) {
    return false;
  }
  storeState(record, state);
  return searchOn(record);
}

bool findNext(FindRecord& record) {
  return searchOn(record);
}

}  // namespace os
