// The platform services on Windows, over the Win32 wide-character calls. Every
// path goes through hostpath::resolve (UTF-8 to UTF-16, the full path with the
// \\?\ prefix, so long paths are taken where the system takes them). A file
// is replaced as on the other hosts: the new one is written in full under a
// temporary name in its folder, stored on the disk, and moved onto the old
// name in one rename. The directory search emulates MS-DOS: only files with
// valid 8.3 names match, under the DOS wildcard rules, and a device name
// without wildcards finds the device, as DOS finds it.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "filename/dos_names.h"
#include "freestanding/ascii.h"
#include "os/os.h"
#include "platform/windows/host_path.h"
#include "platform/windows/host_run.h"

namespace os {
namespace {

// The interface's handles: 1 and 2 are the standard output and error, and
// the files the program opens take the slots from kFirstFile on. The core
// keeps at most a few open at once.
constexpr Handle kFirstFile = 3;
constexpr int kFileSlots = 8;
HANDLE files[kFileSlots];  // nullptr: a free slot

HANDLE systemHandle(Handle handle) {
  if (handle == kStandardOutput) {
    return GetStdHandle(STD_OUTPUT_HANDLE);
  }
  if (handle == kStandardError) {
    return GetStdHandle(STD_ERROR_HANDLE);
  }
  if (handle < kFirstFile || handle >= kFirstFile + kFileSlots ||
      files[handle - kFirstFile] == nullptr) {
    return INVALID_HANDLE_VALUE;
  }
  return files[handle - kFirstFile];
}

// A free slot for `file`, or kNoHandle (and the file closed) when there is none.
Handle toHandle(HANDLE file) {
  if (file == INVALID_HANDLE_VALUE) {
    return kNoHandle;
  }
  for (int i = 0; i < kFileSlots; ++i) {
    if (files[i] == nullptr) {
      files[i] = file;
      return static_cast<Handle>(kFirstFile + i);
    }
  }
  CloseHandle(file);
  return kNoHandle;
}

// Closes a file the program opened and frees its slot.
bool closeSlot(Handle handle) {
  const HANDLE file = systemHandle(handle);
  if (file == INVALID_HANDLE_VALUE || handle < kFirstFile) {
    return false;
  }
  files[handle - kFirstFile] = nullptr;
  return CloseHandle(file) != 0;
}

// The error of the first write to standard output that failed.
DWORD outputError = 0;

// What lastError returns.
DWORD lastReason = 0;

// Notes `error` as the reason of the file call under way; returns `result`.
template <typename Result>
Result failWith(DWORD error, Result result) {
  lastReason = error;
  return result;
}

// The reason of the system call that just failed.
template <typename Result>
Result failed(Result result) {
  return failWith(GetLastError(), result);
}

// Text for a console goes through WriteConsoleW, so that names show as typed
// whatever the console's code page. A UTF-8 sequence that a block cuts waits
// for its other bytes.
struct ConsoleCarry {
  char bytes[4];
  int length = 0;
};

ConsoleCarry carries[2];  // standard output and standard error

bool isConsole(HANDLE handle) {
  DWORD mode;
  return GetConsoleMode(handle, &mode) != 0;
}

// The length of the longest start of bytes[0, size) that ends with a whole
// UTF-8 sequence.
int wholeSequences(const unsigned char* bytes, int size) {
  for (int back = 1; back <= 3 && back <= size; ++back) {
    const unsigned char c = bytes[size - back];
    if ((c & 0xc0) == 0x80) {
      continue;  // a continuation byte
    }
    const int need = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 1;
    return need > back ? size - back : size;
  }
  return size;
}

bool writeConsole(HANDLE console, ConsoleCarry& carry, const char* bytes, std::uint16_t size) {
  // The carried bytes, then the new ones, as UTF-16: never more units than bytes.
  static char text[4 + 0x10000];
  static wchar_t wide[4 + 0x10000];
  std::memcpy(text, carry.bytes, static_cast<std::size_t>(carry.length));
  std::memcpy(text + carry.length, bytes, size);
  const int total = carry.length + size;
  const int whole = wholeSequences(reinterpret_cast<const unsigned char*>(text), total);
  carry.length = total - whole;
  std::memcpy(carry.bytes, text + whole, static_cast<std::size_t>(carry.length));
  if (whole == 0) {
    return true;
  }
  const int units = MultiByteToWideChar(CP_UTF8, 0, text, whole, wide, whole);
  for (int done = 0; done < units;) {
    DWORD written = 0;
    if (WriteConsoleW(console, wide + done, static_cast<DWORD>(units - done), &written, nullptr) ==
            0 ||
        written == 0) {
      return false;
    }
    done += static_cast<int>(written);
  }
  return true;
}

// Stores the identity of an open file: its volume and its index there.
struct Identity {
  DWORD volume = 0;
  DWORD high = 0;
  DWORD low = 0;

  bool operator==(const Identity& other) const {
    return volume == other.volume && high == other.high && low == other.low;
  }
};

bool identify(HANDLE file, Identity& identity) {
  BY_HANDLE_FILE_INFORMATION info;
  if (GetFileInformationByHandle(file, &info) == 0) {
    return false;
  }
  identity = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
  return true;
}

// The identity of what the host path names: with `follow`, the file a link
// leads to; without, the link itself.
bool identifyPath(const wchar_t* host, bool follow, Identity& identity) {
  const HANDLE file = CreateFileW(
      host, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
      FILE_FLAG_BACKUP_SEMANTICS | (follow ? 0 : FILE_FLAG_OPEN_REPARSE_POINT), nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return false;
  }
  const bool known = identify(file, identity);
  CloseHandle(file);
  return known;
}

// The temporary file, while there is one: its handle and its host path.
// While open it is shared with no one and deleted when it is closed, by this
// program or by the system when the program ends in any way; once closed to
// be renamed (temporaryIsClosed), a Ctrl-C or a closed console deletes it by
// its name until the rename is done.
struct Temporary {
  Handle handle = kNoHandle;
  hostpath::WidePath path;
};

Temporary temporary;
volatile LONG temporaryIsClosed = 0;

BOOL WINAPI removeClosedTemporary(DWORD) {
  if (InterlockedCompareExchange(&temporaryIsClosed, 0, 0) != 0) {
    DeleteFileW(temporary.path);
  }
  return FALSE;  // the program then ends as it would
}

bool setDeleteOnClose(HANDLE file, bool deleteOnClose) {
  FILE_DISPOSITION_INFO disposition = {static_cast<BOOLEAN>(deleteOnClose ? TRUE : FALSE)};
  return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition) !=
         0;
}

bool isTemporary(Handle handle) {
  return handle != kNoHandle && handle == temporary.handle;
}

// The temporary names: a dot and "vek2c", so that no search matches them and
// a stray one is recognisable, the process id in five base-36 digits, and one
// digit that counts the names tried.
constexpr char kTemporaryPrefix[] = ".vek2c";
constexpr std::size_t kIdDigits = 5;
constexpr int kTemporaryAttempts = 36;
static_assert(sizeof kTemporaryPrefix - 1 + kIdDigits + 1 <= kTemporaryNameLimit,
              "the temporary name must fit its limit");

void makeTemporaryName(char* name, int attempt) {
  constexpr char kBase36[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::memcpy(name, kTemporaryPrefix, sizeof kTemporaryPrefix - 1);
  name += sizeof kTemporaryPrefix - 1;
  unsigned long value = GetCurrentProcessId();
  for (std::size_t i = kIdDigits; i-- > 0;) {
    name[i] = kBase36[value % 36];
    value /= 36;
  }
  name[kIdDigits] = kBase36[attempt];
  name[kIdDigits + 1] = '\0';
}

// Whether `to` may be replaced: a missing name, a link of any kind (replaced,
// never followed), or a regular file that may be written. A read-only file
// is kept, as DOS keeps it, and so is a folder.
bool mayReplace(DWORD attributes) {
  return attributes == INVALID_FILE_ATTRIBUTES ||
         (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ||
         (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0;
}

// Whether attributes are a link to a folder's (a junction, or a symbolic link
// to a folder), which a rename cannot replace: it is removed first, itself
// and not the folder it leads to.
bool isFolderLink(DWORD attributes) {
  constexpr DWORD kFolderLink = FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY;
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & kFolderLink) == kFolderLink;
}

// The target's host path during a replacement.
hostpath::WidePath target;

// The open search, and its pattern, between calls.
using SearchState = dosnames::EmulatedSearch<HANDLE>;

// The entry a search found last, and its name in UTF-8 (at most three bytes a unit).
WIN32_FIND_DATAW found;
char foundName[3 * MAX_PATH + 1];

// From the entry in `found` on, the next that matches; at the end closes the search.
bool searchOn(FindRecord& record, SearchState& state) {
  do {
    if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0 &&
        hostpath::toUtf8(found.cFileName, foundName, sizeof foundName) &&
        dosnames::matchesPattern(state.pattern, foundName)) {
      std::strcpy(record.name, foundName);  // a valid 8.3 name fits
      return true;
    }
  } while (FindNextFileW(state.search, &found) != 0);
  FindClose(state.search);
  state.search = nullptr;
  state.store(record);
  return false;
}

// The folder part of a pattern with "*" in place of its final component.
char searchPath[hostpath::kStorage];

// Where the final component of `path` begins: after its last separator, or
// after its drive.
std::size_t finalComponentStart(const char* path) {
  std::size_t start = path[0] != '\0' && path[1] == ':' ? 2 : 0;
  for (std::size_t i = 0; path[i] != '\0'; ++i) {
    if (path[i] == '\\' || path[i] == '/') {
      start = i + 1;
    }
  }
  return start;
}

// A device that a pattern without wildcards names, as DOS reports it: the
// name of its final component without an extension, in upper case.
bool findDevice(const char* pattern, const char* component, FindRecord& record) {
  if (std::strpbrk(component, "*?") == nullptr &&
      hostpath::resolve(pattern, target) == hostpath::Kind::kDevice) {
    std::size_t i = 0;
    for (; i < kShortNameWidth && component[i] != '\0' && component[i] != '.'; ++i) {
      record.name[i] = upperAscii(component[i]);
    }
    record.name[i] = '\0';
    return true;
  }
  return false;
}

}  // namespace

Handle openForReading(const char* path) {
  // A device or a pipe is never opened: opening one may wait or act.
  if (hostpath::resolve(path, target) != hostpath::Kind::kFile) {
    return failWith(0, kNoHandle);
  }
  const HANDLE file =
      CreateFileW(target, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return failed(kNoHandle);
  }
  if (GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    return failWith(0, kNoHandle);  // for a pipe or a device, no reason
  }
  const Handle handle = toHandle(file);
  return failWith(handle == kNoHandle ? ERROR_TOO_MANY_OPEN_FILES : 0, handle);
}

bool readBytes(Handle handle, void* buffer, std::uint16_t size, std::uint16_t& done) {
  DWORD count = 0;
  const bool read = ReadFile(systemHandle(handle), buffer, size, &count, nullptr) != 0;
  done = read ? static_cast<std::uint16_t>(count) : 0;
  return read || failed(false);
}

bool seekTo(Handle handle, std::uint32_t offset) {
  LARGE_INTEGER distance;
  distance.QuadPart = offset;
  return SetFilePointerEx(systemHandle(handle), distance, nullptr, FILE_BEGIN) != 0 ||
         failed(false);
}

bool writeBytes(Handle handle, const void* buffer, std::uint16_t size, std::uint16_t& done) {
  const HANDLE file = systemHandle(handle);
  const char* bytes = static_cast<const char*>(buffer);
  done = 0;
  if (handle < kFirstFile && isConsole(file)) {
    if (!writeConsole(file, carries[handle - 1], bytes, size)) {
      return failed(false);
    }
    done = size;
    return true;
  }
  while (done < size) {
    DWORD count = 0;
    if (WriteFile(file, bytes + done, size - done, &count, nullptr) == 0 || count == 0) {
      const DWORD error = count == 0 && GetLastError() == 0 ? ERROR_WRITE_FAULT : GetLastError();
      if (handle == kStandardOutput && outputError == 0) {
        outputError = error;
      }
      return failWith(error, false);
    }
    done = static_cast<std::uint16_t>(done + count);
  }
  return true;
}

bool closeFile(Handle handle) {
  return closeSlot(handle) || failed(false);
}

bool pathsNameOneFile(const char* a, const char* b) {
  Identity identities[2];
  const char* paths[] = {a, b};
  for (int i = 0; i < 2; ++i) {
    if (hostpath::resolve(paths[i], target) != hostpath::Kind::kFile ||
        !identifyPath(target, true, identities[i])) {
      return false;
    }
  }
  return identities[0] == identities[1];
}

Handle createTemporaryFile(char* path) {
  char* name = path + std::strlen(path);
  if (temporary.handle != kNoHandle) {
    *name = '\0';
    return failWith(0, kNoHandle);
  }
  static bool handlerInstalled = false;
  if (!handlerInstalled) {
    handlerInstalled = SetConsoleCtrlHandler(removeClosedTemporary, TRUE) != 0;
  }
  DWORD error = 0;  // none for a path refused, or when every name is taken
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    makeTemporaryName(name, attempt);
    if (hostpath::resolve(path, temporary.path) != hostpath::Kind::kFile) {
      break;
    }
    // Shared with no one while it is written, and never through a link.
    const HANDLE file = CreateFileW(temporary.path, GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      if (!setDeleteOnClose(file, true)) {
        error = GetLastError();
        CloseHandle(file);
        DeleteFileW(temporary.path);
        break;
      }
      temporary.handle = toHandle(file);
      if (temporary.handle == kNoHandle) {
        error = ERROR_TOO_MANY_OPEN_FILES;
        break;  // the close deleted it
      }
      return failWith(0, temporary.handle);
    }
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) {
      error = GetLastError();
      break;
    }
  }
  *name = '\0';
  return failWith(error, kNoHandle);
}

Replacement replaceFile(Handle handle, const char* to) {
  if (!isTemporary(handle)) {
    return failWith(0, Replacement::kCannotCreate);
  }
  const HANDLE file = systemHandle(handle);
  temporary.handle = kNoHandle;
  Replacement result = Replacement::kReplaced;
  Identity made;
  const bool resolved = hostpath::resolve(to, target) == hostpath::Kind::kFile;
  const DWORD attributes = resolved ? GetFileAttributesW(target) : INVALID_FILE_ATTRIBUTES;
  if (!resolved) {
    result = failWith(0, Replacement::kCannotCreate);
  } else if (!mayReplace(attributes)) {
    result = failWith(ERROR_ACCESS_DENIED, Replacement::kCannotCreate);
  } else if (FlushFileBuffers(file) == 0 || !identify(file, made)) {
    result = failed(Replacement::kWriteFailed);
  } else if (!setDeleteOnClose(file, false)) {
    result = failed(Replacement::kCannotCreate);
  }
  // Closed with its data on the disk, the file keeps its name only when it
  // is to replace the target; otherwise the close deletes it.
  if (result == Replacement::kReplaced) {
    InterlockedExchange(&temporaryIsClosed, 1);
  }
  if (!closeSlot(handle) && result == Replacement::kReplaced) {
    result = failed(Replacement::kWriteFailed);
  }
  // One rename, stored on the disk before it returns: a link named `to` is
  // replaced, never followed.
  if (result == Replacement::kReplaced && isFolderLink(attributes) &&
      RemoveDirectoryW(target) == 0) {
    result = failed(Replacement::kCannotCreate);
  }
  if (result == Replacement::kReplaced &&
      MoveFileExW(temporary.path, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ==
          0) {
    result = failed(Replacement::kCannotCreate);
  }
  if (result != Replacement::kReplaced) {
    if (InterlockedExchange(&temporaryIsClosed, 0) != 0) {
      DeleteFileW(temporary.path);
    }
    return result;
  }
  InterlockedExchange(&temporaryIsClosed, 0);
  // Whoever else may write the folder could have put something of theirs under
  // the temporary name just before the rename: then that took the name, not
  // this file.
  Identity named;
  if (!identifyPath(target, false, named) || !(named == made)) {
    return failWith(0, Replacement::kCannotCreate);  // another's file took the name
  }
  return Replacement::kReplaced;
}

void discardTemporaryFile(Handle handle) {
  // The close deletes the temporary file.
  closeSlot(handle);
  if (isTemporary(handle)) {
    temporary.handle = kNoHandle;
  }
}

bool isTerminal(Handle handle) {
  return isConsole(systemHandle(handle));
}

int lastError() {
  return static_cast<int>(lastReason);
}

const char* errorText(int error) {
  static wchar_t reason[512];
  static char text[3 * 512];
  if (error == 0) {
    return nullptr;
  }
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                static_cast<DWORD>(error), 0, reason,
                                sizeof reason / sizeof reason[0], nullptr);
  // The system's words end with a full stop and a line end.
  while (length > 0 && (reason[length - 1] == L'\r' || reason[length - 1] == L'\n' ||
                        reason[length - 1] == L' ' || reason[length - 1] == L'.')) {
    --length;
  }
  reason[length] = L'\0';
  return length != 0 && hostpath::toUtf8(reason, text, sizeof text) ? text : nullptr;
}

bool findFirst(const char* pattern, FindRecord& record) {
  SearchState state = {};
  state.store(record);  // nothing open until the search is
  const std::size_t start = finalComponentStart(pattern);
  const char* component = pattern + start;
  if (start + 2 > sizeof searchPath || !dosnames::compilePattern(component, state.pattern)) {
    return false;
  }
  if (findDevice(pattern, component, record)) {
    return true;
  }
  std::memcpy(searchPath, pattern, start);
  std::memcpy(searchPath + start, "*", 2);
  if (hostpath::resolve(searchPath, target) != hostpath::Kind::kFile) {
    return false;
  }
  state.search = FindFirstFileExW(target, FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                  FIND_FIRST_EX_LARGE_FETCH);
  if (state.search == INVALID_HANDLE_VALUE) {
    return false;
  }
  state.store(record);
  return searchOn(record, state);
}

bool findNext(FindRecord& record) {
  SearchState state = SearchState::load(record);
  if (state.search == nullptr || FindNextFileW(state.search, &found) == 0) {
    findClose(record);
    return false;
  }
  return searchOn(record, state);
}

void findClose(FindRecord& record) {
  SearchState state = SearchState::load(record);
  if (state.search != nullptr) {
    FindClose(state.search);
    state.search = nullptr;
    state.store(record);
  }
}

}  // namespace os

namespace hostrun {

unsigned long standardOutputError() {
  return os::outputError;
}

void tell(const char* program, const char* what, unsigned long error) {
  char line[2048];
  const char* reason = os::errorText(static_cast<int>(error));
  const int size =
      reason != nullptr
          ? std::snprintf(line, sizeof line, "%s: %s: %s\r\n", program, what, reason)
          : std::snprintf(line, sizeof line, "%s: %s: error %lu\r\n", program, what, error);
  if (size > 0) {
    const std::size_t length = static_cast<std::size_t>(size) < sizeof line
                                   ? static_cast<std::size_t>(size)
                                   : sizeof line - 1;
    std::uint16_t done;
    os::writeBytes(os::kStandardError, line, static_cast<std::uint16_t>(length), done);
  }
}

}  // namespace hostrun
