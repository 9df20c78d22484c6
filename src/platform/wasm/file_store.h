// The page's storage inside the module: a flat set of files in fixed slots,
// and the console text of the last run. The page puts files in and takes them
// out through the module's exports; the core reaches them through os.h.
#ifndef VEK2C_PLATFORM_WASM_FILE_STORE_H
#define VEK2C_PLATFORM_WASM_FILE_STORE_H

#include <cstdint>

#include "filename/file_name_parts.h"

namespace filestore {

constexpr std::uint16_t kFileCount = 8;
constexpr std::uint16_t kFileCapacity = 16384;
constexpr std::uint16_t kConsoleCapacity = 1024;

struct StoredFile {
  bool used;
  PathBuffer path;
  std::uint16_t size;
  unsigned char bytes[kFileCapacity];
};

// The file that `path` names, letters matched in either case as on DOS, or
// nullptr.
StoredFile* find(const char* path);

// An empty file named `path`: the existing one emptied, else a free slot.
// Returns nullptr when every slot is taken or the path does not fit.
StoredFile* create(const char* path);

bool remove(const char* path);

// The slot at `index` (0 to kFileCount - 1), used or not, for a search.
StoredFile& slot(std::uint16_t index);

// The console: what the core wrote to standard output since the last clear.
// Bytes beyond its capacity are refused.
void clearConsole();
std::uint16_t appendToConsole(const void* bytes, std::uint16_t size);
const char* consoleText();
std::uint16_t consoleSize();

}  // namespace filestore

#endif  // VEK2C_PLATFORM_WASM_FILE_STORE_H
