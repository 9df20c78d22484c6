#include "textio/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "memory_os.h"

namespace {

class FormatTest : public testing::Test {
 protected:
  template <typename... Args>
  std::string format(const char* text, Args... args) {
    memfs::reset();
    char buffer[64];
    TextWriter out(os::kStandardOutput, buffer, sizeof buffer, TextWriter::Flushing::kWhenFull);
    print(out, text, args...);
    out.flush();
    return memfs::console();
  }
};

TEST_F(FormatTest, SignedDecimalIsSixteenBit) {
  EXPECT_EQ(format("%d", std::int16_t{0}), "0");
  EXPECT_EQ(format("%d", std::int16_t{-32768}), "-32768");
  EXPECT_EQ(format("%d", std::uint16_t{65535}), "-1");
  EXPECT_EQ(format("%d|%d", std::int16_t{32767}, std::uint16_t{32768}), "32767|-32768");
}

TEST_F(FormatTest, HexadecimalIsUnsignedLowerCaseWithoutPadding) {
  EXPECT_EQ(format("0x%x 0x%x 0x%x 0x%x", std::uint16_t{0}, std::uint16_t{255}, std::int16_t{-1},
                   std::uint16_t{0xABC}),
            "0x0 0xff 0xffff 0xabc");
}

TEST_F(FormatTest, HexadecimalPadsToItsWidth) {
  EXPECT_EQ(format("#%02x%02x%02x", std::uint16_t{0}, std::uint16_t{0xa}, std::uint16_t{0xff}),
            "#000aff");
  EXPECT_EQ(format("%04x|%01x", std::uint16_t{0x2345}, std::uint16_t{0xabc}), "2345|abc");
  EXPECT_EQ(format("%0x %00x %010x", std::uint16_t{1}), "%0x %00x %010x");  // no conversions
}

TEST_F(FormatTest, LongUnsignedDecimalIsThirtyTwoBit) {
  EXPECT_EQ(
      format("%lu %lu %lu", std::uint32_t{0}, std::uint32_t{70000}, std::uint32_t{0xffffffff}),
      "0 70000 4294967295");
  EXPECT_EQ(format("%l %lx", std::uint32_t{1}), "%l %lx");
}

TEST_F(FormatTest, StringsAreCopiedByteForByte) {
  EXPECT_EQ(format("[%s%s]", "50%d", "\xff-$"), "[50%d\xff-$]");
}

TEST_F(FormatTest, LineFeedsBecomeCrLfOtherConversionsStayAsTheyAre) {
  EXPECT_EQ(format("a\nb%c%%\a\n", "unused"), "a\r\nb%c%%\a\r\n");
}

TEST_F(FormatTest, ConversionWithoutValueInsertsNothing) {
  EXPECT_EQ(format("<%s|%d>"), "<|>");
}

// A printed text is cut off where its buffer ends, and always zero-terminated.
TEST(PrintedText, CutsOffWhatDoesNotFit) {
  char text[8] = "garbage";
  PrintedText printed(text, sizeof text);
  EXPECT_STREQ(text, "");
  printed.print("%d x", std::int16_t{-12});
  EXPECT_STREQ(text, "-12 x");
  printed.print(" %s\n", "more");
  EXPECT_STREQ(text, "-12 x m");

  char one[1] = {'x'};
  PrintedText(one, sizeof one).print("text");
  EXPECT_EQ(one[0], '\0');
}

}  // namespace
