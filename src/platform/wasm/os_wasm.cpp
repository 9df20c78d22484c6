// The platform services of the WebAssembly build, on the module's file store.
// The store is flat: a path with a drive or a directory names nothing, and a
// search matches the valid 8.3 names under the DOS wildcard rules.
#include "freestanding/copy_bytes.h"
#include "platform/dos_emulation/dos_names.h"
#include "platform/os.h"
#include "platform/wasm/file_store.h"

namespace os {
namespace {

constexpr std::uint16_t kOpenLimit = 4;
constexpr Handle kFirstFileHandle = 5;  // after the standard handles, as on DOS

struct OpenFile {
  filestore::StoredFile* file;
  std::uint16_t position;
};

OpenFile openFiles[kOpenLimit];

bool isPlainName(const char* path) {
  for (; *path != '\0'; ++path) {
    if (*path == ':' || *path == '\\' || *path == '/') {
      return false;
    }
  }
  return true;
}

Handle openOn(filestore::StoredFile* file) {
  if (file == nullptr) {
    return kNoHandle;
  }
  for (std::uint16_t i = 0; i < kOpenLimit; ++i) {
    if (openFiles[i].file == nullptr) {
      openFiles[i] = OpenFile{file, 0};
      return static_cast<Handle>(kFirstFileHandle + i);
    }
  }
  return kNoHandle;
}

OpenFile* openFile(Handle handle) {
  const int index = handle - kFirstFileHandle;
  if (index < 0 || index >= kOpenLimit || openFiles[index].file == nullptr) {
    return nullptr;
  }
  return &openFiles[index];
}

// The search state kept in FindRecord::reserved between calls: the compiled
// pattern, then the slot to look at next.
struct Search {
  dosnames::ShortPattern pattern;
  std::uint16_t next;
};

static_assert(sizeof(Search) <= sizeof(FindRecord::reserved),
              "the search state must fit the DOS reserved area");

bool searchOn(FindRecord& record) {
  Search search;
  copyBytes(&search, record.reserved, sizeof search);
  while (search.next < filestore::kFileCount) {
    const filestore::StoredFile& file = filestore::slot(search.next++);
    if (file.used && dosnames::matchesPattern(search.pattern, file.path)) {
      copyBytes(record.name, file.path, sizeof record.name);  // a valid 8.3 name fits
      copyBytes(record.reserved, &search, sizeof search);
      return true;
    }
  }
  return false;
}

}  // namespace

Handle openForReading(const char* path) {
  return openOn(filestore::find(path));
}

Handle createForWriting(const char* path) {
  return isPlainName(path) ? openOn(filestore::create(path)) : kNoHandle;
}

bool readBytes(Handle handle, void* buffer, std::uint16_t size, std::uint16_t& done) {
  done = 0;
  OpenFile* open = openFile(handle);
  if (open == nullptr) {
    return false;
  }
  const std::uint16_t left = static_cast<std::uint16_t>(open->file->size - open->position);
  done = size < left ? size : left;
  copyBytes(buffer, open->file->bytes + open->position, done);
  open->position = static_cast<std::uint16_t>(open->position + done);
  return true;
}

bool writeBytes(Handle handle, const void* buffer, std::uint16_t size, std::uint16_t& done) {
  if (handle == kStandardOutput) {
    done = filestore::appendToConsole(buffer, size);
    return done == size;
  }
  done = 0;
  OpenFile* open = openFile(handle);
  if (open == nullptr) {
    return false;
  }
  // A full file takes what fits and reports the rest unwritten, as a full disk does.
  const std::uint16_t room = static_cast<std::uint16_t>(filestore::kFileCapacity - open->position);
  done = size < room ? size : room;
  copyBytes(open->file->bytes + open->position, buffer, done);
  open->position = static_cast<std::uint16_t>(open->position + done);
  if (open->position > open->file->size) {
    open->file->size = open->position;
  }
  return true;
}

bool closeFile(Handle handle) {
  OpenFile* open = openFile(handle);
  if (open == nullptr) {
    return false;
  }
  open->file = nullptr;
  return true;
}

bool deleteFile(const char* path) {
  return filestore::remove(path);
}

bool isTerminal(Handle) {
  return false;
}

bool findFirst(const char* pattern, FindRecord& record) {
  Search search = {};
  if (!isPlainName(pattern) || !dosnames::compilePattern(pattern, search.pattern)) {
    return false;
  }
  copyBytes(record.reserved, &search, sizeof search);
  return searchOn(record);
}

bool findNext(FindRecord& record) {
  return searchOn(record);
}

}  // namespace os
