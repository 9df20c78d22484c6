#include "pointer/pointer_source_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "console_text.h"
#include "filename/file_name_parts.h"
#include "pointer/pointer_source_writer.h"
#include "row_label.h"

namespace {

CursorValues sampleValues() {
  CursorValues values{};
  for (int i = 0; i < 32; ++i) {
    values.maskWords[i] = static_cast<std::uint16_t>(0x1111 * (i % 16) + i);
  }
  values.maskWords[5] = 0xffff;
  values.hotSpot[0] = -7;
  values.hotSpot[1] = 16;
  return values;
}

InitialiserResult read(const std::string& text, CursorValues& values) {
  return readPointerInitialiser(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                                values);
}

void expectSame(const CursorValues& a, const CursorValues& b) {
  EXPECT_TRUE(std::equal(a.maskWords, a.maskWords + 32, b.maskWords));
  EXPECT_EQ(a.hotSpot[0], b.hotSpot[0]);
  EXPECT_EQ(a.hotSpot[1], b.hotSpot[1]);
}

TEST(InitialiserReader, ReadsWhatVek2cWrites) {
  const CursorValues values = sampleValues();
  FileNameParts output{"", "", "ARROW", ".C"};
  const std::string source =
      printed([&](TextWriter& out) { writePointerSource(out, output, values); });
  CursorValues back{};
  ASSERT_EQ(read(source, back).problem, InitialiserProblem::kNone);
  expectSame(back, values);
}

// Decimal and hexadecimal words, comments, an extern declaration, a string
// that names the type, and a trailing comma.
const std::string kHandWritten =
    "#include \"TCXLmou.h\"\n"
    "extern MouPtrT other;  /* MouPtrT x = {1, 2, {3}}; */\n"
    "static const char* note = \"MouPtrT y = {\";\n"
    "MouPtrT /* the hand */ hand = { -7, // x\n"
    "  0x10, {\n"
    "   0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 65535,\n"
    "   0x10, 0X11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x1B,\n"
    "   0x1c, 0x1d, 0x1e, -1,\n"
    "  }\n"
    "};\n";

TEST(InitialiserReader, ReadsHandWrittenCommentsAndDecimals) {
  CursorValues expected{};
  for (int i = 0; i < 32; ++i) {
    expected.maskWords[i] = static_cast<std::uint16_t>(i);
  }
  expected.maskWords[15] = 0xffff;
  expected.maskWords[31] = 0xffff;
  expected.hotSpot[0] = -7;
  expected.hotSpot[1] = 16;
  CursorValues back{};
  ASSERT_EQ(read(kHandWritten, back).problem, InitialiserProblem::kNone);
  expectSame(back, expected);
}

struct BadSource {
  const char* label;
  std::string text;
  InitialiserProblem problem;
  const char* message;
};

void PrintTo(const BadSource& c, std::ostream* os) {
  *os << c.label;
}

std::string initialiser(int words) {
  std::string text = "MouPtrT c = {\n 0, 0,\n {";
  for (int i = 0; i < words; ++i) {
    text += (i == 0 ? "" : ",") + std::to_string(i);
  }
  return text + "}\n};\n";
}

class InitialiserErrors : public testing::TestWithParam<BadSource> {};

TEST_P(InitialiserErrors, AreRefused) {
  CursorValues values{};
  const InitialiserResult result = read(GetParam().text, values);
  EXPECT_EQ(result.problem, GetParam().problem);
  EXPECT_EQ(printed([&](TextWriter& out) { printInitialiserProblem(out, result); }),
            GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, InitialiserErrors,
    testing::Values(
        BadSource{"ThirtyOneWords", initialiser(31), InitialiserProblem::kWordCount,
                  "line 3: the MouPtrT initialiser holds 31 mask words, not 32"},
        BadSource{"ThirtyThreeWords", initialiser(33), InitialiserProblem::kWordCount,
                  "line 3: the MouPtrT initialiser holds 33 mask words, not 32"},
        BadSource{"None", "int main(void) { return 0; }\n/* MouPtrT c = {0,0,{0}}; */",
                  InitialiserProblem::kMissing, "no MouPtrT initialiser found"},
        BadSource{"Two", initialiser(32) + "\n" + initialiser(32), InitialiserProblem::kSecond,
                  "line 6: a second MouPtrT initialiser; the file must hold one"},
        BadSource{"Octal", "MouPtrT c = {\n 010, 0, {0}};", InitialiserProblem::kMalformed,
                  "line 2: a MouPtrT initialiser is two integers, then a braced list of 32 "
                  "decimal or 0x hexadecimal constants"},
        BadSource{"NoInnerBraces", "MouPtrT c = { 0, 0, 1, 2 };", InitialiserProblem::kMalformed,
                  "line 1: a MouPtrT initialiser is two integers, then a braced list of 32 "
                  "decimal or 0x hexadecimal constants"},
        BadSource{"WordTooLarge", "MouPtrT c = { 0, 0,\n\n{ 0x10000 } };",
                  InitialiserProblem::kOutOfRange,
                  "line 3: a constant of the MouPtrT initialiser does not fit 16 bits"},
        BadSource{"HotSpotTooLarge", "MouPtrT c = { 32768, 0, { 0 } };",
                  InitialiserProblem::kOutOfRange,
                  "line 1: a constant of the MouPtrT initialiser does not fit 16 bits"}),
    RowLabel());

struct ConstantRow {
  const char* label;
  const char* constant;
  InitialiserProblem asMaskWord;  // kNone when read
  InitialiserProblem asHotSpot;
  std::uint16_t word;  // what it stands for where read
};

void PrintTo(const ConstantRow& c, std::ostream* os) {
  *os << c.label;
}

// An initialiser whose hot spot is x,0 and whose mask words are first, 1, ..., 31.
std::string initialiserWith(const std::string& x, const std::string& first) {
  std::string text = "MouPtrT c = {" + x + ", 0,\n{" + first;
  for (int i = 1; i < 32; ++i) {
    text += "," + std::to_string(i);
  }
  return text + "}};\n";
}

class InitialiserConstants : public testing::TestWithParam<ConstantRow> {};

TEST_P(InitialiserConstants, AreReadOrRefused) {
  const ConstantRow& row = GetParam();
  CursorValues values{};
  InitialiserResult result = read(initialiserWith("0", row.constant), values);
  EXPECT_EQ(result.problem, row.asMaskWord);
  if (result.problem == InitialiserProblem::kNone) {
    EXPECT_EQ(values.maskWords[0], row.word);
  }
  result = read(initialiserWith(row.constant, "0"), values);
  EXPECT_EQ(result.problem, row.asHotSpot);
  if (result.problem == InitialiserProblem::kNone) {
    EXPECT_EQ(static_cast<std::uint16_t>(values.hotSpot[0]), row.word);
  }
}

constexpr InitialiserProblem kRead = InitialiserProblem::kNone;
constexpr InitialiserProblem kOutOfRange = InitialiserProblem::kOutOfRange;
constexpr InitialiserProblem kMalformed = InitialiserProblem::kMalformed;

INSTANTIATE_TEST_SUITE_P(
    Constants, InitialiserConstants,
    testing::Values(ConstantRow{"Zero", "0", kRead, kRead, 0},
                    ConstantRow{"MinusZero", "-0", kRead, kRead, 0},
                    ConstantRow{"MinusBeforeAComment", "- /* minus */ 5", kRead, kRead, 0xfffb},
                    ConstantRow{"LargestHotSpot", "32767", kRead, kRead, 0x7fff},
                    ConstantRow{"LargestWord", "65535", kRead, kOutOfRange, 0xffff},
                    ConstantRow{"PastLargestWord", "65536", kOutOfRange, kOutOfRange, 0},
                    ConstantRow{"Smallest", "-32768", kRead, kRead, 0x8000},
                    ConstantRow{"BelowSmallest", "-32769", kOutOfRange, kOutOfRange, 0},
                    ConstantRow{"SmallestInHex", "-0x8000", kRead, kRead, 0x8000},
                    ConstantRow{"HexInEitherCase", "0XfFfF", kRead, kOutOfRange, 0xffff},
                    ConstantRow{"HexLeadingZeros", "0x00000000000000000001", kRead, kRead, 1},
                    ConstantRow{"ManyHexDigits", "0x123456789abcdef0", kOutOfRange, kOutOfRange, 0},
                    ConstantRow{"ManyDecimalDigits", "99999999999999999999", kOutOfRange,
                                kOutOfRange, 0},
                    ConstantRow{"HexWithoutDigits", "0x", kMalformed, kMalformed, 0},
                    ConstantRow{"NotAHexDigit", "0x1g", kMalformed, kMalformed, 0},
                    ConstantRow{"LetterInDecimal", "1a", kMalformed, kMalformed, 0},
                    ConstantRow{"LetterAfterManyDigits", "99999999999x", kMalformed, kMalformed, 0},
                    ConstantRow{"Plus", "+1", kMalformed, kMalformed, 0}),
    RowLabel());

}  // namespace
