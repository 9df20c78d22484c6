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
// Room for what one call prints: the longest is the list of a cursor's
// images, some 45 bytes an image, here for about 90 of them.
constexpr std::uint16_t kConsoleCapacity = 4096;

struct StoredFile {
  bool used;
  PathBuffer name;
  std::uint16_t size;
  unsigned char bytes[kFileCapacity];
};

// The file of that name, letters matched in either case as on DOS, or nullptr.
StoredFile* find(const char* name);

// An empty file of that name: the existing one emptied, else a free slot.
// Returns nullptr when every slot is taken or the name does not fit.
StoredFile* create(const char* name);

// Gives `file` another name. Returns false, changing nothing, when it does not fit.
bool rename(StoredFile& file, const char* name);

void remove(StoredFile& file);

// The slot at `index` (0 to kFileCount - 1), used or not, for a search.
StoredFile& slot(std::uint16_t index);

// The console: what the core wrote to standard output and standard error
// since the last clear. Bytes beyond its capacity are refused.
void clearConsole();
std::uint16_t appendToConsole(const void* bytes, std::uint16_t size);
const char* consoleText();
std::uint16_t consoleSize();

}  // namespace filestore

#endif  // VEK2C_PLATFORM_WASM_FILE_STORE_H
