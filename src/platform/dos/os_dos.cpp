// The platform services on MS-DOS, each one INT 21h call. Pointers are offsets
// in the one segment of a .COM program, so DS:DX is the address itself.
#include <cstdint>

#include "freestanding/text_length.h"
#include "os/os.h"
#include "freestanding/ascii.h"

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

// Calls INT 21h; returns false when DOS sets the carry flag. AX and DX come
// back in `r`.
bool callDos(Registers& r) {
  bool carry;
  asm volatile("int $0x21"
               : "+a"(r.ax), "+d"(r.dx), "=@ccc"(carry)
               : "b"(r.bx), "c"(r.cx), "D"(r.di), "S"(r.si)
               : "memory");
  return !carry;
}

std::uint16_t offsetOf(const void* pointer) {
  return static_cast<std::uint16_t>(reinterpret_cast<std::uintptr_t>(pointer));
}

Handle openWith(std::uint16_t function, const char* path) {
  Registers r{function, 0, 0, offsetOf(path)};
  return callDos(r) ? static_cast<Handle>(r.ax) : kNoHandle;
}

bool transfer(std::uint16_t function, Handle handle, const void* buffer, std::uint16_t size,
              std::uint16_t& done) {
  Registers r{function, static_cast<std::uint16_t>(handle), size, offsetOf(buffer)};
  const bool ok = callDos(r);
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

}  // namespace

Handle openForReading(const char* path) {
  // Device names such as CON, NUL or AUX open in every directory: they are
  // never read as files.
  const Handle handle = openWith(0x3d00, path);
  if (handle != kNoHandle && isDevice(handle)) {
    closeFile(handle);
    return kNoHandle;
  }
  return handle;
}

bool readBytes(Handle handle, void* buffer, std::uint16_t size, std::uint16_t& done) {
  return transfer(0x3f00, handle, buffer, size, done);
}

bool writeBytes(Handle handle, const void* buffer, std::uint16_t size, std::uint16_t& done) {
  return transfer(0x4000, handle, buffer, size, done);
}

bool closeFile(Handle handle) {
  Registers r{0x3e00, static_cast<std::uint16_t>(handle)};
  return callDos(r);
}

namespace {

bool deleteFile(const char* path) {
  Registers r{0x4100, 0, 0, offsetOf(path)};
  return callDos(r);
}

// DOS's true name of a path: drive, full directory and name, in capitals.
constexpr std::uint16_t kTrueNameSize = 128;

bool trueName(const char* path, char (&name)[kTrueNameSize]) {
  Registers r{0x6000, 0, 0, 0, offsetOf(name), offsetOf(path)};
  return callDos(r);
}

}  // namespace

bool pathsNameOneFile(const char* a, const char* b) {
  char nameA[kTrueNameSize];
  char nameB[kTrueNameSize];
  return trueName(a, nameA) && trueName(b, nameB) && equalIgnoringAsciiCase(nameA, nameB);
}

bool isTerminal(Handle handle) {
  return isDevice(handle);
}

namespace {

// The temporary file's path, in the caller's buffer.
const char* temporaryPath = nullptr;

}  // namespace

Handle createTemporaryFile(char* path) {
  // "Create unique file" adds a name of eight characters and no extension to
  // a directory that ends in a backslash; ".\" names the current one.
  char* end = path + textLength(path);
  if (end == path || (end[-1] != '\\' && end[-1] != '/')) {
    *end++ = '.';
    *end++ = '\\';
    *end = '\0';
  }
  Registers r{0x5a00, 0, 0, offsetOf(path)};  // attribute 0: an ordinary file
  temporaryPath = path;
  return callDos(r) ? static_cast<Handle>(r.ax) : kNoHandle;
}

Replacement replaceFile(Handle temporary, const char* to) {
  // Closing stores the file's buffers and its directory entry on the disk.
  if (!closeFile(temporary)) {
    deleteFile(temporaryPath);
    return Replacement::kWriteFailed;
  }
  // DOS renames only to a free name. A device name cannot be deleted or made.
  deleteFile(to);
  Registers r{0x5600, 0, 0, offsetOf(temporaryPath), offsetOf(to)};
  if (!callDos(r)) {
    deleteFile(temporaryPath);
    return Replacement::kCannotCreate;
  }
  return Replacement::kReplaced;
}

void discardTemporaryFile(Handle temporary) {
  closeFile(temporary);
  deleteFile(temporaryPath);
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
