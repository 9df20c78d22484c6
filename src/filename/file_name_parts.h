// A path as the four components of an MS-DOS file name, and the operations
// that split a path into them and join them again. Both work on the text alone.
#ifndef VEK2C_FILENAME_FILE_NAME_PARTS_H
#define VEK2C_FILENAME_FILE_NAME_PARTS_H

#include <cstddef>

#include "platform_config.h"

constexpr std::size_t kDriveLimit = 2;
constexpr std::size_t kDirLimit = platform::kDirLimit;
constexpr std::size_t kNameLimit = 8;
constexpr std::size_t kExtLimit = 4;  // the dot and three characters

// The longest text splitPath examines.
constexpr std::size_t kExaminedLimit = platform::kExaminedLimit;

// The longest name Find First / Find Next report: 8 + dot + 3.
constexpr std::size_t kFoundNameLimit = 12;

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
// blanks skipped, at most 80 characters examined, each component cut to its
// limit without notice.
void splitPath(const char* path, FileNameParts& parts);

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
