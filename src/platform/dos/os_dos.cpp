// The platform services on MS-DOS, each one INT 21h call or a few. Pointers are
// offsets in the one segment of a .COM program, so DS:DX is the address itself.
#include <cstdint>

#include "freestanding/ascii.h"
#include "freestanding/copy_bytes.h"
#include "freestanding/text_length.h"
#include "os/os.h"

namespace os {
namespace {

struct Registers {
  std::uint16_t ax;
  std::uint16_t bx = 0;
  std::uint16_t cx = 0;
  std::uint16_t dx = 0;
  std::uint16_t di = 0;  // with ES, which is DS in a .COM program
  std::uint16_t si = 0;
};

// Calls INT 21h; returns false when DOS sets the carry flag. AX, CX and DX
// come back in `r`.
bool callDos(Registers& r) {
  bool carry;
  asm volatile("int $0x21"
               : "+a"(r.ax), "+c"(r.cx), "+d"(r.dx), "=@ccc"(carry)
               : "b"(r.bx), "D"(r.di), "S"(r.si)
               : "memory");
  return !carry;
}

// What lastError returns: the DOS error code of the last file call that
// failed, 0 where DOS gave none.
std::uint16_t lastReason = 0;

// Calls INT 21h for a file call: when DOS fails it, its error code, in AX, is
// the reason.
bool callDosNoting(Registers& r) {
  if (callDos(r)) {
    return true;
  }
  lastReason = r.ax;
  return false;
}

std::uint16_t offsetOf(const void* pointer) {
  return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

bool transfer(std::uint16_t function, Handle handle, const void* buffer, std::uint16_t size,
              std::uint16_t& done) {
  Registers r{function, static_cast<std::uint16_t>(handle), size, offsetOf(buffer)};
  const bool ok = callDosNoting(r);
  done = ok ? r.ax : 0;
  return ok;
}

constexpr std::uint16_t kIsDevice = 0x80;

// IOCTL "get device information": bit 7 of DX is set for a character device.
bool isDevice(Handle handle) {
  Registers r{0x4400, static_cast<std::uint16_t>(handle)};
  return callDos(r) && (r.dx & kIsDevice) != 0;
}

void setTransferArea(FindRecord& record) {
  Registers r{0x1a00, 0, 0, offsetOf(&record)};
  callDos(r);
}

// Returns 0 when renamed, else the DOS error code.
std::uint16_t renameFile(const char* from, const char* to) {
  Registers r{0x5600, 0, 0, offsetOf(from), offsetOf(to)};
  return callDos(r) ? 0 : r.ax;
}

// No longer path reaches DOS.
constexpr std::uint16_t kPathSize = 128;

// What a Ctrl-C must clean up before the program ends: the temporary file
// being written (its handle while it is open, its name until it is deleted or
// has replaced its target), and during a replacement the old file under its
// second name. DOS issues INT 23h only from within one of its calls, and each
// call is an asm statement that clobbers memory, so the handler finds these
// as they stand between two calls. An empty name: nothing there.
Handle temporaryHandle = kNoHandle;
char temporaryName[kPathSize];
char parkedName[kPathSize];
// Set while the old file is under its second name and the new one is not yet
// in its place: where the old file goes back to.
const char* parkedTarget = nullptr;
bool breakHandlerInstalled = false;

// A path that no longer names the temporary file.
void forgetTemporary(const char* path) {
  if (equalIgnoringAsciiCase(path, temporaryName)) {
    temporaryName[0] = '\0';
  }
}

constexpr std::uint8_t kBreakStatus = 1;  // a file was not converted

bool deleteFile(const char* path);

}  // namespace

// The INT 23h handler's work: closes and deletes the temporary file, puts an
// old file that was given its second name back (or deletes it once the new one
// has taken its place), and ends the program. DOS allows every INT 21h call
// here; INT 23h raised again on the way starts the same steps over, which do
// no harm twice. DOS restores the INT 23h vector from the program segment
// prefix when the program ends.
extern "C" [[noreturn]] [[gnu::used]] void endAfterBreak() {
  if (temporaryHandle != kNoHandle) {
    closeFile(temporaryHandle);
  }
  if (temporaryName[0] != '\0') {
    deleteFile(temporaryName);
  }
  if (parkedTarget != nullptr) {
    renameFile(parkedName, parkedTarget);
  } else if (parkedName[0] != '\0') {
    deleteFile(parkedName);
  }
  Registers r{0x4c00 | kBreakStatus};
  callDos(r);
  __builtin_unreachable();
}

namespace {

// Entered through INT 23h with the registers of the interrupted DOS call; in a
// .COM program SS is the program's segment, but DS and ES are set again here.
[[gnu::naked]] void breakHandler() {
  asm("movw %cs, %ax\n\t"
      "movw %ax, %ds\n\t"
      "movw %ax, %es\n\t"
      "movzwl %sp, %esp\n\t"
      "cld\n\t"
      "calll endAfterBreak");
}

// Before the first temporary file: Ctrl-C goes to breakHandler.
void installBreakHandler() {
  if (!breakHandlerInstalled) {
    const auto handler =
        static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(&breakHandler));
    Registers r{0x2523, 0, 0, handler};
    callDos(r);
    breakHandlerInstalled = true;
  }
}

}  // namespace

Handle openForReading(const char* path) {
  Registers r{0x3d00, 0, 0, offsetOf(path)};
  if (!callDosNoting(r)) {
    return kNoHandle;
  }
  const auto handle = static_cast<Handle>(r.ax);
  // Device names such as CON, NUL or AUX open in every directory: they are
  // never read as files, and DOS gives no reason.
  const bool device = isDevice(handle);
  if (device) {
    closeFile(handle);
  }
  lastReason = 0;
  return device ? kNoHandle : handle;
}

bool readBytes(Handle handle, void* buffer, std::uint16_t size, std::uint16_t& done) {
  return transfer(0x3f00, handle, buffer, size, done);
}

bool seekTo(Handle handle, std::uint32_t offset) {
  // AL 0: from the start; CX:DX the offset.
  Registers r{0x4200, static_cast<std::uint16_t>(handle), static_cast<std::uint16_t>(offset >> 16),
              static_cast<std::uint16_t>(offset)};
  return callDosNoting(r);
}

bool writeBytes(Handle handle, const void* buffer, std::uint16_t size, std::uint16_t& done) {
  return transfer(0x4000, handle, buffer, size, done);
}

bool closeFile(Handle handle) {
  Registers r{0x3e00, static_cast<std::uint16_t>(handle)};
  const bool closed = callDosNoting(r);
  if (handle == temporaryHandle) {
    temporaryHandle = kNoHandle;
  }
  return closed;
}

namespace {

bool deleteFile(const char* path) {
  Registers r{0x4100, 0, 0, offsetOf(path)};
  if (!callDos(r)) {
    return false;
  }
  forgetTemporary(path);
  return true;
}

// DOS's true name of a path: drive, full directory and name, in capitals.
bool trueName(const char* path, char (&name)[kPathSize]) {
  Registers r{0x6000, 0, 0, 0, offsetOf(name), offsetOf(path)};
  return callDos(r);
}

}  // namespace

bool pathsNameOneFile(const char* a, const char* b) {
  char nameA[kPathSize];
  char nameB[kPathSize];
  return trueName(a, nameA) && trueName(b, nameB) && equalIgnoringAsciiCase(nameA, nameB);
}

bool isTerminal(Handle handle) {
  return isDevice(handle);
}

int lastError() {
  return lastReason;
}

namespace {

// The error codes that the file calls meet, each one byte (in octal) before
// its words: 2, 3, 4, 5, 6, 0Fh, 13h, 15h, 1Dh, 1Eh and 20h.
constexpr char kErrorTexts[] =
    "\2file not found\0"
    "\3path not found\0"
    "\4too many open files\0"
    "\5access denied\0"
    "\6invalid handle\0"
    "\17invalid drive\0"
    "\23disk write-protected\0"
    "\25drive not ready\0"
    "\35write fault\0"
    "\36read fault\0"
    "\40sharing violation\0";

}  // namespace

const char* errorText(int error) {
  for (const char* entry = kErrorTexts; *entry != '\0'; entry += textLength(entry) + 1) {
    if (static_cast<unsigned char>(*entry) == error) {
      return entry + 1;
    }
  }
  return nullptr;
}

namespace {

// "Create unique file" adds a name of eight characters and no extension to a
// directory that ends in a backslash; ".\" names the current one. The old
// file's second name adds this extension to it: both are free names that no
// cursor-file search matches.
constexpr std::uint16_t kTemporaryNameLength = 2 + 8;
constexpr char kParkedExtension[] = ".OLD";
static_assert(kTemporaryNameLength + sizeof kParkedExtension - 1 <= kTemporaryNameLimit,
              "the temporary names must fit their limit");

constexpr std::uint16_t kReadOnly = 0x01;
constexpr std::uint16_t kVolumeLabel = 0x08;
constexpr std::uint16_t kDirectory = 0x10;

}  // namespace

Handle createTemporaryFile(char* path) {
  lastReason = 0;
  char* end = path + textLength(path);
  if (end - path + kTemporaryNameLimit >= kPathSize) {
    return kNoHandle;
  }
  if (end == path || (end[-1] != '\\' && end[-1] != '/')) {
    *end++ = '.';
    *end++ = '\\';
    *end = '\0';
  }
  installBreakHandler();
  Registers r{0x5a00, 0, 0, offsetOf(path)};  // attribute 0: an ordinary file
  if (!callDosNoting(r)) {
    return kNoHandle;
  }
  temporaryHandle = static_cast<Handle>(r.ax);
  copyBytes(temporaryName, path, textLength(path) + 1);
  return temporaryHandle;
}

namespace {

// Gives the closed file `from` the name `to`. DOS renames only to a free name:
// an existing file first takes a second temporary name and is deleted only
// once the new file has its name; when the new one cannot take it, the old one
// gets it back. A read-only file, which DOS would not delete, is not replaced,
// nor is a directory; a device name cannot be renamed or made.
// On failure the reason is DOS's error code for the rename that failed, or 0.
bool moveIntoPlace(const char* from, const char* to) {
  Registers attributes{0x4300, 0, 0, offsetOf(to)};
  if (callDos(attributes)) {
    const std::size_t length = textLength(from);
    if ((attributes.cx & (kReadOnly | kVolumeLabel | kDirectory)) != 0 ||
        length + sizeof kParkedExtension > kPathSize) {
      lastReason = 0;
      return false;
    }
    copyBytes(parkedName, from, length);
    copyBytes(parkedName + length, kParkedExtension, sizeof kParkedExtension);
    if (const std::uint16_t error = renameFile(to, parkedName)) {
      lastReason = error;
      parkedName[0] = '\0';
      return false;
    }
    parkedTarget = to;
  }
  const std::uint16_t error = renameFile(from, to);
  const bool replaced = error == 0;
  if (replaced) {
    forgetTemporary(from);
  } else {
    lastReason = error;
    if (parkedTarget != nullptr) {
      renameFile(parkedName, to);
    }
  }
  parkedTarget = nullptr;
  if (replaced && parkedName[0] != '\0') {
    deleteFile(parkedName);
  }
  parkedName[0] = '\0';
  return replaced;
}

}  // namespace

Replacement replaceFile(Handle temporary, const char* to) {
  // Closing stores the file's buffers and its directory entry on the disk.
  if (!closeFile(temporary)) {
    deleteFile(temporaryName);
    return Replacement::kWriteFailed;
  }
  if (!moveIntoPlace(temporaryName, to)) {
    deleteFile(temporaryName);
    return Replacement::kCannotCreate;
  }
  return Replacement::kReplaced;
}

void discardTemporaryFile(Handle temporary) {
  const std::uint16_t reason = lastReason;  // the failure that led here keeps its own
  closeFile(temporary);
  deleteFile(temporaryName);
  lastReason = reason;
}

bool findFirst(const char* pattern, FindRecord& record) {
  setTransferArea(record);
  Registers r{0x4e00, 0, 0, offsetOf(pattern)};  // attribute 0: ordinary files only
  return callDos(r);
}

bool findNext(FindRecord& record) {
  setTransferArea(record);
  Registers r{0x4f00};
  return callDos(r);
}

void findClose(FindRecord&) {
  // A DOS search holds nothing open: its state is all in the record.
}

}  // namespace os
