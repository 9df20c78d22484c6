#include "memory_os.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "filename/dos_names.h"
#include "os/os.h"

namespace memfs {
namespace {

struct OpenFile {
  std::string path;
  bool writing = false;
  std::size_t position = 0;
};

struct State {
  std::vector<std::pair<std::string, std::string>> files;  // in creation order
  std::map<os::Handle, OpenFile> open;
  // Each fault with the reason it gives.
  std::map<std::string, int> failOpen, failSeek, failReplace;
  std::map<std::string, std::pair<std::size_t, int>> failReadAfter;
  std::map<std::string, std::size_t> bytesRead;
  std::optional<int> failTemporaryCreate, failTemporaryClose;
  std::optional<std::pair<std::size_t, int>> failTemporaryWriteAfter;
  int lastError = 0;
  int temporaryCount = 0;
  std::vector<std::string> searchDirectories;  // each search's, by its number
  std::size_t readLimit = 0;
  bool terminal = false;
  bool namesIgnoreCase = false;
  bool consoleFails = false;
  std::string console;
  std::string errors;
  std::vector<std::size_t> consoleWrites;
  os::Handle nextHandle = 5;
};

State& state() {
  static State s;
  return s;
}

bool sameSpelling(const std::string& a, const std::string& b) {
  if (!state().namesIgnoreCase) {
    return a == b;
  }
  auto upper = [](std::string text) {
    for (char& c : text) {
      c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return text;
  };
  return upper(a) == upper(b);
}

std::string* find(const std::string& path) {
  for (auto& [name, bytes] : state().files) {
    if (sameSpelling(name, path)) {
      return &bytes;
    }
  }
  return nullptr;
}

os::Handle openHandle(const std::string& path, bool writing) {
  const os::Handle handle = state().nextHandle++;
  state().open[handle] = OpenFile{path, writing, 0};
  return handle;
}

void remove(const std::string& path) {
  auto& files = state().files;
  files.erase(std::remove_if(files.begin(), files.end(),
                             [&](const auto& entry) { return entry.first == path; }),
              files.end());
}

std::string directoryOf(const std::string& path) {
  const std::size_t separator = path.find_last_of("\\/");
  return separator == std::string::npos ? "" : path.substr(0, separator + 1);
}

// The search state in FindRecord::reserved: the index of the next file to look
// at, the pattern, and the number of the search, which keeps its directory.
struct Search {
  std::uint16_t next;
  dosnames::ShortPattern pattern;
  std::uint16_t number;
};

static_assert(sizeof(Search) <= sizeof(os::FindRecord::reserved));

bool searchOn(os::FindRecord& record) {
  Search search;
  std::memcpy(&search, record.reserved, sizeof search);
  const auto& files = state().files;
  while (search.next < files.size()) {
    const std::string& path = files[search.next++].first;
    const std::string name = path.substr(directoryOf(path).size());
    if (directoryOf(path) == state().searchDirectories[search.number] &&
        dosnames::matchesPattern(search.pattern, name.c_str())) {
      std::strcpy(record.name, name.c_str());
      std::memcpy(record.reserved, &search, sizeof search);
      return true;
    }
  }
  return false;
}

}  // namespace

void reset() {
  state() = State();
}

void addFile(const std::string& path, const std::string& bytes) {
  if (std::string* existing = find(path)) {
    *existing = bytes;
  } else {
    state().files.emplace_back(path, bytes);
  }
}

std::optional<std::string> file(const std::string& path) {
  if (const std::string* bytes = find(path)) {
    return *bytes;
  }
  return std::nullopt;
}

std::vector<std::string> paths() {
  std::vector<std::string> result;
  for (const auto& entry : state().files) {
    result.push_back(entry.first);
  }
  return result;
}

void failOpen(const std::string& path, int reason) {
  state().failOpen[path] = reason;
}
void failReadAfter(const std::string& path, std::size_t bytes, int reason) {
  state().failReadAfter[path] = {bytes, reason};
}
std::size_t bytesRead(const std::string& path) {
  return state().bytesRead[path];
}
void failSeek(const std::string& path, int reason) {
  state().failSeek[path] = reason;
}
void failTemporaryCreate(int reason) {
  state().failTemporaryCreate = reason;
}
void failTemporaryWriteAfter(std::size_t bytes, int reason) {
  state().failTemporaryWriteAfter = {{bytes, reason}};
}
void failTemporaryClose(int reason) {
  state().failTemporaryClose = reason;
}
void failReplace(const std::string& path, int reason) {
  state().failReplace[path] = reason;
}
void limitReadSize(std::size_t bytes) {
  state().readLimit = bytes;
}
void ignoreCaseOfNames() {
  state().namesIgnoreCase = true;
}
void setTerminal(bool terminal) {
  state().terminal = terminal;
}
std::string console() {
  return state().console;
}
std::string errors() {
  return state().errors;
}
std::vector<std::size_t> consoleWrites() {
  return state().consoleWrites;
}
void failConsoleWrites() {
  state().consoleFails = true;
}

}  // namespace memfs

namespace os {

using memfs::state;

namespace {

// Notes `reason` for lastError; returns `result`.
template <typename Result>
Result failWith(int reason, Result result) {
  state().lastError = reason;
  return result;
}

}  // namespace

Handle openForReading(const char* path) {
  const auto fault = state().failOpen.find(path);
  if (fault != state().failOpen.end()) {
    return failWith(fault->second, kNoHandle);
  }
  if (memfs::find(path) == nullptr) {
    return failWith(0, kNoHandle);
  }
  return failWith(0, memfs::openHandle(path, false));
}

Handle createTemporaryFile(char* path) {
  if (const auto reason = state().failTemporaryCreate) {
    return failWith(*reason, kNoHandle);
  }
  const int number = 10000 + ++state().temporaryCount % 10000;
  std::strcat(path, ("TEMP" + std::to_string(number).substr(1)).c_str());
  memfs::addFile(path, "");
  return failWith(0, memfs::openHandle(path, true));
}

bool pathsNameOneFile(const char* a, const char* b) {
  const std::string* file = memfs::find(a);
  return file != nullptr && file == memfs::find(b);
}

Replacement replaceFile(Handle temporary, const char* to) {
  const auto open = state().open.find(temporary);
  if (open == state().open.end() || !open->second.writing) {
    return failWith(0, Replacement::kCannotCreate);
  }
  const std::string from = open->second.path;
  if (!closeFile(temporary)) {
    memfs::remove(from);
    return Replacement::kWriteFailed;
  }
  const auto fault = state().failReplace.find(to);
  if (fault != state().failReplace.end()) {
    memfs::remove(from);
    return failWith(fault->second, Replacement::kCannotCreate);
  }
  const std::string contents = *memfs::find(from);
  memfs::remove(from);
  memfs::addFile(to, contents);
  return Replacement::kReplaced;
}

void discardTemporaryFile(Handle temporary) {
  const auto open = state().open.find(temporary);
  if (open != state().open.end()) {
    const std::string path = open->second.path;
    state().open.erase(open);
    memfs::remove(path);
  }
}

bool readBytes(Handle handle, void* buffer, std::uint16_t size, std::uint16_t& done) {
  done = 0;
  auto open = state().open.find(handle);
  if (open == state().open.end() || open->second.writing) {
    return failWith(EBADF, false);
  }
  memfs::OpenFile& file = open->second;
  const std::string& bytes = *memfs::find(file.path);
  std::size_t count = std::min<std::size_t>(size, bytes.size() - file.position);
  if (state().readLimit != 0) {
    count = std::min(count, state().readLimit);
  }
  const auto fault = state().failReadAfter.find(file.path);
  if (fault != state().failReadAfter.end() && file.position + count > fault->second.first) {
    return failWith(fault->second.second, false);
  }
  std::memcpy(buffer, bytes.data() + file.position, count);
  file.position += count;
  state().bytesRead[file.path] += count;
  done = static_cast<std::uint16_t>(count);
  return true;
}

bool seekTo(Handle handle, std::uint32_t offset) {
  auto open = state().open.find(handle);
  if (open == state().open.end() || open->second.writing) {
    return failWith(EBADF, false);
  }
  const auto fault = state().failSeek.find(open->second.path);
  if (fault != state().failSeek.end()) {
    return failWith(fault->second, false);
  }
  open->second.position = std::min<std::size_t>(offset, memfs::find(open->second.path)->size());
  return true;
}

bool writeBytes(Handle handle, const void* buffer, std::uint16_t size, std::uint16_t& done) {
  done = 0;
  const char* bytes = static_cast<const char*>(buffer);
  if (handle == kStandardError) {
    state().errors.append(bytes, size);
    done = size;
    return true;
  }
  if (handle == kStandardOutput) {
    if (state().consoleFails) {
      return failWith(0, false);
    }
    state().console.append(bytes, size);
    state().consoleWrites.push_back(size);
    done = size;
    return true;
  }
  auto open = state().open.find(handle);
  if (open == state().open.end() || !open->second.writing) {
    return failWith(EBADF, false);
  }
  std::string& contents = *memfs::find(open->second.path);
  std::size_t count = size;
  int reason = 0;
  if (const auto fault = state().failTemporaryWriteAfter) {
    const std::size_t limit = fault->first;
    count = std::min(count, limit - std::min(limit, contents.size()));
    reason = fault->second;
  }
  contents.append(bytes, count);
  done = static_cast<std::uint16_t>(count);
  return count == size || failWith(reason, false);
}

bool closeFile(Handle handle) {
  auto open = state().open.find(handle);
  if (open == state().open.end()) {
    return failWith(EBADF, false);
  }
  const auto fault = state().failTemporaryClose;
  const bool fails = open->second.writing && fault;
  state().open.erase(open);
  return !fails || failWith(*fault, false);
}

bool isTerminal(Handle handle) {
  return handle == kStandardOutput && state().terminal;
}

int lastError() {
  return state().lastError;
}

const char* errorText(int error) {
  return error == 0 ? nullptr : std::strerror(error);
}

bool findFirst(const char* pattern, FindRecord& record) {
  const std::string directory = memfs::directoryOf(pattern);
  memfs::Search search{};
  if (!dosnames::compilePattern(pattern + directory.size(), search.pattern)) {
    return false;
  }
  search.number = static_cast<std::uint16_t>(state().searchDirectories.size());
  state().searchDirectories.push_back(directory);
  std::memcpy(record.reserved, &search, sizeof search);
  return memfs::searchOn(record);
}

bool findNext(FindRecord& record) {
  return memfs::searchOn(record);
}

void findClose(FindRecord&) {
  // An in-memory search holds nothing open.
}

}  // namespace os
