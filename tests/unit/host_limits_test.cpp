// The path rules on the POSIX build's limits: the whole argument is examined
// up to the host's longest path, and the directory is never cut.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cli/vek2c_main.h"
#include "filename/file_name_parts.h"
#include "memory_os.h"
#include "number_text.h"
#include "path_checks.h"
#include "row_label.h"

namespace {

const std::string k64(64, 'd');
const std::string k198(198, 'd');
const std::string k3998(3998, 'd');

// A relative directory of `length` characters: folders of 99 and separators.
std::string deepDirectory(std::size_t length) {
  std::string dir;
  while (dir.size() < length) {
    dir += std::string(99, 'f').substr(0, length - dir.size() - 1) + '/';
  }
  return dir;
}

using pathchecks::SplitCase;

class HostSplitPathTest : public testing::TestWithParam<SplitCase> {};

// Splits and merges back, keeping the whole directory.
TEST_P(HostSplitPathTest, Splits) {
  ASSERT_TRUE(isNameablePath(GetParam().path.c_str()));
  pathchecks::expectSplitAndMergeBack(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Paths, HostSplitPathTest,
    testing::Values(SplitCase{"LongDirectory", "/" + k198 + "/ARROW.TXT", "", "/" + k198 + "/",
                              "ARROW", ".TXT", "/" + k198 + "/ARROW.TXT"},
                    SplitCase{"LongestDirectory", "/" + k3998 + "/ARROW", "", "/" + k3998 + "/",
                              "ARROW", "", "/" + k3998 + "/ARROW"},
                    // Past 65 characters the directory keeps its separator; no backslash is added.
                    SplitCase{"NoCutAt65", "C:/" + k64 + "/ABCDEFGH", "C:", "/" + k64 + "/",
                              "ABCDEFGH", "", "C:/" + k64 + "/ABCDEFGH"},
                    // Name and extension keep their DOS limits.
                    SplitCase{"NameAndExtensionCut", "/" + k198 + "/ARROWHEADS.TEXT", "",
                              "/" + k198 + "/", "ARROWHEA", ".TEX", "/" + k198 + "/ARROWHEA.TEX"},
                    // The longest argument the host takes.
                    SplitCase{"LongestArgument", deepDirectory(4083) + "ABCDEFGH.VEK", "",
                              deepDirectory(4083), "ABCDEFGH", ".VEK",
                              deepDirectory(4083) + "ABCDEFGH.VEK"},
                    SplitCase{"LongestAfterBlanks", "  " + deepDirectory(4090) + "ARROW", "",
                              deepDirectory(4090), "ARROW", "", deepDirectory(4090) + "ARROW"}),
    RowLabel());

TEST(HostLimits, PathsLongerThanTheHostTakesNameNothing) {
  EXPECT_FALSE(isNameablePath((deepDirectory(4084) + "ABCDEFGH.VEK").c_str()));
  EXPECT_FALSE(isNameablePath(std::string(10000, 'A').c_str()));
}

// The storage follows from the limits: a join of every component at its
// longest, with the backslash after the directory, fits uncut.
TEST(HostLimits, LongestJoinFitsThePathStorage) {
  FileNameParts parts;
  std::memset(&parts, 'x', sizeof parts);
  parts.drive[2] = parts.dir[kDirLimit] = parts.name[kNameLimit] = '\0';
  std::strcpy(parts.ext, ".VEK");
  pathchecks::GuardedPath g;
  mergePath(parts, g.path);
  EXPECT_EQ(std::strlen(g.path), kPathStorage - 1);
  EXPECT_EQ(std::string(g.path).substr(kPathStorage - 15), "x\\xxxxxxxx.VEK");
  pathchecks::expectGuardIntact(g);
}

TEST(HostLimits, FoundNamesJoinTheWholeDirectory) {
  FileNameParts parts;
  splitPath(("/" + k3998 + "/*").c_str(), parts);
  PathBuffer path;
  mergeFoundPath(parts, "ARROW.VEK", path);
  EXPECT_EQ(std::string(path), "/" + k3998 + "/ARROW.VEK");
}

// An argument past the host's limit must not fall back on what its first
// characters name.
TEST(HostLimits, TooLongArgumentCannotBeAccessed) {
  memfs::reset();
  memfs::addFile("AAAAAAAA.VEK", numbers(1, 34, "\n"));
  const std::string argument(4096, 'A');
  std::vector<const char*> argv{"VEK2C", argument.c_str()};
  EXPECT_EQ(vek2cMain(2, argv.data()), 1);
  EXPECT_EQ(memfs::console(), "\n\nCannot access AAAAAAAA.VEK\n\n\a");  // a POSIX console
  EXPECT_EQ(memfs::paths(), std::vector<std::string>{"AAAAAAAA.VEK"});

  memfs::reset();
  memfs::addFile("AAAAAAAA.VEK", numbers(1, 34, "\n"));
  const std::string longest(4095, 'A');
  argv[1] = longest.c_str();
  EXPECT_EQ(vek2cMain(2, argv.data()), 0);
}

}  // namespace
