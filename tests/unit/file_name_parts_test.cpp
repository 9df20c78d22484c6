#include "filename/file_name_parts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "path_checks.h"
#include "row_label.h"

namespace {

using pathchecks::GuardedPath;
using pathchecks::SplitCase;

class SplitPathTest : public testing::TestWithParam<SplitCase> {};

// Splits a path into its parts and merges them back.
TEST_P(SplitPathTest, SplitsAndMerges) {
  pathchecks::expectSplitAndMergeBack(GetParam());
}

const std::string k76(76, 'd');
const std::string k64(64, 'd');

INSTANTIATE_TEST_SUITE_P(
    Paths, SplitPathTest,
    testing::Values(
        SplitCase{"Empty", "", "", "", "", "", ""},
        SplitCase{"BlanksOnly", "   ", "", "", "", "", ""},
        SplitCase{"LeadingBlanksSkipped", " C:ARROW", "C:", "", "ARROW", "", "C:ARROW"},
        SplitCase{"TabIsPartOfTheName", "\tARROW", "", "", "\tARROW", "", "\tARROW"},
        SplitCase{"TrailingBlanksKept", "ARROW  ", "", "", "ARROW  ", "", "ARROW  "},
        SplitCase{"DriveDirAndName", "C:\\PTR\\ARROW", "C:", "\\PTR\\", "ARROW", "",
                  "C:\\PTR\\ARROW"},
        SplitCase{"MixedSeparators", "sub/dir\\X.VEK", "", "sub/dir\\", "X", ".VEK",
                  "sub/dir\\X.VEK"},
        SplitCase{"NameCutToEight", "ARROWHEADS.TXT", "", "", "ARROWHEA", ".TXT", "ARROWHEA.TXT"},
        SplitCase{"ExtensionCutToThree", "ARROW.TEXT", "", "", "ARROW", ".TEX", "ARROW.TEX"},
        SplitCase{"LastDotStartsExtension", "FOO.BAR.BAZ", "", "", "FOO.BAR", ".BAZ",
                  "FOO.BAR.BAZ"},
        SplitCase{"TwoFinalDots", "ARROW..", "", "", "ARROW.", ".", "ARROW.."},
        SplitCase{"FinalDot", "ARROW.", "", "", "ARROW", ".", "ARROW."},
        SplitCase{"DotInDirectory", "C:\\A.B\\FOO", "C:", "\\A.B\\", "FOO", "", "C:\\A.B\\FOO"},
        SplitCase{"DirectoryOnly", "C:\\PTR\\", "C:", "\\PTR\\", "", "", "C:\\PTR\\"},
        SplitCase{"DriveOnly", "C:", "C:", "", "", "", "C:"},
        SplitCase{"ColonAfterTwoLetters", "AB:CD", "", "", "AB:CD", "", "AB:CD"},
        SplitCase{"Wildcards", "C:\\PTR\\A?ROW.V*", "C:", "\\PTR\\", "A?ROW", ".V*",
                  "C:\\PTR\\A?ROW.V*"},
        SplitCase{"CurrentDirectory", ".", "", ".", "", "", ".\\"},
        SplitCase{"ParentDirectory", "..", "", "..", "", "", "..\\"},
        SplitCase{"ParentInPath", "a/..", "", "a/..", "", "", "a/..\\"},
        SplitCase{"ThreeDots", "...", "", "..", "", ".", "..\\."},
        SplitCase{"DotDotName", "..X", "", ".", "", ".X", ".\\.X"},
        SplitCase{"ThreeDotsName", "...X", "", "..", "", ".X", "..\\.X"},
        SplitCase{"HighBytes", "\xe4\xf6.\xfc", "", "", "\xe4\xf6", ".\xfc", "\xe4\xf6.\xfc"},
        // Only 80 characters are examined: the extension is never seen.
        SplitCase{"OnlyEightyExamined", "/" + k76 + "/ARROW.TXT", "", ("/" + k76).substr(0, 65),
                  "AR", "", ("/" + k76).substr(0, 65) + "\\AR"},
        // The directory loses its final separator to the 65-character limit.
        SplitCase{"DirectoryAtItsLimit", "C:/" + k64 + "/ABCDEFGH", "C:", "/" + k64, "ABCDEFGH", "",
                  "C:/" + k64 + "\\ABCDEFGH"}),
    RowLabel());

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
  const char* label;
  std::string argument;
  std::string found;
  std::string expected;
};

void PrintTo(const FoundCase& c, std::ostream* os) {
  *os << c.argument << " + " << c.found;
}

class MergeFoundPathTest : public testing::TestWithParam<FoundCase> {};

// Joins the drive and directory of the argument with the found name.
TEST_P(MergeFoundPathTest, Joins) {
  FileNameParts parts;
  splitPath(GetParam().argument.c_str(), parts);
  GuardedPath g;
  mergeFoundPath(parts, GetParam().found.c_str(), g.path);
  EXPECT_EQ(std::string(g.path), GetParam().expected);
  pathchecks::expectGuardIntact(g);
}

INSTANTIATE_TEST_SUITE_P(
    Matches, MergeFoundPathTest,
    testing::Values(FoundCase{"Star", "*", "ARROW.VEK", "ARROW.VEK"},
                    FoundCase{"DriveAndDirectory", "C:\\PTR\\*.*", "ARROW.VEK",
                              "C:\\PTR\\ARROW.VEK"},
                    FoundCase{"RelativeDirectory", "sub/A*", "ARROW.VEK", "sub/ARROW.VEK"},
                    // A dir cut before its separator gets one, as the pattern did.
                    FoundCase{"CutDirectoryGetsSeparator", "C:/" + k64 + "/ABCDEFGH",
                              "ABCDEFGH.VEK", "C:/" + k64 + "\\ABCDEFGH.VEK"},
                    FoundCase{"LongFoundNameCut", "X", "ABCDEFGH.VEKTOOLONG", "ABCDEFGH.VEK"}),
    RowLabel());

}  // namespace
