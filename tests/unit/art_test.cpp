#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "console_text.h"
#include "pointer/art_reader.h"
#include "pointer/art_writer.h"
#include "row_label.h"

namespace {

const std::string kBlankRow = "................\n";

std::string blankRows(int count) {
  std::string rows;
  for (int i = 0; i < count; ++i) {
    rows += kBlankRow;
  }
  return rows;
}

// Black, white and inverted at the left of the top row, all else transparent.
const std::string kRows = "#O~.............\n" + blankRows(15);

CursorValues expectedValues(std::int16_t x, std::int16_t y) {
  CursorValues values{};
  for (int row = 0; row < 16; ++row) {
    values.maskWords[row] = 0xffff;
  }
  values.maskWords[0] = 0x3fff;
  values.maskWords[16] = 0x6000;
  values.hotSpot[0] = x;
  values.hotSpot[1] = y;
  return values;
}

ArtResult read(const std::string& text, CursorValues& values) {
  return readArt(reinterpret_cast<const unsigned char*>(text.data()), text.size(), values);
}

bool sameValues(const CursorValues& a, const CursorValues& b) {
  return std::equal(a.maskWords, a.maskWords + 32, b.maskWords) && a.hotSpot[0] == b.hotSpot[0] &&
         a.hotSpot[1] == b.hotSpot[1];
}

struct GoodArt {
  const char* label;
  std::string text;
};

void PrintTo(const GoodArt& c, std::ostream* os) {
  *os << c.label;
}

class ArtReads : public testing::TestWithParam<GoodArt> {};

TEST_P(ArtReads, ToTheSameValues) {
  CursorValues values{};
  const ArtResult result = read(GetParam().text, values);
  ASSERT_EQ(result.problem, ArtProblem::kNone)
      << printed([&](TextWriter& out) { printArtProblem(out, result); });
  EXPECT_TRUE(sameValues(values, expectedValues(-16, 16)));
}

std::string withCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ArtReads,
    testing::Values(GoodArt{"HotLineFirst", "hot -16 16\n" + kRows},
                    GoodArt{"HotLineLastWithoutLineEnd", kRows + "hot -16 16"},
                    GoodArt{"CrLf", withCrLf("hot -16 16\n" + kRows)},
                    GoodArt{"CommentsEmptyLinesTrailing",
                            "; a pointer\n\n  \t\nhot\t-16   +16 \t\n;;\n#O~............. \t\r\n" +
                                blankRows(15) + "\n; end\n"},
                    GoodArt{"LeadingZeros", "hot -00016 +0016\n" + kRows},
                    GoodArt{"LowerCaseO", "hot -16 16\n#o~.............\n" + blankRows(15)},
                    GoodArt{"CtrlZEndsTheText", "hot -16 16\n" + kRows + "\x1a" + "garbage\n"}),
    RowLabel());

struct BadArt {
  const char* label;
  std::string text;
  ArtProblem problem;
  const char* message;
};

void PrintTo(const BadArt& c, std::ostream* os) {
  *os << c.label;
}

class ArtErrors : public testing::TestWithParam<BadArt> {};

TEST_P(ArtErrors, NameTheLine) {
  CursorValues values{};
  const ArtResult result = read(GetParam().text, values);
  EXPECT_EQ(result.problem, GetParam().problem);
  EXPECT_EQ(printed([&](TextWriter& out) { printArtProblem(out, result); }), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ArtErrors,
    testing::Values(
        BadArt{"ShortRow", "hot 0 0\n; c\n" + blankRows(3) + "...............\n" + blankRows(12),
               ArtProblem::kRowLength, "line 6: the row holds 15 cells, not 16"},
        BadArt{"LongRow", "hot 0 0\n" + blankRows(15) + ".................\n",
               ArtProblem::kRowLength, "line 17: the row holds 17 cells, not 16"},
        BadArt{"OtherCharacter", "hot 0 0\n" + blankRows(1) + "....x...........\n" + blankRows(14),
               ArtProblem::kNotACell, "line 3, column 5: not a cell (. # O or ~)"},
        BadArt{"ZeroForTheLetterO",
               "hot 0 0\n" + blankRows(1) + "#00#............\n" + blankRows(14), ArtProblem::kZero,
               "line 3, column 2: 0 (zero) is not a cell; white is O, the letter"},
        BadArt{"LeadingBlank", "hot 0 0\n " + kRows, ArtProblem::kNotACell,
               "line 2, column 1: not a cell (. # O or ~)"},
        BadArt{"LeadingTab", "hot 0 0\n\t" + kRows, ArtProblem::kNotACell,
               "line 2, column 1: not a cell (. # O or ~)"},
        BadArt{"CarriageReturnInsideARow",
               "hot 0 0\n" + blankRows(2) + "....\r...........\n" + blankRows(13),
               ArtProblem::kNotACell, "line 4, column 5: not a cell (. # O or ~)"},
        BadArt{"SeventeenthRow", "hot 0 0\n" + kRows + "\n" + kBlankRow, ArtProblem::kExtraRow,
               "line 19: a 17th row; the art holds 16"},
        BadArt{"FifteenRows", "hot 0 0\n" + blankRows(15) + "; end\n", ArtProblem::kTooFewRows,
               "line 17: the art ends after 15 rows; it needs 16"},
        BadArt{"Empty", "", ArtProblem::kTooFewRows,
               "line 1: the art ends after 0 rows; it needs 16"},
        BadArt{"NoHotLine", kRows, ArtProblem::kNoHotLine,
               "line 16: the art ends without a hot line (hot X Y)"},
        BadArt{"TwoHotLines", "hot 0 0\n" + kRows + "hot 1 1\n", ArtProblem::kSecondHotLine,
               "line 18: a second hot line; the art holds one"},
        BadArt{"HotLineWithOneValue", "hot 3\n" + kRows, ArtProblem::kMalformedHotLine,
               "line 1: a hot line is hot X Y, two integers"},
        BadArt{"HotLineWithThreeValues", "hot 1 2 3\n" + kRows, ArtProblem::kMalformedHotLine,
               "line 1: a hot line is hot X Y, two integers"},
        BadArt{"HotLineWithComma", "hot 1,2\n" + kRows, ArtProblem::kMalformedHotLine,
               "line 1: a hot line is hot X Y, two integers"},
        BadArt{"HotSpotTooFarLeft", kRows + "hot -17 0\n", ArtProblem::kHotSpotOutside,
               "line 17: the hot spot lies outside -16 to 16"},
        BadArt{"HotSpotTooLow", "hot 0 99999999999\n" + kRows, ArtProblem::kHotSpotOutside,
               "line 1: the hot spot lies outside -16 to 16"},
        BadArt{"HotSpotJustOutside", "hot 17 0\n" + kRows, ArtProblem::kHotSpotOutside,
               "line 1: the hot spot lies outside -16 to 16"},
        BadArt{"HotLineSignAlone", "hot - 2\n" + kRows, ArtProblem::kMalformedHotLine,
               "line 1: a hot line is hot X Y, two integers"},
        BadArt{"HotLineFarOutsideThenLetter", "hot 99999999999x 0\n" + kRows,
               ArtProblem::kMalformedHotLine, "line 1: a hot line is hot X Y, two integers"},
        BadArt{"BadFirstRowBeforeTheHotLine",
               "; c\n...x............\n" + blankRows(15) + "hot 0 0\n", ArtProblem::kNotACell,
               "line 2, column 4: not a cell (. # O or ~)"},
        BadArt{"CursorFileNumbers", "; c\r\n\r\n-1\r\n-1\r\n", ArtProblem::kNotArt,
               "not a pointer in text art, PNG, Windows cursor or C source"},
        BadArt{"CSourceWithoutAPointer", "#include <stdio.h>\nint main(void) { return 0; }\n",
               ArtProblem::kNotArt, "not a pointer in text art, PNG, Windows cursor or C source"}),
    RowLabel());

TEST(ArtWriter, WritesTheHotLineAndTheRowsThatReadBack) {
  const CursorValues values = expectedValues(-3, 12);
  const std::string text = printed([&](TextWriter& out) { writeArt(out, values); });
  EXPECT_EQ(text, withCrLf("hot -3 12\n#O~.............\n" + blankRows(15)));
  CursorValues back{};
  ASSERT_EQ(read(text, back).problem, ArtProblem::kNone);
  EXPECT_TRUE(sameValues(back, values));
}

}  // namespace
