#include "convert/input_precedence.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "memory_os.h"

namespace {

struct PrecedenceCase {
  const char* match;
  std::vector<const char*> others;  // the other files present
  bool yields;
};

void PrintTo(const PrecedenceCase& c, std::ostream* os) {
  *os << c.match << (c.yields ? " yields" : " converts");
}

class PrecedenceTest : public testing::TestWithParam<PrecedenceCase> {};

TEST_P(PrecedenceTest, FirstSpellingWrites) {
  memfs::reset();
  memfs::addFile(GetParam().match, "1");
  for (const char* other : GetParam().others) {
    memfs::addFile(other, "1");
  }
  EXPECT_EQ(yieldsToPreferredInput(GetParam().match), GetParam().yields);
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, PrecedenceTest,
    testing::Values(PrecedenceCase{"ARROW.VEK", {"ARROW.vek", "ARROW.Vek"}, false},
                    PrecedenceCase{"ARROW.vek", {}, false},
                    PrecedenceCase{"ARROW.vek", {"ARROW.VEK"}, true},
                    PrecedenceCase{"ARROW.vek", {"ARROW.Vek"}, true},
                    PrecedenceCase{"ARROW.Vek", {"ARROW.vek"}, false},
                    PrecedenceCase{"ARROW.veK", {"ARROW.vEk"}, true},
                    PrecedenceCase{"ARROW.vek", {"arrow.VEK", "ARROW.VEC"}, false},
                    PrecedenceCase{"a.b\\ARROW.vek", {"a.b\\ARROW.VEK"}, true},
                    PrecedenceCase{"a.b\\ARROW.vek", {"ARROW.VEK"}, false},
                    PrecedenceCase{"x.vek\\NAME", {"x.VEK\\NAME"}, false},
                    PrecedenceCase{"1.v2", {"1.V2"}, true}));

TEST(InputPrecedence, AnUnreadableSpellingDoesNotGoFirst) {
  memfs::reset();
  memfs::addFile("ARROW.VEK", "1");
  memfs::failOpen("ARROW.VEK");
  EXPECT_FALSE(yieldsToPreferredInput("ARROW.vek"));
}

TEST(InputPrecedence, WhereNamesIgnoreCaseALoneSpellingConverts) {
  memfs::reset();
  memfs::ignoreCaseOfNames();
  memfs::addFile("ARROW.vek", "1");
  EXPECT_FALSE(yieldsToPreferredInput("ARROW.vek"));
}

}  // namespace
