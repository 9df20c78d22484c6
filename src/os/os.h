// The operating-system services the converter uses, shaped after the MS-DOS
// INT 21h file services so that a native DOS build maps each call to one
// service. Every platform implements exactly these functions in its own folder.
#ifndef VEK2C_OS_OS_H
#define VEK2C_OS_OS_H

#include <cstdint>

namespace os {

using Handle = std::int16_t;

constexpr Handle kNoHandle = -1;
constexpr Handle kStandardOutput = 1;
constexpr Handle kStandardError = 2;

// Opens an existing regular file for reading, without waiting for a device or
// a pipe. Returns kNoHandle on failure and for anything but a regular file.
Handle openForReading(const char* path);

// Reads up to `size` bytes; `done` receives the count, 0 at the end of the file.
// Returns false when the read failed.
bool readBytes(Handle handle, void* buffer, std::uint16_t size, std::uint16_t& done);

// Moves the reading position of a file opened by openForReading to `offset`
// bytes from its start; from a position at or beyond the end, reads give 0
// bytes. Returns false when the move failed.
bool seekTo(Handle handle, std::uint32_t offset);

// Writes `size` bytes; `done` receives the count actually written.
// Returns false when the write failed.
bool writeBytes(Handle handle, const void* buffer, std::uint16_t size, std::uint16_t& done);

// Returns false when the close failed (buffered data may not have been stored).
bool closeFile(Handle handle);

// Whether the paths `a` and `b` name one existing file as the platform
// resolves them: through letter case (on a file system whose names ignore it,
// two spellings of a name are one file), "." and ".." components, links.
bool pathsNameOneFile(const char* a, const char* b);

// The most characters createTemporaryFile adds to the directory it is given.
constexpr std::uint16_t kTemporaryNameLimit = 14;

// Creates a new, empty file with a name of the platform's choosing, one that no
// cursor-file search matches, and opens it for writing. `path` holds the
// directory part of a path: empty, a drive, or ending in a separator, with
// room for kTemporaryNameLimit more characters; the new file's name is added
// to it, and the caller leaves it so until the file is replaced or discarded
// (DOS names the file by it). One temporary file is open at a time: on POSIX,
// it is private to its owner until it is replaced, and SIGINT, SIGTERM, SIGHUP
// and SIGXFSZ remove it; on DOS, Ctrl-C does. Returns kNoHandle on failure.
Handle createTemporaryFile(char* path);

enum class Replacement {
  kReplaced,
  kCannotCreate,  // the temporary file or the target's name cannot be made
  kWriteFailed,   // a write, storing the data on the disk, or the close failed
};

// Puts the temporary file `temporary`, written in full, in place of any file
// named `to` in its directory: stores its data on the disk, closes it and
// gives it the name `to`, in that order. An existing regular file is replaced
// only where it may be written, and on POSIX the new one takes its
// permissions (on DOS the old one keeps a second temporary name until the new
// one has its name). On failure deletes the temporary file; the old `to` is
// still there.
Replacement replaceFile(Handle temporary, const char* to);

// Closes the temporary file `temporary` and deletes it.
void discardTemporaryFile(Handle temporary);

bool isTerminal(Handle handle);

// Why the last file call that failed did: the host's code for it (errno on
// POSIX, the DOS error code on DOS, the file store's on the page), or 0 when
// the failure is the service's own, with no such reason (a FIFO or a device
// that openForReading refuses, a path the POSIX host cannot resolve). The
// file calls are openForReading, readBytes, seekTo, writeBytes, closeFile,
// createTemporaryFile and replaceFile. Each that fails sets it; openForReading
// and createTemporaryFile set it to 0 when they succeed, so that it never
// tells of a file before the one last opened or made. Nothing else changes it.
int lastError();

// The host's words for `error`, to follow a colon in a message, or nullptr for
// 0 and for a code the host has no words for.
const char* errorText(int error);

// The disk transfer area record of Find First / Find Next, byte for byte as DOS
// lays it out (43 bytes). The caller owns it; the search keeps its state in
// `reserved` between calls. Only `name` is read by the converter.
struct FindRecord {
  unsigned char reserved[21];
  unsigned char attribute;
  unsigned char time[2];
  unsigned char date[2];
  unsigned char size[4];
  char name[13];  // the found file's 8.3 name, zero-terminated
};

static_assert(sizeof(FindRecord) == 43, "FindRecord must match the DOS layout");

// Starts a search for ordinary files matching `pattern` (a path whose final
// component may hold the wildcards * and ?). Returns false when nothing matches
// or the search cannot be made; then no search is left open.
bool findFirst(const char* pattern, FindRecord& record);

// Moves `record` to the next match. Returns false when there is none; the
// search is then finished and holds nothing open.
bool findNext(FindRecord& record);

// Ends a search that is still open. Does nothing after a failed findFirst or
// findNext, so a loop may call it however it stops.
void findClose(FindRecord& record);

}  // namespace os

#endif  // VEK2C_OS_OS_H
