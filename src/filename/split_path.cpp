#include "filename/file_name_parts.h"

#include "filename/dot_component.h"

namespace {

// Copies text[begin, end) into a component, cut to its limit.
template <std::size_t Storage>
void setComponent(char (&component)[Storage], const char* text, std::size_t begin,
                  std::size_t end) {
  std::size_t length = 0;
  for (std::size_t i = begin; i < end && length < Storage - 1; ++i) {
    component[length++] = text[i];
  }
  component[length] = '\0';
}

}  // namespace

bool isPathSeparator(char c) {
  return c == '\\' || c == '/';
}

void replaceExtension(FileNameParts& parts, const char* ext) {
  std::size_t length = 0;
  while (length < kExtLimit && ext[length] != '\0') {
    ++length;
  }
  setComponent(parts.ext, ext, 0, length);
}

void splitPath(const char* path, FileNameParts& parts) {
  while (*path == ' ') {
    ++path;
  }
  std::size_t length = 0;
  while (length < kExaminedLimit && path[length] != '\0') {
    ++length;
  }

  std::size_t start = 0;
  if (length >= 2 && path[1] == ':') {
    start = 2;
  }
  setComponent(parts.drive, path, 0, start);

  std::size_t finalBegin = start;
  for (std::size_t i = start; i < length; ++i) {
    if (isPathSeparator(path[i])) {
      finalBegin = i + 1;
    }
  }

  std::size_t dirEnd = finalBegin;
  std::size_t nameBegin = finalBegin;
  std::size_t nameEnd = length;
  std::size_t extBegin = length;
  if (isDotComponent(path + finalBegin, length - finalBegin)) {
    dirEnd = length;
    nameBegin = length;
  } else {
    for (std::size_t i = finalBegin; i < length; ++i) {
      if (path[i] == '.') {
        extBegin = i;
      }
    }
    nameEnd = extBegin;
    if (isDotComponent(path + finalBegin, extBegin - finalBegin)) {
      dirEnd = extBegin;
      nameBegin = extBegin;
    }
  }

  setComponent(parts.dir, path, start, dirEnd);
  setComponent(parts.name, path, nameBegin, nameEnd);
  setComponent(parts.ext, path, extBegin, length);
}
