// The MS-DOS directory search for hosts whose own file systems know none: how
// a search pattern matches 8.3 names (which names are valid 8.3 names is the
// core's rule, filename/short_name.h).
#ifndef VEK2C_FILENAME_DOS_NAMES_H
#define VEK2C_FILENAME_DOS_NAMES_H

#include "filename/short_name.h"

#include "freestanding/copy_bytes.h"
#include "os/os.h"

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

// The state of a search that a host emulates, kept in the DOS find record's
// reserved bytes between calls: the host's own search, then the pattern.
template <typename HostSearch>
struct EmulatedSearch {
  HostSearch search;
  ShortPattern pattern;

  static EmulatedSearch load(const os::FindRecord& record) {
    EmulatedSearch state;
    copyBytes(&state.search, record.reserved, sizeof state.search);
    copyBytes(&state.pattern, record.reserved + sizeof state.search, sizeof state.pattern);
    return state;
  }

  void store(os::FindRecord& record) const {
    copyBytes(record.reserved, &search, sizeof search);
    copyBytes(record.reserved + sizeof search, &pattern, sizeof pattern);
  }

  static_assert(sizeof(HostSearch) + sizeof(ShortPattern) <= sizeof(os::FindRecord::reserved),
                "the search state must fit the DOS reserved area");
};

// '?' matches any character or a padding blank; letters match either case.
// Only valid short names match.
bool matchesPattern(const ShortPattern& pattern, const char* name);

}  // namespace dosnames

#endif  // VEK2C_FILENAME_DOS_NAMES_H
