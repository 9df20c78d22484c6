// The text of a path as it is given: copied whole into a PathBuffer, and its
// final component and extension found without splitting it.
#ifndef VEK2C_FILENAME_PATH_TEXT_H
#define VEK2C_FILENAME_PATH_TEXT_H

#include "filename/file_name_parts.h"

// Copies `path` into `copy`, zero-terminated. Returns false when it does not
// fit; `copy` then holds as much of it as fits.
bool copyPath(const char* path, PathBuffer& copy);

// The final component of a path: after its last separator or drive colon.
const char* finalComponent(const char* path);

// The extension of a path's final component, from its last dot; its end when
// it has none.
const char* extensionOf(const char* path);

// Copies `path` into `copy` with `extension` (".EXT") in place of the
// extension of its final component, or after it when it has none. Returns
// false when that does not fit.
bool copyWithExtension(const char* path, const char* extension, PathBuffer& copy);

#endif  // VEK2C_FILENAME_PATH_TEXT_H
