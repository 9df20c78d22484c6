#include "main/posix/vek2c_hints.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "filename/file_name_parts.h"
#include "filename/short_name.h"
#include "freestanding/ascii.h"
#include "platform/posix/host_path.h"

namespace {

constexpr char kExtension[] = ".vek";
constexpr std::size_t kExtensionLength = sizeof kExtension - 1;

// The names listed of the files a search skipped; more are counted only.
constexpr int kListedNames = 5;

using EntryName = char[platform::kHostNameLimit + 1];

bool hasWildcard(const char* text) {
  return std::strpbrk(text, "*?") != nullptr;
}

// Where the final component of `argument` begins: after its last separator.
std::size_t finalComponentStart(const char* argument) {
  std::size_t start = 0;
  for (std::size_t i = 0; argument[i] != '\0'; ++i) {
    if (isPathSeparator(argument[i])) {
      start = i + 1;
    }
  }
  return start;
}

// Opens the directory part of `argument` (its text before the final
// component) as the program's paths find it.
DIR* openDirectoryOf(const char* argument) {
  hostpath::HostPath typed;
  const std::size_t length = finalComponentStart(argument);
  if (length + 2 > sizeof typed) {
    return nullptr;
  }
  std::memcpy(typed, argument, length);
  std::memcpy(typed + length, ".", 2);
  hostpath::HostPath host;
  return hostpath::resolve(typed, host) ? opendir(host) : nullptr;
}

bool isRegularEntry(DIR* directory, const dirent& entry) {
  struct stat info;
  return fstatat(dirfd(directory), entry.d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
}

// Whether `name` is a cursor file's that is not hidden, as a dot hides it.
bool isVisibleCursorName(const char* name) {
  const std::size_t length = std::strlen(name);
  return name[0] != '.' && length > kExtensionLength &&
         equalIgnoringAsciiCase(name + length - kExtensionLength, kExtension);
}

// A name as a terminal may show it: control characters become '?'.
void copyShowable(const char* name, EntryName& shown) {
  std::size_t i = 0;
  for (; name[i] != '\0' && i + 1 < sizeof shown; ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    shown[i] = c < ' ' || c == 0x7f ? '?' : name[i];
  }
  shown[i] = '\0';
}

// A valid 8.3 name for the file `name`, as vek2c cuts a name to eight
// characters, in upper case, with '_' for the characters no DOS name holds.
void suggestShortName(const char* name, EntryName& suggestion) {
  FileNameParts parts;
  splitPath(name, parts);
  std::size_t length = 0;
  for (const char* c = parts.name; *c != '\0'; ++c) {
    const char one[2] = {upperAscii(*c), '\0'};
    suggestion[length++] = isValidShortName(one) ? one[0] : '_';
  }
  std::memcpy(suggestion + length, ".VEK", 5);
}

void printDirectoryHint(const char* argument) {
  // The suggested pattern joins the argument without its final separators.
  std::size_t length = std::strlen(argument);
  while (length > 1 && isPathSeparator(argument[length - 1])) {
    --length;
  }
  std::fprintf(stderr,
               "vek2c: %s is a directory; to convert the cursor files in it: vek2c '%.*s/*'\n",
               argument, static_cast<int>(length), argument);
}

// Whether the directory entry `name` is the file that `component` names, with
// or without the extension, in any case.
bool namesFile(const char* name, const char* component) {
  std::size_t i = 0;
  for (; component[i] != '\0'; ++i) {
    if (upperAscii(name[i]) != upperAscii(component[i])) {
      return false;
    }
  }
  return name[i] == '\0' || equalIgnoringAsciiCase(name + i, kExtension);
}

// After a run that matched nothing for an argument without wildcards: the
// directory it names, or the file it names whose name is no 8.3 name.
void printMissingFileHint(const char* argument) {
  hostpath::HostPath host;
  struct stat info;
  if (hostpath::resolve(argument, host) && stat(host, &info) == 0 && S_ISDIR(info.st_mode)) {
    printDirectoryHint(argument);
    return;
  }
  const char* component = argument + finalComponentStart(argument);
  DIR* directory = openDirectoryOf(argument);
  if (directory == nullptr) {
    return;
  }
  while (const dirent* entry = readdir(directory)) {
    if (namesFile(entry->d_name, component) && !isValidShortName(entry->d_name) &&
        isRegularEntry(directory, *entry)) {
      EntryName shown;
      EntryName suggestion;
      copyShowable(entry->d_name, shown);
      suggestShortName(entry->d_name, suggestion);
      std::fprintf(stderr,
                   "vek2c: %s is not a DOS 8.3 name (at most 8 characters, a dot, at most 3); "
                   "rename it, e.g. to %s\n",
                   shown, suggestion);
      break;
    }
  }
  closedir(directory);
}

// After a search for all cursor files of a directory: those it skipped
// because their names are no 8.3 names, counted, the first few named in the
// directory's order.
void printSkippedFilesHint(const char* argument) {
  DIR* directory = openDirectoryOf(argument);
  if (directory == nullptr) {
    return;
  }
  EntryName listed[kListedNames];
  int count = 0;
  while (const dirent* entry = readdir(directory)) {
    if (isVisibleCursorName(entry->d_name) && !isValidShortName(entry->d_name) &&
        isRegularEntry(directory, *entry)) {
      if (count < kListedNames) {
        copyShowable(entry->d_name, listed[count]);
      }
      ++count;
    }
  }
  closedir(directory);
  if (count == 0) {
    return;
  }
  if (count == 1) {
    std::fprintf(stderr, "vek2c: 1 file was skipped because its name is not a DOS 8.3 name: %s\n",
                 listed[0]);
    return;
  }
  std::fprintf(stderr,
               "vek2c: %d files were skipped because their names are not DOS 8.3 names: ", count);
  for (int i = 0; i < count && i < kListedNames; ++i) {
    std::fprintf(stderr, "%s%s", i == 0 ? "" : ", ", listed[i]);
  }
  std::fputs(count > kListedNames ? ", ...\n" : "\n", stderr);
}

// Whether the argument's name part stands for every name: *, *.*, dir/*.
bool namesEveryFile(const char* argument) {
  FileNameParts parts;
  splitPath(argument, parts);
  return std::strcmp(parts.name, "*") == 0;
}

}  // namespace

void printVek2cHints(int argc, const char* const argv[], int status) {
  if (argc > 2) {
    std::fprintf(stderr,
                 "vek2c: the shell expanded a wildcard into %d names; quote it: vek2c '*.VEK'\n",
                 argc - 1);
    return;
  }
  if (argc != 2) {
    return;
  }
  const char* argument = argv[1];
  if (!hasWildcard(argument)) {
    if (status != 0) {
      printMissingFileHint(argument);
    }
  } else if (namesEveryFile(argument)) {
    printSkippedFilesHint(argument);
  }
}
