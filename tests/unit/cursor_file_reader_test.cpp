#include "pointer/cursor_file_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "memory_os.h"
#include "number_text.h"
#include "row_label.h"

namespace {

using Words = std::vector<std::uint16_t>;

struct ReadCase {
  const char* label;
  std::string text;
  Words expected;  // the values stored, in file order; fewer than 34 when one is missing
};

void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.label;
}

Words sequence(int from, int count) {
  Words words;
  for (int i = 0; i < count; ++i) {
    words.push_back(static_cast<std::uint16_t>(from + i));
  }
  return words;
}

Words readWords(const std::string& text, std::uint16_t& stored) {
  memfs::reset();
  memfs::addFile("C.VEK", text);
  TextReader in(os::openForReading("C.VEK"));
  CursorValues values{};
  stored = readCursorValues(in, values);
  Words words(values.maskWords, values.maskWords + kMaskWordCount);
  words.push_back(static_cast<std::uint16_t>(values.hotSpot[0]));
  words.push_back(static_cast<std::uint16_t>(values.hotSpot[1]));
  words.resize(stored);
  return words;
}

class CursorReaderTest : public testing::TestWithParam<ReadCase> {};

// Stores the values up to the first one that is missing.
TEST_P(CursorReaderTest, StoresValues) {
  std::uint16_t stored = 0;
  EXPECT_EQ(readWords(GetParam().text, stored), GetParam().expected);
  EXPECT_EQ(stored, GetParam().expected.size());
}

const std::string kZeros(32767, '0');

INSTANTIATE_TEST_SUITE_P(
    Texts, CursorReaderTest,
    testing::Values(ReadCase{"LfLines", numbers(1, 34, "\n"), sequence(1, 34)},
                    ReadCase{"CrLfLines", numbers(1, 34, "\r\n"), sequence(1, 34)},
                    ReadCase{"LfCrLines", numbers(1, 34, "\n\r"), sequence(1, 34)},
                    ReadCase{"NoFinalLineEnd", numbers(1, 33, "\n") + "34", sequence(1, 34)},
                    ReadCase{"AnyWhiteSpace", numbers(1, 34, " \t\v\f"), sequence(1, 34)},
                    ReadCase{"FortyNumbers", numbers(1, 40, "\n"), sequence(1, 34)},
                    ReadCase{"Empty", "", {}}, ReadCase{"WhiteSpaceOnly", " \n\t ", {}},
                    ReadCase{"TwentyNumbers", numbers(1, 20, "\n"), sequence(1, 20)},
                    ReadCase{"CommaStopsTheFile", "1,2,3", {1}},
                    ReadCase{"SignsBeginNumbers", "5-3 5+3 9", {5, 0xfffd, 5, 3, 9}},
                    ReadCase{"SignBeforeBlank", "- 5", {}}, ReadCase{"SignAtEnd", "7 +", {7}},
                    ReadCase{"DoubleSign", "+-5", {}},
                    ReadCase{"CtrlZEndsTheData",
                             numbers(1, 20, "\n") + "\x1a" + numbers(21, 14, "\n"),
                             sequence(1, 20)},
                    ReadCase{"TenthNineOverflows", "99999999999", {0xffff, 9}},
                    ReadCase{"NegativeOverflow", "-99999999999", {0x0000, 9}},
                    ReadCase{"LowSixteenBits",
                             "65535 65536 -32768 -32769 4294967295 4294967296 -4294967295",
                             {0xffff, 0, 0x8000, 0x7fff, 0xffff, 0xffff, 1}},
                    ReadCase{"BaseIsAlwaysTen", "017 0x1F", {17, 0}},
                    ReadCase{"WholeNumberOf32767Chars", kZeros.substr(1) + "5", {5}},
                    ReadCase{"NumberOf32768CharsSplits", kZeros + "5", {0, 5}},
                    ReadCase{"SignCountsInTheWidth", "-" + kZeros.substr(1) + "7", {0, 7}},
                    ReadCase{"ZeroAfterNumberSkipped", std::string("1\0 2 \0\t3", 8), {1, 2, 3}},
                    ReadCase{"SecondZeroByteStops", std::string("1\0\0 2", 5), {1}},
                    ReadCase{"ZeroWhereNumberBegins", std::string(" \0 1", 4), {}},
                    ReadCase{"HighByteStops", "1 \xff 2", {1}}),
    RowLabel());

TEST(CursorReader, FillsMaskWordsThenThePair) {
  memfs::reset();
  memfs::addFile("C.VEK", "-1 " + numbers(2, 31, " ") + "65535 -7");
  TextReader in(os::openForReading("C.VEK"));
  CursorValues values{};
  ASSERT_EQ(readCursorValues(in, values), kCursorValueCount);
  EXPECT_EQ(values.maskWords[0], 0xffff);
  EXPECT_EQ(values.maskWords[31], 32);
  EXPECT_EQ(values.hotSpot[0], -1);
  EXPECT_EQ(values.hotSpot[1], -7);
}

}  // namespace
