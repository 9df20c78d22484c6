#include "filename/path_text.h"

bool copyPath(const char* path, PathBuffer& copy) {
  std::size_t length = 0;
  for (; path[length] != '\0'; ++length) {
    if (length == kPathStorage - 1) {
      copy[length] = '\0';
      return false;
    }
    copy[length] = path[length];
  }
  copy[length] = '\0';
  return true;
}

const char* finalComponent(const char* path) {
  const char* name = path;
  for (const char* p = path; *p != '\0'; ++p) {
    if (isPathSeparator(*p) || *p == ':') {
      name = p + 1;
    }
  }
  return name;
}

const char* extensionOf(const char* path) {
  const char* extension = nullptr;
  const char* p = finalComponent(path);
  for (; *p != '\0'; ++p) {
    if (*p == '.') {
      extension = p;
    }
  }
  return extension != nullptr ? extension : p;
}

bool copyWithExtension(const char* path, const char* extension, PathBuffer& copy) {
  if (!copyPath(path, copy)) {
    return false;
  }
  char* end = copy + (extensionOf(copy) - copy);
  for (; *extension != '\0'; ++extension, ++end) {
    if (end == copy + kPathStorage - 1) {
      return false;
    }
    *end = *extension;
  }
  *end = '\0';
  return true;
}
