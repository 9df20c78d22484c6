// The platform services on POSIX hosts. Every path goes through
// hostpath::resolve (either separator, directories found regardless of case,
// no drives). The directory search emulates MS-DOS: only regular files with
// valid 8.3 names match, under the DOS wildcard rules.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "filename/dos_names.h"
#include "os/os.h"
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

// The temporary file being written, as a host path, so that the signals that
// end a run can remove it before the program ends. Its name holds the process
// id: no other live process makes it, so the handler may unlink it a moment
// before it is created or after it was renamed, and nothing else is lost.
hostpath::HostPath pendingTemporary;
volatile std::sig_atomic_t temporaryIsPending = 0;

extern "C" void removeTemporaryAndEnd(int number) {
  if (temporaryIsPending != 0) {
    unlink(pendingTemporary);
  }
  // The handler was reset to the default action on entry: the signal, raised
  // again, ends the program with its usual status.
  raise(number);
}

void setTemporaryPending(bool pending) {
  // The name is complete before the handler may read it.
  std::atomic_signal_fence(std::memory_order_seq_cst);
  temporaryIsPending = pending ? 1 : 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

// The process id, for the temporary names; 0 until the first one is made.
unsigned long processId = 0;

// The signals that end a run and can be caught: an interrupt, a termination,
// a lost terminal, and a write beyond the file-size limit.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};

// The permission bits that a temporary file is created with: 0666 less the
// process's umask, which the program never changes.
mode_t newFileMode = 0;

// Before the first temporary file: notes the process id and the mode of new
// files, and installs the handler for the ending signals, except where a
// signal is ignored.
void prepareTemporaries() {
  if (processId != 0) {
    return;
  }
  processId = static_cast<unsigned long>(getpid());
  const mode_t mask = umask(0);
  umask(mask);
  newFileMode = 0666 & ~mask;
  struct sigaction action = {};
  action.sa_handler = removeTemporaryAndEnd;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  for (const int signal : kEndingSignals) {
    sigaddset(&action.sa_mask, signal);
  }
  for (const int signal : kEndingSignals) {
    struct sigaction previous;
    if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN) {
      sigaction(signal, &action, nullptr);
    }
  }
}

// The temporary names: a dot, so that no search matches them and a stray one
// is recognisable, "vek2c", the process id in five base-36 digits, and one
// digit that counts the names tried (left behind by an earlier process of the
// same id).
constexpr char kTemporaryPrefix[] = ".vek2c";
constexpr std::size_t kIdDigits = 5;
constexpr int kTemporaryAttempts = 36;
static_assert(sizeof kTemporaryPrefix - 1 + kIdDigits + 1 <= kTemporaryNameLimit,
              "the temporary name must fit its limit");

constexpr char kBase36[] = "0123456789abcdefghijklmnopqrstuvwxyz";

void makeTemporaryName(char* name, int attempt) {
  std::memcpy(name, kTemporaryPrefix, sizeof kTemporaryPrefix - 1);
  name += sizeof kTemporaryPrefix - 1;
  unsigned long value = processId;
  for (std::size_t i = kIdDigits; i-- > 0;) {
    name[i] = kBase36[value % 36];
    value /= 36;
  }
  name[kIdDigits] = kBase36[attempt];
  name[kIdDigits + 1] = '\0';
}

}  // namespace

Handle openForReading(const char* path) {
  hostpath::HostPath host;
  if (!hostpath::resolve(path, host)) {
    return kNoHandle;
  }
  // O_NONBLOCK: a FIFO or a device put in the file's place cannot block.
  const int fd = open(host, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat info;
  if (fd >= 0 && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
    close(fd);
    return kNoHandle;
  }
  return toHandle(fd);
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
  if (!hostpath::resolve(path, host) || unlink(host) != 0) {
    return false;
  }
  if (temporaryIsPending != 0 && std::strcmp(host, pendingTemporary) == 0) {
    setTemporaryPending(false);
  }
  return true;
}

bool pathsNameOneFile(const char* a, const char* b) {
  hostpath::HostPath hostA;
  hostpath::HostPath hostB;
  struct stat infoA;
  struct stat infoB;
  return hostpath::resolve(a, hostA) && hostpath::resolve(b, hostB) && stat(hostA, &infoA) == 0 &&
         stat(hostB, &infoB) == 0 && infoA.st_dev == infoB.st_dev && infoA.st_ino == infoB.st_ino;
}

Handle createTemporaryFile(char* path) {
  prepareTemporaries();
  char* name = path + std::strlen(path);
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    makeTemporaryName(name, attempt);
    setTemporaryPending(false);
    if (!hostpath::resolve(path, pendingTemporary)) {
      break;
    }
    setTemporaryPending(true);
    const int fd = open(pendingTemporary,
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd >= 0) {
      const Handle handle = toHandle(fd);
      if (handle == kNoHandle) {
        deleteFile(path);
      }
      return handle;
    }
    if (errno != EEXIST) {
      break;
    }
  }
  setTemporaryPending(false);
  *name = '\0';
  return kNoHandle;
}

bool replaceFile(const char* from, const char* to) {
  hostpath::HostPath hostFrom;
  hostpath::HostPath hostTo;
  if (!hostpath::resolve(from, hostFrom) || !hostpath::resolve(to, hostTo)) {
    return false;
  }
  // An existing file is replaced only where it could be written, as on DOS,
  // where a read-only file cannot be deleted, and the new one keeps its
  // permission bits (not the set-id ones), so that no private file becomes
  // readable to others.
  struct stat target;
  if (lstat(hostTo, &target) == 0 && S_ISREG(target.st_mode)) {
    const mode_t mode = target.st_mode & 0777;
    if (access(hostTo, W_OK) != 0 || (mode != newFileMode && chmod(hostFrom, mode) != 0)) {
      return false;
    }
  }
  // One rename: a link named `to` is replaced, never followed.
  if (std::rename(hostFrom, hostTo) != 0) {
    return false;
  }
  if (temporaryIsPending != 0 && std::strcmp(hostFrom, pendingTemporary) == 0) {
    setTemporaryPending(false);
  }
  return true;
}

bool isTerminal(Handle handle) {
  return isatty(handle) == 1;
}

bool findFirst(const char* pattern, FindRecord& record) {
  storeState(record, SearchState{});  // nothing open until the directory is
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

void findClose(FindRecord& record) {
  SearchState state = loadState(record);
  if (state.directory != nullptr) {
    closedir(state.directory);
    state.directory = nullptr;
    storeState(record, state);
  }
}

}  // namespace os
