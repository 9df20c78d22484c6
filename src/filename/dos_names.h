// The MS-DOS directory search for hosts whose own file systems know none: how
// a search pattern matches 8.3 names (which names are valid 8.3 names is the
// core's rule, filename/short_name.h).
#ifndef VEK2C_FILENAME_DOS_NAMES_H
#define VEK2C_FILENAME_DOS_NAMES_H

#include "filename/short_name.h"

namespace dosnames {

// A pattern's name and extension as the fields of an 8.3 name, blank padded,
// with '*' expanded to '?' up to the end of its field.
struct ShortPattern {
  char name[kShortNameWidth];
  char ext[kShortExtWidth];
};

// Compiles the final component of a search pattern. Returns false when it
// holds more than one dot, which no 8.3 name can match.
bool compilePattern(const char* component, ShortPattern& pattern);

// '?' matches any character or a padding blank; letters match either case.
// Only valid short names match.
bool matchesPattern(const ShortPattern& pattern, const char* name);

}  // namespace dosnames

#endif  // VEK2C_FILENAME_DOS_NAMES_H
