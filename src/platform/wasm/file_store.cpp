#include "platform/wasm/file_store.h"

#include "freestanding/ascii.h"
#include "freestanding/copy_bytes.h"

namespace filestore {
namespace {

StoredFile files[kFileCount];
char console[kConsoleCapacity];
std::uint16_t consoleLength = 0;

bool fits(const char* name) {
  for (std::uint16_t i = 0; i < kPathStorage; ++i) {
    if (name[i] == '\0') {
      return true;
    }
  }
  return false;
}

}  // namespace

StoredFile* find(const char* name) {
  for (StoredFile& file : files) {
    if (file.used && equalIgnoringAsciiCase(file.name, name)) {
      return &file;
    }
  }
  return nullptr;
}

StoredFile* create(const char* name) {
  StoredFile* file = find(name);
  for (std::uint16_t i = 0; file == nullptr && i < kFileCount; ++i) {
    if (!files[i].used) {
      file = &files[i];
    }
  }
  if (file == nullptr || !rename(*file, name)) {
    return nullptr;
  }
  file->used = true;
  file->size = 0;
  return file;
}

bool rename(StoredFile& file, const char* name) {
  if (!fits(name)) {
    return false;
  }
  for (std::uint16_t i = 0; (file.name[i] = name[i]) != '\0'; ++i) {
  }
  return true;
}

void remove(StoredFile& file) {
  file.used = false;
}

StoredFile& slot(std::uint16_t index) {
  return files[index];
}

void clearConsole() {
  consoleLength = 0;
}

std::uint16_t appendToConsole(const void* bytes, std::uint16_t size) {
  const std::uint16_t room = static_cast<std::uint16_t>(kConsoleCapacity - consoleLength);
  const std::uint16_t count = size < room ? size : room;
  copyBytes(console + consoleLength, bytes, count);
  consoleLength = static_cast<std::uint16_t>(consoleLength + count);
  return count;
}

const char* consoleText() {
  return console;
}

std::uint16_t consoleSize() {
  return consoleLength;
}

}  // namespace filestore
