#include "platform/dos_emulation/dos_names.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct MatchCase {
  std::string pattern;
  std::string name;
  bool matches;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
  *os << c.pattern << " ~ " << c.name;
}

class DosPatternTest : public testing::TestWithParam<MatchCase> {};

TEST_P(DosPatternTest, MatchesUnderDosRules) {
  dosnames::ShortPattern pattern;
  ASSERT_TRUE(dosnames::compilePattern(GetParam().pattern.c_str(), pattern));
  EXPECT_EQ(dosnames::matchesPattern(pattern, GetParam().name.c_str()), GetParam().matches)
      << GetParam().pattern << " against " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, DosPatternTest,
    testing::Values(
        MatchCase{"ARROW.VEK", "ARROW.VEK", true},
        MatchCase{"arrow.VEK", "Arrow.vek", true},  // ASCII case ignored
        MatchCase{"ARROW.VEK", "ARROWS.VEK", false}, MatchCase{"ARROW.VEK", "ARROW.VE", false},
        MatchCase{"*.VEK", "A.VEK", true}, MatchCase{"*.VEK", "ABCDEFGH.VEK", true},
        MatchCase{"*.VEK", "ARROW.C", false}, MatchCase{"*.VEK", "ARROW", false},
        MatchCase{"A*W.VEK", "ARROW.VEK", true},  // after * the field is ignored
        MatchCase{"A*W.VEK", "AXXXX.VEK", true}, MatchCase{"A?ROW.VEK", "ARROW.VEK", true},
        MatchCase{"A?ROW.VEK", "AROW.VEK", false},
        MatchCase{"ARROW?.VEK", "ARROW.VEK", true},  // ? matches padding
        MatchCase{"????????.VEK", "A.VEK", true}, MatchCase{"ARROW.V*", "ARROW.VEK", true},
        MatchCase{"ARROW.VEK", "ARROW.VEK", true},
        MatchCase{".VEK", "X.VEK", false},  // an empty name field matches nothing
        MatchCase{"\xe4*.VEK", "\xe4X.VEK", true},
        MatchCase{"\xc4*.VEK", "\xe4X.VEK", false},  // only ASCII letters fold
        MatchCase{"*.VEK", "-$!#%&'().VEK", false},  // 9 characters: not 8.3
        MatchCase{"*.VEK", "-$!#%&'(.VEK", true}, MatchCase{"*.VEK", ")@^_`{}~.VEK", true}));

TEST(DosPattern, MoreThanOneDotMatchesNothing) {
  dosnames::ShortPattern pattern;
  EXPECT_FALSE(dosnames::compilePattern("FOO.BAR.VEK", pattern));
}

struct NameCase {
  std::string name;
  bool valid;
};

void PrintTo(const NameCase& c, std::ostream* os) {
  *os << '"' << c.name << '"';
}

class ShortNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ShortNameTest, AcceptsOnlyEightThreeNames) {
  EXPECT_EQ(dosnames::isValidShortName(GetParam().name.c_str()), GetParam().valid)
      << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Names, ShortNameTest,
                         testing::Values(NameCase{"A", true}, NameCase{"ABCDEFGH.VEK", true},
                                         NameCase{"a.b", true}, NameCase{"ABCDEFGHI.VEK", false},
                                         NameCase{"A.VEKS", false}, NameCase{"A.", false},
                                         NameCase{".VEK", false}, NameCase{"", false},
                                         NameCase{".", false}, NameCase{"..", false},
                                         NameCase{"A.B.C", false}, NameCase{"A B.VEK", false},
                                         NameCase{"A+B.VEK", false}, NameCase{"A,B.VEK", false},
                                         NameCase{"A;B.VEK", false}, NameCase{"A=B.VEK", false},
                                         NameCase{"A[B].VEK", false}, NameCase{"A*.VEK", false},
                                         NameCase{"A?.VEK", false}, NameCase{"A\x7f.VEK", false},
                                         NameCase{"A\x01.VEK", false},
                                         NameCase{"\x80\xff.\xe9", true}));

}  // namespace
