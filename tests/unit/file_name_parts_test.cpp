#include "filename/file_name_parts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "path_checks.h"

namespace {

using pathchecks::GuardedPath;
using pathchecks::SplitCase;

class SplitPathTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitPathTest, SplitsAndMergesBack) {
  pathchecks::expectSplitAndMergeBack(GetParam());
}

const std::string k76(76, 'd');
const std::string k64(64, 'd');

INSTANTIATE_TEST_SUITE_P(
    Paths, SplitPathTest,
    testing::Values(
        SplitCase{"", "", "", "", "", ""}, SplitCase{"   ", "", "", "", "", ""},
        SplitCase{" C:ARROW", "C:", "", "ARROW", "", "C:ARROW"},
        SplitCase{"\tARROW", "", "", "\tARROW", "", "\tARROW"},
        SplitCase{"ARROW  ", "", "", "ARROW  ", "", "ARROW  "},
        SplitCase{"C:\\PTR\\ARROW", "C:", "\\PTR\\", "ARROW", "", "C:\\PTR\\ARROW"},
        SplitCase{"sub/dir\\X.VEK", "", "sub/dir\\", "X", ".VEK", "sub/dir\\X.VEK"},
        SplitCase{"ARROWHEADS.TXT", "", "", "ARROWHEA", ".TXT", "ARROWHEA.TXT"},
        SplitCase{"ARROW.TEXT", "", "", "ARROW", ".TEX", "ARROW.TEX"},
        SplitCase{"FOO.BAR.BAZ", "", "", "FOO.BAR", ".BAZ", "FOO.BAR.BAZ"},
        SplitCase{"ARROW..", "", "", "ARROW.", ".", "ARROW.."},
        SplitCase{"ARROW.", "", "", "ARROW", ".", "ARROW."},
        SplitCase{"C:\\A.B\\FOO", "C:", "\\A.B\\", "FOO", "", "C:\\A.B\\FOO"},
        SplitCase{"C:\\PTR\\", "C:", "\\PTR\\", "", "", "C:\\PTR\\"},
        SplitCase{"C:", "C:", "", "", "", "C:"}, SplitCase{"AB:CD", "", "", "AB:CD", "", "AB:CD"},
        SplitCase{"C:\\PTR\\A?ROW.V*", "C:", "\\PTR\\", "A?ROW", ".V*", "C:\\PTR\\A?ROW.V*"},
        SplitCase{".", "", ".", "", "", ".\\"}, SplitCase{"..", "", "..", "", "", "..\\"},
        SplitCase{"a/..", "", "a/..", "", "", "a/..\\"},
        SplitCase{"...", "", "..", "", ".", "..\\."}, SplitCase{"..X", "", ".", "", ".X", ".\\.X"},
        SplitCase{"...X", "", "..", "", ".X", "..\\.X"},
        SplitCase{"\xe4\xf6.\xfc", "", "", "\xe4\xf6", ".\xfc", "\xe4\xf6.\xfc"},
        // Only 80 characters are examined: the extension is never seen.
        SplitCase{"/" + k76 + "/ARROW.TXT", "", ("/" + k76).substr(0, 65), "AR", "",
                  ("/" + k76).substr(0, 65) + "\\AR"},
        // The directory loses its final separator to the 65-character limit.
        SplitCase{"C:/" + k64 + "/ABCDEFGH", "C:", "/" + k64, "ABCDEFGH", "",
                  "C:/" + k64 + "\\ABCDEFGH"}));

// What lies past the 80 examined characters is ignored, never refused.
TEST(SplitPath, LongPathsStandForTheirExaminedPart) {
  EXPECT_TRUE(isNameablePath(("/" + k76 + "/ARROW.TXT").c_str()));
  EXPECT_TRUE(isNameablePath(std::string(10000, 'A').c_str()));
}

FileNameParts longestParts() {
  FileNameParts parts;
  splitPath(("C:/" + k64 + "/ABCDEFGH").c_str(), parts);
  return parts;
}

TEST(MergePath, LongestJoinFitsThePathStorage) {
  FileNameParts parts = longestParts();
  replaceExtension(parts, ".VEK");
  GuardedPath g;
  mergePath(parts, g.path);
  EXPECT_EQ(std::string(g.path), "C:/" + k64 + "\\ABCDEFGH.VEK");
  EXPECT_EQ(std::strlen(g.path), 80u);
  pathchecks::expectGuardIntact(g);
}

TEST(MergePath, NeverWritesPastTheStorageEvenForHandMadeParts) {
  FileNameParts parts = longestParts();
  std::strcpy(parts.ext, "ABCD");  // no dot: one gets added, one character too many
  GuardedPath g;
  mergePath(parts, g.path);
  EXPECT_EQ(std::strlen(g.path), kPathStorage - 1);
  pathchecks::expectGuardIntact(g);
}

TEST(MergePath, UsesOnlyTheDriveLetterAndAddsTheDot) {
  FileNameParts parts{"Q:", "", "X", "C"};
  parts.drive[1] = '?';
  PathBuffer path;
  mergePath(parts, path);
  EXPECT_STREQ(path, "Q:X.C");
}

struct FoundCase {
  std::string argument;
  std::string found;
  std::string expected;
};

void PrintTo(const FoundCase& c, std::ostream* os) {
  *os << c.argument << " + " << c.found;
}

class MergeFoundPathTest : public testing::TestWithParam<FoundCase> {};

TEST_P(MergeFoundPathTest, JoinsDriveDirAndFoundName) {
  FileNameParts parts;
  splitPath(GetParam().argument.c_str(), parts);
  GuardedPath g;
  mergeFoundPath(parts, GetParam().found.c_str(), g.path);
  EXPECT_EQ(std::string(g.path), GetParam().expected);
  pathchecks::expectGuardIntact(g);
}

INSTANTIATE_TEST_SUITE_P(
    Matches, MergeFoundPathTest,
    testing::Values(FoundCase{"*", "ARROW.VEK", "ARROW.VEK"},
                    FoundCase{"C:\\PTR\\*.*", "ARROW.VEK", "C:\\PTR\\ARROW.VEK"},
                    FoundCase{"sub/A*", "ARROW.VEK", "sub/ARROW.VEK"},
                    // A dir cut before its separator gets one, as the pattern did.
                    FoundCase{"C:/" + k64 + "/ABCDEFGH", "ABCDEFGH.VEK",
                              "C:/" + k64 + "\\ABCDEFGH.VEK"},
                    FoundCase{"X", "ABCDEFGH.VEKTOOLONG", "ABCDEFGH.VEK"}));

}  // namespace
