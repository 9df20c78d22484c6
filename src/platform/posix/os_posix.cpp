// The platform services on POSIX hosts. Every path goes through
// hostpath::resolve (either separator, directories found regardless of case,
// no drives), every file system call through syscalls::calls. A folder is
// opened once, by the path that names it, and its files are opened, made,
// renamed and deleted relative to it: a folder renamed or replaced by a link
// during the run is not followed, and nothing is done by a path that someone
// could have changed since. The directory search emulates MS-DOS: only regular
// files with valid 8.3 names match, under the DOS wildcard rules.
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
#include "platform/posix/host_run.h"
#include "platform/posix/system_calls.h"

namespace os {
namespace {

using syscalls::calls;

Handle toHandle(int fd) {
  // The interface's handles are 16-bit, as on DOS.
  if (fd < 0 || fd > 0x7fff) {
    if (fd >= 0) {
      calls.close(fd);
    }
    return kNoHandle;
  }
  return static_cast<Handle>(fd);
}

// Makes `call` again while a signal interrupts it.
template <typename Call>
auto again(Call call) -> decltype(call()) {
  decltype(call()) result;
  do {
    result = call();
  } while (result < 0 && errno == EINTR);
  return result;
}

// Stores a file's or a folder's changes on the disk. A file system that
// cannot store one on its own says so with EINVAL or ENOTSUP.
int store(int fd) {
  return again([fd] { return calls.fsync(fd); }) == 0 || errno == EINVAL || errno == ENOTSUP
             ? 0
             : errno;
}

// The errno of the first write to standard output that failed.
int outputError = 0;

// What lastError returns.
int lastReason = 0;

// Notes `error` as the reason of the file call under way; returns `result`.
template <typename Result>
Result failWith(int error, Result result) {
  lastReason = error;
  return result;
}

// The temporary file, while there is one: its handle and its name in the
// run's folder, so that the signals that end a run can remove it before the
// program ends. Its name holds the process id: no other live process makes
// it, so the handler may unlink it a moment before it is created or after it
// was renamed, and nothing else is lost.
struct Temporary {
  Handle handle = kNoHandle;
  char name[kTemporaryNameLimit + 1];
};

Temporary temporary;
volatile std::sig_atomic_t temporaryIsPending = 0;

// A folder open by the host path that named it: empty for the current one,
// else ending in '/'.
struct Folder {
  int fd = -1;
  hostpath::HostPath path;
  bool renamed = false;  // names were given in it since it was last stored
  bool shared = true;    // others than its owner, the program's user, may write it
};

// The folder that a path last named. It stays while a temporary file is
// pending, as the temporary file is made, renamed and deleted in it.
Folder folder;

// The errno of the first folder that could not be stored.
int folderError = 0;

void closeFolder() {
  if (folder.fd < 0) {
    return;
  }
  if (folder.renamed) {
    folder.renamed = false;
    const int error = store(folder.fd);
    if (folderError == 0) {
      folderError = error;
    }
  }
  calls.close(folder.fd);
  folder.fd = -1;
}

// The folder of a host path for one call, and the name in it ("." for the
// folder itself): the folder last named when the path names it; otherwise
// the path's own, which becomes the folder last named unless a temporary file
// keeps that one, and is then open for the call alone. The folder as typed may
// be a link: it is followed once, here.
class FolderOf {
 public:
  explicit FolderOf(const char* host) {
    const char* slash = std::strrchr(host, '/');
    const std::size_t length = slash == nullptr ? 0 : static_cast<std::size_t>(slash + 1 - host);
    name_ = host[length] == '\0' ? "." : host + length;
    if (folder.fd >= 0 && std::strncmp(folder.path, host, length) == 0 &&
        folder.path[length] == '\0') {
      fd_ = folder.fd;
      return;
    }
    hostpath::HostPath path;
    std::memcpy(path, host, length);
    path[length] = '\0';
    fd_ = syscalls::openAt(AT_FDCWD, length == 0 ? "." : path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    error_ = fd_ < 0 ? errno : 0;
    if (temporaryIsPending != 0) {
      own_ = true;
      return;
    }
    closeFolder();
    folder.fd = fd_;
    std::memcpy(folder.path, path, length + 1);
    // Write permission for the group or others, from an access list too,
    // shows in these bits.
    struct stat info;
    folder.shared = fd_ < 0 || calls.fstat(fd_, &info) != 0 || info.st_uid != geteuid() ||
                    (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
  }

  ~FolderOf() {
    if (own_ && fd_ >= 0) {
      calls.close(fd_);
    }
  }

  FolderOf(const FolderOf&) = delete;
  FolderOf& operator=(const FolderOf&) = delete;

  int fd() const { return fd_; }
  const char* name() const { return name_; }
  // The errno of the folder's opening, when it failed.
  int error() const { return error_; }

 private:
  int fd_ = -1;
  int error_ = 0;
  bool own_ = false;
  const char* name_;
};

// The open directory of a search, and its pattern, between calls.
using SearchState = dosnames::EmulatedSearch<DIR*>;

bool isRegularFile(DIR* directory, const dirent& entry) {
  if (entry.d_type == DT_REG) {
    return true;
  }
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) {
    return false;
  }
  struct stat info;
  return calls.fstatat(dirfd(directory), entry.d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
}

// Reads on to the next match; at the end closes the directory.
bool searchOn(FindRecord& record) {
  SearchState state = SearchState::load(record);
  if (state.search == nullptr) {
    return false;
  }
  while (const dirent* entry = calls.readdir(state.search)) {
    if (dosnames::matchesPattern(state.pattern, entry->d_name) &&
        isRegularFile(state.search, *entry)) {
      std::strcpy(record.name, entry->d_name);  // a valid 8.3 name fits
      return true;
    }
  }
  calls.closedir(state.search);
  state.search = nullptr;
  state.store(record);
  return false;
}

extern "C" void removeTemporaryAndEnd(int number) {
  if (temporaryIsPending != 0) {
    calls.unlinkat(folder.fd, temporary.name, 0);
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

void removeTemporary() {
  calls.unlinkat(folder.fd, temporary.name, 0);
  setTemporaryPending(false);
  temporary.handle = kNoHandle;
}

bool isTemporary(Handle handle) {
  return temporaryIsPending != 0 && handle != kNoHandle && handle == temporary.handle;
}

// The process id, for the temporary names; 0 until the first one is made.
unsigned long processId = 0;

// The signals that end a run and can be caught: an interrupt, a termination,
// a lost terminal, and a write beyond the file-size limit.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};

// The permission bits of a new file: 0666 less the process's umask, which the
// program never changes.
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

// The final component of a path, after its last separator.
const char* finalName(const char* path) {
  const char* name = path;
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '/' || *p == '\\') {
      name = p + 1;
    }
  }
  return name;
}

// The permission bits of the file that replaces `name` in the run's folder.
// An existing regular file is replaced only where it could be written, as on
// DOS, where a read-only file cannot be deleted, and the new one keeps its
// permission bits (not the set-id ones), so that no private file becomes
// readable to others. A link of that name is replaced, never followed.
bool finalMode(const char* name, mode_t& mode) {
  struct stat old;
  if (calls.fstatat(folder.fd, name, &old, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(old.st_mode)) {
    mode = newFileMode;
    return true;
  }
  mode = old.st_mode & 0777;
  return calls.faccessat(folder.fd, name, W_OK, AT_SYMLINK_NOFOLLOW) == 0;
}

// The steps before the temporary file is closed: its final permissions, then
// its data stored, so that the name it takes holds, even after a power cut,
// either the old file or all of the new one. `made` receives its identity
// where others may write the folder.
Replacement completeTemporary(int fd, const char* name, struct stat& made) {
  mode_t mode = 0;
  if (!finalMode(name, mode) || calls.fchmod(fd, mode) != 0) {
    return failWith(errno, Replacement::kCannotCreate);
  }
  const int stored = store(fd);
  if (stored != 0 || (folder.shared && calls.fstat(fd, &made) != 0)) {
    return failWith(stored != 0 ? stored : errno, Replacement::kWriteFailed);
  }
  return Replacement::kReplaced;
}

}  // namespace

Handle openForReading(const char* path) {
  hostpath::HostPath host;
  if (!hostpath::resolve(path, host)) {
    return failWith(0, kNoHandle);
  }
  const FolderOf in(host);
  if (in.fd() < 0) {
    return failWith(in.error(), kNoHandle);
  }
  // O_NONBLOCK: a FIFO or a device put in the file's place cannot block.
  const int fd = syscalls::openAt(in.fd(), in.name(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return failWith(errno, kNoHandle);
  }
  struct stat info;
  const int examined = calls.fstat(fd, &info) == 0 ? 0 : errno;
  if (examined != 0 || !S_ISREG(info.st_mode)) {
    calls.close(fd);
    return failWith(examined, kNoHandle);  // for a FIFO or a device, no reason
  }
  return failWith(0, toHandle(fd));
}

bool readBytes(Handle handle, void* buffer, std::uint16_t size, std::uint16_t& done) {
  const ssize_t count = again([&] { return calls.read(handle, buffer, size); });
  done = count > 0 ? static_cast<std::uint16_t>(count) : 0;
  return count >= 0 || failWith(errno, false);
}

bool seekTo(Handle handle, std::uint32_t offset) {
  return calls.lseek(handle, static_cast<off_t>(offset), SEEK_SET) >= 0 || failWith(errno, false);
}

bool writeBytes(Handle handle, const void* buffer, std::uint16_t size, std::uint16_t& done) {
  const char* bytes = static_cast<const char*>(buffer);
  done = 0;
  while (done < size) {
    const ssize_t count = again([&] { return calls.write(handle, bytes + done, size - done); });
    if (count <= 0) {
      if (handle == kStandardOutput && outputError == 0) {
        outputError = count < 0 ? errno : EIO;
      }
      return failWith(count < 0 ? errno : 0, false);
    }
    done = static_cast<std::uint16_t>(done + count);
  }
  return true;
}

bool closeFile(Handle handle) {
  return calls.close(handle) == 0 || failWith(errno, false);
}

bool pathsNameOneFile(const char* a, const char* b) {
  struct stat info[2];
  const char* paths[] = {a, b};
  for (int i = 0; i < 2; ++i) {
    hostpath::HostPath host;
    if (!hostpath::resolve(paths[i], host)) {
      return false;
    }
    const FolderOf in(host);
    if (in.fd() < 0 || calls.fstatat(in.fd(), in.name(), &info[i], 0) != 0) {
      return false;
    }
  }
  return info[0].st_dev == info[1].st_dev && info[0].st_ino == info[1].st_ino;
}

Handle createTemporaryFile(char* path) {
  prepareTemporaries();
  char* name = path + std::strlen(path);
  hostpath::HostPath host;
  int error = 0;  // none for a temporary file already pending or a path refused
  if (temporaryIsPending == 0 && hostpath::resolve(path, host)) {
    const FolderOf in(host);
    error = in.error();
    for (int attempt = 0; in.fd() >= 0 && attempt < kTemporaryAttempts; ++attempt) {
      makeTemporaryName(temporary.name, attempt);
      setTemporaryPending(true);
      // Private to its owner until it is complete and takes its final mode.
      const int fd =
          syscalls::openAt(folder.fd, temporary.name,
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
      if (fd >= 0) {
        temporary.handle = toHandle(fd);
        if (temporary.handle == kNoHandle) {
          removeTemporary();
          break;
        }
        std::strcpy(name, temporary.name);
        return failWith(0, temporary.handle);
      }
      setTemporaryPending(false);
      // Every name taken is no reason that would tell the user anything.
      if (errno != EEXIST) {
        error = errno;
        break;
      }
    }
  }
  *name = '\0';
  return failWith(error, kNoHandle);
}

Replacement replaceFile(Handle handle, const char* to) {
  if (!isTemporary(handle)) {
    return failWith(0, Replacement::kCannotCreate);
  }
  const char* name = finalName(to);
  struct stat made = {};
  Replacement result = completeTemporary(handle, name, made);
  if (calls.close(handle) != 0 && result == Replacement::kReplaced) {
    result = failWith(errno, Replacement::kWriteFailed);
  }
  // One rename: a link named `to` is replaced, never followed.
  if (result == Replacement::kReplaced &&
      calls.renameat(folder.fd, temporary.name, folder.fd, name) != 0) {
    result = failWith(errno, Replacement::kCannotCreate);
  }
  if (result != Replacement::kReplaced) {
    removeTemporary();
    return result;
  }
  setTemporaryPending(false);
  temporary.handle = kNoHandle;
  folder.renamed = true;
  // Whoever else may write the folder could have put something of theirs under
  // the temporary name just before the rename: then that took the name, not
  // this file.
  struct stat named;
  if (folder.shared && (calls.fstatat(folder.fd, name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
                        named.st_dev != made.st_dev || named.st_ino != made.st_ino)) {
    return failWith(0, Replacement::kCannotCreate);  // another's file took the name
  }
  return Replacement::kReplaced;
}

void discardTemporaryFile(Handle handle) {
  calls.close(handle);
  if (isTemporary(handle)) {
    removeTemporary();
  }
}

bool isTerminal(Handle handle) {
  return isatty(handle) == 1;
}

int lastError() {
  return lastReason;
}

const char* errorText(int error) {
  return error == 0 ? nullptr : std::strerror(error);
}

bool findFirst(const char* pattern, FindRecord& record) {
  SearchState{}.store(record);  // nothing open until the directory is
  hostpath::HostPath host;
  if (!hostpath::resolve(pattern, host)) {
    return false;
  }
  char* component = std::strrchr(host, '/');
  component = component == nullptr ? host : component + 1;
  SearchState state;
  if (!dosnames::compilePattern(component, state.pattern)) {
    return false;
  }
  *component = '\0';
  const FolderOf in(host);
  state.search = in.fd() < 0 ? nullptr : syscalls::openDirectory(in.fd(), ".");
  if (state.search == nullptr) {
    return false;
  }
  state.store(record);
  return searchOn(record);
}

bool findNext(FindRecord& record) {
  return searchOn(record);
}

void findClose(FindRecord& record) {
  SearchState state = SearchState::load(record);
  if (state.search != nullptr) {
    calls.closedir(state.search);
    state.search = nullptr;
    state.store(record);
  }
}

}  // namespace os

namespace hostrun {

int endRun(const char* program, int status) {
  os::closeFolder();
  hostpath::forgetDirectories();
  const int error = os::folderError;
  os::folderError = 0;
  os::outputError = 0;
  if (error == 0) {
    return status;
  }
  tell(program, "the new files could not be stored on the disk", error);
  return 1;
}

int standardOutputError() {
  return os::outputError;
}

void tell(const char* program, const char* what, int error) {
  char line[512];
  const int length =
      std::snprintf(line, sizeof line, "%s: %s: %s\n", program, what, std::strerror(error));
  if (length > 0) {
    const std::size_t size = static_cast<std::size_t>(length) < sizeof line
                                 ? static_cast<std::size_t>(length)
                                 : sizeof line - 1;
    std::uint16_t done;
    os::writeBytes(os::kStandardError, line, static_cast<std::uint16_t>(size), done);
  }
}

}  // namespace hostrun
