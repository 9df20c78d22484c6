// The platform services of the WebAssembly build, on the module's file store.
// The store is one flat directory, the current one: a path may name it as
// ".\" or "./", any other drive or directory names nothing. A search matches
// the valid 8.3 names under the DOS wildcard rules. The page's opened file is
// read at kPageFilePath, through one handle of its own.
#include "filename/dos_names.h"
#include "freestanding/ascii.h"
#include "freestanding/copy_bytes.h"
#include "freestanding/text_length.h"
#include "os/os.h"
#include "platform/wasm/file_store.h"
#include "platform/wasm/page_file.h"

namespace os {
namespace {

constexpr std::uint16_t kOpenLimit = 4;
constexpr Handle kFirstFileHandle = 5;  // after the standard handles, as on DOS

struct OpenFile {
  filestore::StoredFile* file;
  std::uint16_t position;
};

OpenFile openFiles[kOpenLimit];

constexpr Handle kPageFileHandle = kFirstFileHandle + kOpenLimit;
bool pageFileOpen = false;
std::uint32_t pageFilePosition = 0;

// The store's reasons for a failed file call, as lastError gives them.
enum Reason : int {
  kNoReason,
  kNoSuchFile,
  kNoSuchFolder,
  kTooManyOpenFiles,
  kStoreFull,
  kInvalidHandle,
  kNameTooLong,
};

// Their words, by number.
constexpr const char* kReasonTexts[] = {
    nullptr,
    "no such file",
    "no such folder",
    "too many open files",
    "the store is full",
    "invalid handle",
    "the name is too long",
};

Reason lastReason = kNoReason;

// Notes `reason` as the reason of the file call under way; returns `result`.
template <typename Result>
Result failWith(Reason reason, Result result) {
  lastReason = reason;
  return result;
}

// The name in the store that `path` gives, or nullptr when it names another
// directory.
const char* storeName(const char* path) {
  if (path[0] == '.' && (path[1] == '\\' || path[1] == '/')) {
    path += 2;
  }
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == ':' || *p == '\\' || *p == '/') {
      return nullptr;
    }
  }
  return path;
}

filestore::StoredFile* findFile(const char* path) {
  const char* name = storeName(path);
  return name == nullptr ? nullptr : filestore::find(name);
}

// Opens `file`; `missing` is the reason when it is nullptr.
Handle openOn(filestore::StoredFile* file, Reason missing) {
  if (file == nullptr) {
    return failWith(missing, kNoHandle);
  }
  for (std::uint16_t i = 0; i < kOpenLimit; ++i) {
    if (openFiles[i].file == nullptr) {
      openFiles[i] = OpenFile{file, 0};
      return failWith(kNoReason, static_cast<Handle>(kFirstFileHandle + i));
    }
  }
  return failWith(kTooManyOpenFiles, kNoHandle);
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
    if (file.used && dosnames::matchesPattern(search.pattern, file.name)) {
      copyBytes(record.name, file.name, sizeof record.name);  // a valid 8.3 name fits
      copyBytes(record.reserved, &search, sizeof search);
      return true;
    }
  }
  return false;
}

}  // namespace

Handle openForReading(const char* path) {
  if (equalIgnoringAsciiCase(path, kPageFilePath)) {
    if (pageFileOpen) {
      return failWith(kTooManyOpenFiles, kNoHandle);
    }
    pageFileOpen = true;
    pageFilePosition = 0;
    return failWith(kNoReason, kPageFileHandle);
  }
  const char* name = storeName(path);
  if (name == nullptr) {
    return failWith(kNoSuchFolder, kNoHandle);
  }
  return openOn(filestore::find(name), kNoSuchFile);
}

bool readBytes(Handle handle, void* buffer, std::uint16_t size, std::uint16_t& done) {
  done = 0;
  if (handle == kPageFileHandle && pageFileOpen) {
    done = static_cast<std::uint16_t>(readPageFile(pageFilePosition, buffer, size));
    pageFilePosition += done;
    return true;
  }
  OpenFile* open = openFile(handle);
  if (open == nullptr) {
    return failWith(kInvalidHandle, false);
  }
  const std::uint16_t left = static_cast<std::uint16_t>(open->file->size - open->position);
  done = size < left ? size : left;
  copyBytes(buffer, open->file->bytes + open->position, done);
  open->position = static_cast<std::uint16_t>(open->position + done);
  return true;
}

bool seekTo(Handle handle, std::uint32_t offset) {
  if (handle == kPageFileHandle && pageFileOpen) {
    pageFilePosition = offset;
    return true;
  }
  OpenFile* open = openFile(handle);
  if (open == nullptr) {
    return failWith(kInvalidHandle, false);
  }
  // A position beyond the end reads nothing, as at the end.
  open->position =
      static_cast<std::uint16_t>(offset < open->file->size ? offset : open->file->size);
  return true;
}

bool writeBytes(Handle handle, const void* buffer, std::uint16_t size, std::uint16_t& done) {
  if (handle == kStandardOutput || handle == kStandardError) {
    done = filestore::appendToConsole(buffer, size);
    return done == size || failWith(kNoReason, false);
  }
  done = 0;
  OpenFile* open = openFile(handle);
  if (open == nullptr) {
    return failWith(kInvalidHandle, false);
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
  if (handle == kPageFileHandle && pageFileOpen) {
    pageFileOpen = false;
    return true;
  }
  OpenFile* open = openFile(handle);
  if (open == nullptr) {
    return failWith(kInvalidHandle, false);
  }
  open->file = nullptr;
  return true;
}

bool pathsNameOneFile(const char* a, const char* b) {
  const filestore::StoredFile* file = findFile(a);
  return file != nullptr && file == findFile(b);
}

Handle createTemporaryFile(char* path) {
  // A name without an extension, which no search for cursor files matches.
  char* name = path + textLength(path);
  constexpr char kPrefix[] = "~WBTEMP";
  constexpr std::uint16_t kPrefixLength = sizeof kPrefix - 1;
  static_assert(kPrefixLength + 1 <= kTemporaryNameLimit && filestore::kFileCount <= 10,
                "one digit after the prefix tells the slots apart");
  copyBytes(name, kPrefix, kPrefixLength);
  for (std::uint16_t slot = 0; slot < filestore::kFileCount; ++slot) {
    name[kPrefixLength] = static_cast<char>('0' + slot);
    name[kPrefixLength + 1] = '\0';
    const char* stored = storeName(path);
    if (stored != nullptr && filestore::find(stored) == nullptr) {
      return openOn(filestore::create(stored), kStoreFull);
    }
  }
  *name = '\0';
  // Every name taken: as many temporary files as the store holds.
  return failWith(storeName(path) == nullptr ? kNoSuchFolder : kStoreFull, kNoHandle);
}

Replacement replaceFile(Handle temporary, const char* to) {
  OpenFile* open = openFile(temporary);
  if (open == nullptr) {
    return failWith(kInvalidHandle, Replacement::kCannotCreate);
  }
  filestore::StoredFile& file = *open->file;
  open->file = nullptr;
  const char* name = storeName(to);
  filestore::StoredFile* replaced = name == nullptr ? nullptr : filestore::find(name);
  if (replaced != nullptr && replaced != &file) {
    filestore::remove(*replaced);
  }
  if (name == nullptr || !filestore::rename(file, name)) {
    filestore::remove(file);
    return failWith(name == nullptr ? kNoSuchFolder : kNameTooLong, Replacement::kCannotCreate);
  }
  return Replacement::kReplaced;
}

void discardTemporaryFile(Handle temporary) {
  if (OpenFile* open = openFile(temporary)) {
    filestore::remove(*open->file);
    open->file = nullptr;
  }
}

bool isTerminal(Handle) {
  return false;
}

int lastError() {
  return lastReason;
}

const char* errorText(int error) {
  return error > kNoReason && error <= kNameTooLong ? kReasonTexts[error] : nullptr;
}

bool findFirst(const char* pattern, FindRecord& record) {
  Search search = {};
  const char* name = storeName(pattern);
  if (name == nullptr || !dosnames::compilePattern(name, search.pattern)) {
    return false;
  }
  copyBytes(record.reserved, &search, sizeof search);
  return searchOn(record);
}

bool findNext(FindRecord& record) {
  return searchOn(record);
}

void findClose(FindRecord&) {
  // A search holds nothing open: its state is all in the record.
}

}  // namespace os
