#include "filename/dos_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "filename/short_name.h"
#include "row_label.h"

namespace {

struct MatchCase {
  const char* label;
  std::string pattern;
  std::string name;
  bool matches;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
  *os << c.pattern << " ~ " << c.name;
}

class DosPatternTest : public testing::TestWithParam<MatchCase> {};

// Matches under the DOS rules.
TEST_P(DosPatternTest, Matches) {
  dosnames::ShortPattern pattern;
  ASSERT_TRUE(dosnames::compilePattern(GetParam().pattern.c_str(), pattern));
  EXPECT_EQ(dosnames::matchesPattern(pattern, GetParam().name.c_str()), GetParam().matches)
      << GetParam().pattern << " against " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, DosPatternTest,
    testing::Values(MatchCase{"SameName", "ARROW.VEK", "ARROW.VEK", true},
                    MatchCase{"AsciiCaseIgnored", "arrow.VEK", "Arrow.vek", true},
                    MatchCase{"LongerNameFails", "ARROW.VEK", "ARROWS.VEK", false},
                    MatchCase{"ShorterExtensionFails", "ARROW.VEK", "ARROW.VE", false},
                    MatchCase{"StarMatchesOne", "*.VEK", "A.VEK", true},
                    MatchCase{"StarMatchesEight", "*.VEK", "ABCDEFGH.VEK", true},
                    MatchCase{"StarKeepsTheExtension", "*.VEK", "ARROW.C", false},
                    MatchCase{"StarNeedsTheExtension", "*.VEK", "ARROW", false},
                    MatchCase{"StarIgnoresTheRest", "A*W.VEK", "ARROW.VEK", true},
                    MatchCase{"StarIgnoresAnyRest", "A*W.VEK", "AXXXX.VEK", true},
                    MatchCase{"QuestionMarkMatchesOne", "A?ROW.VEK", "ARROW.VEK", true},
                    MatchCase{"QuestionMarkNeedsOne", "A?ROW.VEK", "AROW.VEK", false},
                    MatchCase{"QuestionMarkMatchesPadding", "ARROW?.VEK", "ARROW.VEK", true},
                    MatchCase{"EightQuestionMarks", "????????.VEK", "A.VEK", true},
                    MatchCase{"StarInTheExtension", "ARROW.V*", "ARROW.VEK", true},
                    MatchCase{"EmptyNameMatchesNothing", ".VEK", "X.VEK", false},
                    MatchCase{"HighByteMatchesItself", "\xe4*.VEK", "\xe4X.VEK", true},
                    MatchCase{"HighBytesNeverFold", "\xc4*.VEK", "\xe4X.VEK", false},
                    MatchCase{"NinePunctuationMarks", "*.VEK", "-$!#%&'().VEK", false},  // not 8.3
                    MatchCase{"PunctuationFirstHalf", "*.VEK", "-$!#%&'(.VEK", true},
                    MatchCase{"PunctuationSecondHalf", "*.VEK", ")@^_`{}~.VEK", true}),
    RowLabel());

TEST(DosPattern, MoreThanOneDotMatchesNothing) {
  dosnames::ShortPattern pattern;
  EXPECT_FALSE(dosnames::compilePattern("FOO.BAR.VEK", pattern));
}

struct NameCase {
  const char* label;
  std::string name;
  bool valid;
};

void PrintTo(const NameCase& c, std::ostream* os) {
  *os << '"' << c.name << '"';
}

class ShortNameTest : public testing::TestWithParam<NameCase> {};

// Accepts only valid 8.3 names.
TEST_P(ShortNameTest, Accepts) {
  EXPECT_EQ(isValidShortName(GetParam().name.c_str()), GetParam().valid) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, ShortNameTest,
    testing::Values(
        NameCase{"OneLetter", "A", true}, NameCase{"EightDotThree", "ABCDEFGH.VEK", true},
        NameCase{"LowerCase", "a.b", true}, NameCase{"NineLetterName", "ABCDEFGHI.VEK", false},
        NameCase{"FourLetterExtension", "A.VEKS", false}, NameCase{"EmptyExtension", "A.", false},
        NameCase{"EmptyName", ".VEK", false}, NameCase{"Empty", "", false},
        NameCase{"Dot", ".", false}, NameCase{"TwoDots", "..", false},
        NameCase{"SecondDot", "A.B.C", false}, NameCase{"Blank", "A B.VEK", false},
        NameCase{"Plus", "A+B.VEK", false}, NameCase{"Comma", "A,B.VEK", false},
        NameCase{"Semicolon", "A;B.VEK", false}, NameCase{"EqualsSign", "A=B.VEK", false},
        NameCase{"Brackets", "A[B].VEK", false}, NameCase{"Star", "A*.VEK", false},
        NameCase{"QuestionMark", "A?.VEK", false}, NameCase{"DeleteByte", "A\x7f.VEK", false},
        NameCase{"ControlByte", "A\x01.VEK", false}, NameCase{"HighBytes", "\x80\xff.\xe9", true}),
    RowLabel());

}  // namespace
