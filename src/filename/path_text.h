// The text of a path as it is given, copied whole into a PathBuffer.
#ifndef VEK2C_FILENAME_PATH_TEXT_H
#define VEK2C_FILENAME_PATH_TEXT_H

#include "filename/file_name_parts.h"

// Copies `path` into `copy`, zero-terminated. Returns false when it does not
// fit; `copy` then holds as much of it as fits.
bool copyPath(const char* path, PathBuffer& copy);

#endif  // VEK2C_FILENAME_PATH_TEXT_H
