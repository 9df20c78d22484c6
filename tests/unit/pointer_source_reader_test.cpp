#include "pointer/pointer_source_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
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

std::string problemText(const InitialiserResult& result) {
  return printed([&](TextWriter& out) { printInitialiserProblem(out, result); });
}

// What reading `text` gives, fed in blocks of `block` bytes (0: all at once):
// the problem printed, and the values.
struct Reading {
  InitialiserResult result;
  std::string problem;
  CursorValues values;
};

Reading readInBlocks(const std::string& text, const char* wanted, std::size_t block) {
  Reading reading{{}, "", {}};
  PointerSourceReader reader(wanted, reading.values);
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  std::size_t at = 0;
  do {
    const std::size_t size = block == 0 ? text.size() : std::min(block, text.size() - at);
    if (!reader.take(bytes + at, size)) {
      break;
    }
    at += size;
  } while (at < text.size());
  reading.result = reader.finish();
  reading.problem = problemText(reading.result);
  return reading;
}

// Reads `text` whole, and checks that blocks of every size, which cut it
// inside tokens, comments and literals, read it the same.
InitialiserResult read(const std::string& text, CursorValues& values,
                       const char* wanted = nullptr) {
  const Reading whole = readInBlocks(text, wanted, 0);
  for (const std::size_t block : {1, 2, 3, 7, 64, 512}) {
    const Reading inBlocks = readInBlocks(text, wanted, block);
    EXPECT_EQ(inBlocks.problem, whole.problem) << "in blocks of " << block;
    EXPECT_EQ(inBlocks.result.problem, whole.result.problem) << "in blocks of " << block;
    if (whole.result.problem == InitialiserProblem::kNone) {
      EXPECT_EQ(std::memcmp(&inBlocks.values, &whole.values, sizeof whole.values), 0)
          << "in blocks of " << block;
    }
  }
  values = whole.values;
  return whole.result;
}

void expectSame(const CursorValues& a, const CursorValues& b) {
  EXPECT_TRUE(std::equal(a.maskWords, a.maskWords + 32, b.maskWords));
  EXPECT_EQ(a.hotSpot[0], b.hotSpot[0]);
  EXPECT_EQ(a.hotSpot[1], b.hotSpot[1]);
}

// What vek2c writes for the cursor file NAME.VEK.
std::string vek2cSource(const std::string& name, const CursorValues& values) {
  FileNameParts output{"", "", "", ".C"};
  name.copy(output.name, sizeof output.name - 1);
  return printed([&](TextWriter& out) { writePointerSource(out, output, values); });
}

struct NameRow {
  const char* label;
  const char* name;  // of the cursor file
};

class Vek2cSources : public testing::TestWithParam<NameRow> {};

// Every 8.3 name gives a variable "cursor" NAME, whose characters C may not
// allow in identifiers: the source reads back to the same values, alone, and
// beside another by its name.
TEST_P(Vek2cSources, ReadBackUnderEveryName) {
  const std::string name = GetParam().name;
  const std::string variable = "cursor" + name;
  CursorValues values = sampleValues();
  const std::string source = vek2cSource(name, values);
  CursorValues back{};
  ASSERT_EQ(read(source, back).problem, InitialiserProblem::kNone);
  expectSame(back, values);

  CursorValues other{};
  const std::string both = vek2cSource("OTHER", other) + source;
  back = other;
  ASSERT_EQ(read(both, back, variable.c_str()).problem, InitialiserProblem::kNone);
  expectSame(back, values);
  EXPECT_EQ(problemText(read(both, back)), "the file holds 2 MouPtrT initialisers (cursorOTHER, " +
                                               variable + "); choose one with --var NAME");
}

INSTANTIATE_TEST_SUITE_P(
    Names, Vek2cSources,
    testing::Values(NameRow{"Letters", "ARROW"}, NameRow{"Dash", "A-B$"},
                    NameRow{"Punctuation", "!#$%&'()"}, NameRow{"MorePunctuation", "-@^_`{}~"},
                    NameRow{"ApostropheInside", "A'B"}, NameRow{"DigitsFirst", "1ST"},
                    NameRow{"EightDigits", "12345678"}, NameRow{"Tilde", "PTR~1"},
                    NameRow{"BeyondAscii", "\x80\xe9\xff"}),
    RowLabel());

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

// A program's source of over 40 KB: code, comments, literals and preprocessor
// lines, many of which name the type, around three initialisers.
std::string programSource(const CursorValues (&pointers)[3]) {
  const char* const names[] = {"ARROW", "HAND", "WAIT"};
  std::string text = "#include <dos.h>\n#include \"TCXLmou.h\"\n#define MOUSE_INT 0x33\n";
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 36; ++j) {
      text += "/* Handler " + std::to_string(j) +
              ": a '{' or \"}\" here counts for nothing, nor MouPtrT cursorX = { 1 }. */\n"
              "static int handler" +
              std::to_string(i * 36 + j) +
              "(int x, int y) {\n"
              "  static const char* name = \"MouPtrT cursorT = { 1, 2, { 3 } };\";\n"
              "  char quote = '\\'', brace = '{';  // MouPtrT cursorY = {\n"
              "#if defined(TRACE)\n"
              "  printf(\"%s at %d,%d\\n\", name, x, y);\n"
              "#endif\n"
              "  return quote + brace + (x - y) / 2;\n"
              "}\n\n";
    }
    text += vek2cSource(names[i], pointers[i]);
  }
  return text;
}

TEST(InitialiserReader, PicksTheOneNamedInAProgramsSource) {
  CursorValues pointers[3] = {sampleValues(), sampleValues(), sampleValues()};
  pointers[1].hotSpot[0] = 3;
  pointers[2].maskWords[31] = 0x1234;
  const std::string source = programSource(pointers);
  ASSERT_GT(source.size(), 40000u);
  const char* const variables[] = {"cursorARROW", "cursorHAND", "cursorWAIT"};
  for (int i = 0; i < 3; ++i) {
    CursorValues back{};
    ASSERT_EQ(read(source, back, variables[i]).problem, InitialiserProblem::kNone);
    expectSame(back, pointers[i]);
  }
  CursorValues back{};
  EXPECT_EQ(problemText(read(source, back)),
            "the file holds 3 MouPtrT initialisers (cursorARROW, cursorHAND, cursorWAIT); choose "
            "one with --var NAME");
  EXPECT_EQ(problemText(read(source, back, "cursorHANDS")),
            "no MouPtrT initialiser is named cursorHANDS; the file holds 3 (cursorARROW, "
            "cursorHAND, cursorWAIT)");
}

struct BadSource {
  const char* label;
  std::string text;
  InitialiserProblem problem;
  const char* message;
  const char* wanted = nullptr;  // --var
};

void PrintTo(const BadSource& c, std::ostream* os) {
  *os << c.label;
}

std::string initialiser(int words, const std::string& name = "c") {
  std::string text = "MouPtrT " + name + " = {\n 0, 0,\n {";
  for (int i = 0; i < words; ++i) {
    text += (i == 0 ? "" : ",") + std::to_string(i);
  }
  return text + "}\n};\n";
}

const std::string kGood = initialiser(32, "good");
const std::string kShort = initialiser(31, "short");

class InitialiserErrors : public testing::TestWithParam<BadSource> {};

TEST_P(InitialiserErrors, AreRefused) {
  CursorValues values{};
  const InitialiserResult result = read(GetParam().text, values, GetParam().wanted);
  EXPECT_EQ(result.problem, GetParam().problem);
  EXPECT_EQ(problemText(result), GetParam().message);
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
        BadSource{"Two", initialiser(32, "a") + "\n" + initialiser(32, "b"),
                  InitialiserProblem::kSeveral,
                  "the file holds 2 MouPtrT initialisers (a, b); choose one with --var NAME"},
        BadSource{"SeveralTheFirstMalformed",
                  kShort + kGood + initialiser(32, "x") + initialiser(32, "y"),
                  InitialiserProblem::kSeveral,
                  "the file holds 4 MouPtrT initialisers (short, good, x and 1 more); choose "
                  "one with --var NAME"},
        BadSource{"NotFound", kShort + kGood + initialiser(32, "x") + initialiser(32, "y"),
                  InitialiserProblem::kNotFound,
                  "no MouPtrT initialiser is named goo; the file holds 4 (short, good, x and 1 "
                  "more)",
                  "goo"},
        BadSource{"NotFoundOfOne", kGood, InitialiserProblem::kNotFound,
                  "no MouPtrT initialiser is named goodness; the file holds 1 (good)", "goodness"},
        BadSource{"NoneToFind", "int x = 1;\n", InitialiserProblem::kMissing,
                  "no MouPtrT initialiser found", "good"},
        BadSource{"LongNamesCut", initialiser(32, "the_pointer_that_every_window_shows") + kGood,
                  InitialiserProblem::kNotFound,
                  "no MouPtrT initialiser is named x; the file holds 2 "
                  "(the_pointer_that_every_windo..., good)",
                  "x"},
        BadSource{"TheOneAskedForTwice", kGood + kShort + kGood, InitialiserProblem::kSecond,
                  "line 9: a second MouPtrT initialiser named good; the file must hold one",
                  "good"},
        BadSource{"TheOneAskedForMalformed", kGood + kShort, InitialiserProblem::kWordCount,
                  "line 7: the MouPtrT initialiser holds 31 mask words, not 32", "short"},
        // Only vek2c's own declarators hold characters that C does not allow.
        BadSource{"SpacedDeclarator", initialiser(32, "cursorA - B"), InitialiserProblem::kMissing,
                  "no MouPtrT initialiser found"},
        BadSource{"PunctuationWithoutPrefix", initialiser(32, "hand$"),
                  InitialiserProblem::kMissing, "no MouPtrT initialiser found"},
        BadSource{"DeclaratorPastEightCharacters", initialiser(32, "cursorABCDEFGH$"),
                  InitialiserProblem::kMissing, "no MouPtrT initialiser found"},
        BadSource{"ApostropheOutsideADeclarator",
                  "int c = x'\\n';\nMouPtrT cursorA = { 0, 0, { 0 } };\n",
                  InitialiserProblem::kWordCount,
                  "line 2: the MouPtrT initialiser holds 1 mask words, not 32"},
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
const std::string kLongZeros = "0x" + std::string(100, '0') + "1";
constexpr InitialiserProblem kOutOfRange = InitialiserProblem::kOutOfRange;
constexpr InitialiserProblem kMalformed = InitialiserProblem::kMalformed;

INSTANTIATE_TEST_SUITE_P(
    Constants, InitialiserConstants,
    testing::Values(
        ConstantRow{"Zero", "0", kRead, kRead, 0}, ConstantRow{"MinusZero", "-0", kRead, kRead, 0},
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
        ConstantRow{"ManyDecimalDigits", "99999999999999999999", kOutOfRange, kOutOfRange, 0},
        ConstantRow{"HexWithoutDigits", "0x", kMalformed, kMalformed, 0},
        ConstantRow{"NotAHexDigit", "0x1g", kMalformed, kMalformed, 0},
        ConstantRow{"LetterInDecimal", "1a", kMalformed, kMalformed, 0},
        ConstantRow{"LetterAfterManyDigits", "99999999999x", kMalformed, kMalformed, 0},
        ConstantRow{"Plus", "+1", kMalformed, kMalformed, 0},
        // Longer than a token is kept.
        ConstantRow{"LongerThanAToken", kLongZeros.c_str(), kOutOfRange, kOutOfRange, 0}),
    RowLabel());

}  // namespace
