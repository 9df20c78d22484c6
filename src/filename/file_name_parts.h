// A path as the four components of an MS-DOS file name, and the operations
// that split a path into them and join them again. Both work on the text alone.
#ifndef VEK2C_FILENAME_FILE_NAME_PARTS_H
#define VEK2C_FILENAME_FILE_NAME_PARTS_H

#include <cstddef>

#include "filename/short_name.h"
#include "platform_config.h"

constexpr std::size_t kDriveLimit = 2;
constexpr std::size_t kDirLimit = platform::kDirLimit;
constexpr std::size_t kNameLimit = kShortNameWidth;
constexpr std::size_t kExtLimit = 1 + kShortExtWidth;  // the dot and the extension

// The longest text splitPath examines, and whether a longer path stands for
// its examined part (as on DOS) or names no file at all.
constexpr std::size_t kExaminedLimit = platform::kExaminedLimit;
constexpr bool kLongPathsAreCut = platform::kLongPathsAreCut;

// The longest name Find First / Find Next report: name, dot, extension.
constexpr std::size_t kFoundNameLimit = kNameLimit + kExtLimit;

// Storage for a joined path: drive, dir, the backslash added after a dir that
// was cut before its separator, then the longest name with its extension.
constexpr std::size_t kPathStorage = kDriveLimit + kDirLimit + 1 + kNameLimit + kExtLimit + 1;

using PathBuffer = char[kPathStorage];

struct FileNameParts {
  char drive[kDriveLimit + 1];
  char dir[kDirLimit + 1];
  char name[kNameLimit + 1];
  char ext[kExtLimit + 1];
};

bool isPathSeparator(char c);

// Fills all four components from `path` (any length, zero-terminated): leading
// blanks skipped, at most kExaminedLimit characters examined, each component
// cut to its limit without notice.
void splitPath(const char* path, FileNameParts& parts);

// Whether `path` can name a file: not when it is longer than splitPath
// examines and such paths are not cut. Inline, so that a platform that cuts
// them holds no code for it.
inline bool isNameablePath(const char* path) {
  if (kLongPathsAreCut) {
    return true;
  }
  while (*path == ' ') {
    ++path;
  }
  for (std::size_t i = 0; i <= kExaminedLimit; ++i) {
    if (path[i] == '\0') {
      return true;
    }
  }
  return false;
}

// Replaces the extension with `ext` (cut to its limit).
void replaceExtension(FileNameParts& parts, const char* ext);

// Joins the components: the drive letter and its colon, the dir with a
// backslash added when it lacks a final separator, the name, and the extension
// with a dot in front unless it has one.
void mergePath(const FileNameParts& parts, PathBuffer& path);

// Joins the drive and dir of `parts` the same way with a name that a directory
// search returned (cut to 12 characters): the full path of a match.
void mergeFoundPath(const FileNameParts& parts, const char* foundName, PathBuffer& path);

#endif  // VEK2C_FILENAME_FILE_NAME_PARTS_H
