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
