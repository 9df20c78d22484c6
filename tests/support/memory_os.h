// An in-memory implementation of the platform services, for tests of the core:
// files are byte strings keyed by path, and faults can be injected.
#ifndef VEK2C_TESTS_SUPPORT_MEMORY_OS_H
#define VEK2C_TESTS_SUPPORT_MEMORY_OS_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace memfs {

// Forgets all files, faults and console output.
void reset();

void addFile(const std::string& path, const std::string& bytes);
std::optional<std::string> file(const std::string& path);

// How many bytes the reads of `path` have given.
std::size_t bytesRead(const std::string& path);

// Names that a search returns in this order; a name added twice keeps its place.
std::vector<std::string> paths();

// Temporary files are named TEMPnnnn (no extension) in their directory.

// Faults: opening `path` fails; reads of `path` fail once `bytes` were read;
// seeks in `path` fail;
// creating a temporary file fails; writes to each temporary file fail once
// `bytes` were written; closing a temporary file fails; replacing `path` fails.
// Each gives os::lastError `reason`, an errno value, whose words are
// strerror's; 0, as for a file that is not there, gives none.
void failOpen(const std::string& path, int reason = 0);
void failReadAfter(const std::string& path, std::size_t bytes, int reason = 0);
void failSeek(const std::string& path, int reason = 0);
void failTemporaryCreate(int reason = 0);
void failTemporaryWriteAfter(std::size_t bytes, int reason = 0);
void failTemporaryClose(int reason = 0);
void failReplace(const std::string& path, int reason = 0);

// Each read returns at most this many bytes (default: all that was asked).
void limitReadSize(std::size_t bytes);

// From now on names are compared without regard to case, as on a file system
// whose names ignore it: two spellings of one name reach the same file.
void ignoreCaseOfNames();

void setTerminal(bool terminal);

// What was written to standard output, and the size of each write.
std::string console();
std::vector<std::size_t> consoleWrites();
void failConsoleWrites();

// What was written to standard error.
std::string errors();

}  // namespace memfs

#endif  // VEK2C_TESTS_SUPPORT_MEMORY_OS_H
