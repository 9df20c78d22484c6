// Checks of splitPath and mergePath that the path tables on every platform's
// limits share.
#ifndef VEK2C_TESTS_SUPPORT_PATH_CHECKS_H
#define VEK2C_TESTS_SUPPORT_PATH_CHECKS_H

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "filename/file_name_parts.h"

namespace pathchecks {

struct SplitCase {
  const char* label;
  std::string path;
  std::string drive, dir, name, ext;
  std::string merged;  // mergePath of the split
};

inline void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << '"' << c.path.substr(0, 100) << '"';
  if (c.path.size() > 100) {
    *os << " (" << c.path.size() << " characters)";
  }
}

inline void expectSplitAndMergeBack(const SplitCase& c) {
  FileNameParts parts;
  std::memset(&parts, '#', sizeof parts);  // every field must be overwritten
  splitPath(c.path.c_str(), parts);
  EXPECT_EQ(parts.drive, c.drive);
  EXPECT_EQ(parts.dir, c.dir);
  EXPECT_EQ(parts.name, c.name);
  EXPECT_EQ(parts.ext, c.ext);

  PathBuffer merged;
  mergePath(parts, merged);
  EXPECT_EQ(merged, c.merged);
}

// A path buffer with guard bytes behind it.
struct GuardedPath {
  GuardedPath() {
    std::memset(path, '!', sizeof path);
    std::memset(guard, '!', sizeof guard);
  }
  PathBuffer path;
  char guard[16];
};

inline void expectGuardIntact(const GuardedPath& g) {
  for (char c : g.guard) {
    ASSERT_EQ(c, '!');
  }
}

}  // namespace pathchecks

#endif  // VEK2C_TESTS_SUPPORT_PATH_CHECKS_H
