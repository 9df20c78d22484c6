#include "convert/input_precedence.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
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
  beginInputSearch();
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
  beginInputSearch();
  memfs::addFile("ARROW.VEK", "1");
  memfs::failOpen("ARROW.VEK");
  EXPECT_FALSE(yieldsToPreferredInput("ARROW.vek"));
}

TEST(InputPrecedence, WhereNamesIgnoreCaseALoneSpellingConverts) {
  memfs::reset();
  beginInputSearch();
  memfs::ignoreCaseOfNames();
  memfs::addFile("ARROW.vek", "1");
  EXPECT_FALSE(yieldsToPreferredInput("ARROW.vek"));
}

// The names are read once per search: a spelling made during a search goes
// first from the next one on.
TEST(InputPrecedence, ASpellingMadeDuringASearchCountsFromTheNext) {
  memfs::reset();
  beginInputSearch();
  memfs::addFile("ARROW.vek", "1");
  EXPECT_FALSE(yieldsToPreferredInput("ARROW.vek"));
  memfs::addFile("ARROW.VEK", "1");
  EXPECT_FALSE(yieldsToPreferredInput("ARROW.vek"));
  beginInputSearch();
  EXPECT_TRUE(yieldsToPreferredInput("ARROW.vek"));
}

// Far more names than the summary of a directory's names holds apart: every
// spelling that goes first is still found, and no other.
TEST(InputPrecedence, AmongThousandsOfNamesEachEarlierSpellingIsFound) {
  memfs::reset();
  beginInputSearch();
  for (int i = 0; i < 3000; ++i) {
    const std::string name = "N" + std::to_string(i);
    memfs::addFile(name + (i % 3 == 0 ? ".vek" : ".Vek"), "1");
    if (i % 7 == 0) {
      memfs::addFile(name + ".VEK", "1");
    }
  }
  for (int i = 0; i < 3000; ++i) {
    const std::string name = "N" + std::to_string(i) + (i % 3 == 0 ? ".vek" : ".Vek");
    ASSERT_EQ(yieldsToPreferredInput(name.c_str()), i % 7 == 0) << name;
  }
}

}  // namespace
