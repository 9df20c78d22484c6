#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "memory_os.h"
#include "textio/format.h"
#include "textio/text_reader.h"
#include "textio/text_writer.h"

namespace {

class TextReaderTest : public testing::Test {
 protected:
  void SetUp() override { memfs::reset(); }

  // Everything a text-mode reader of `bytes` delivers.
  static std::string readAll(const std::string& bytes, bool* failed = nullptr) {
    memfs::addFile("F", bytes);
    TextReader in(os::openForReading("F"));
    std::string text;
    for (int c = in.peek(); c != TextReader::kEnd; c = in.peek()) {
      text += static_cast<char>(c);
      in.advance();
    }
    if (failed != nullptr) {
      *failed = in.failed();
    }
    return text;
  }
};

TEST_F(TextReaderTest, DropsEveryCarriageReturn) {
  EXPECT_EQ(readAll("1\r\n2\n\r3\r\r4\r"), "1\n2\n34");
}

TEST_F(TextReaderTest, DropsCarriageReturnsAcrossReadBoundaries) {
  memfs::limitReadSize(1);
  EXPECT_EQ(readAll("\r1\r\n\r2"), "1\n2");
}

TEST_F(TextReaderTest, DataEndsAtTheFirstCtrlZ) {
  EXPECT_EQ(readAll("12\x1a 34\x1a"), "12");
  EXPECT_EQ(readAll(std::string(600, '7') + "\x1a" + "8"), std::string(600, '7'));
}

TEST_F(TextReaderTest, KeepsZeroBytesAndHighBytes) {
  EXPECT_EQ(readAll(std::string("a\0\xff", 3)), std::string("a\0\xff", 3));
}

TEST_F(TextReaderTest, FailedReadEndsTheDataAndIsReported) {
  memfs::failReadAfter("F", 512);
  bool failed = false;
  EXPECT_EQ(readAll(std::string(700, '1'), &failed), std::string(512, '1'));
  EXPECT_TRUE(failed);
}

TEST_F(TextReaderTest, EndOfFileIsNoFailure) {
  bool failed = true;
  EXPECT_EQ(readAll("", &failed), "");
  EXPECT_FALSE(failed);
}

class TextWriterTest : public testing::Test {
 protected:
  void SetUp() override { memfs::reset(); }
};

TEST_F(TextWriterTest, RedirectedOutputGoesOutInFullBlocks) {
  char buffer[8];
  TextWriter out(os::kStandardOutput, buffer, sizeof buffer, TextWriter::Flushing::kWhenFull);
  print(out, "abcdef\n");  // the CR LF straddles the block's end
  print(out, "%s\n", "xyz");
  EXPECT_EQ(memfs::consoleWrites(), std::vector<std::size_t>{8});
  EXPECT_TRUE(out.flush());
  EXPECT_EQ(memfs::console(), "abcdef\r\nxyz\r\n");
  EXPECT_EQ(memfs::consoleWrites(), (std::vector<std::size_t>{8, 5}));
}

TEST_F(TextWriterTest, LongRunsAndNumbersSpanBlocks) {
  char buffer[4];
  TextWriter out(os::kStandardOutput, buffer, sizeof buffer, TextWriter::Flushing::kWhenFull);
  print(out, "abcdefghij\n%d|%x\n", std::int16_t{-12345}, std::uint16_t{0xbeef});
  EXPECT_TRUE(out.flush());
  EXPECT_EQ(memfs::console(), "abcdefghij\r\n-12345|beef\r\n");
  EXPECT_EQ(memfs::consoleWrites(), (std::vector<std::size_t>{4, 4, 4, 4, 4, 4, 1}));
}

TEST_F(TextWriterTest, LineFeedModeStoresLineFeedsAsTheyAre) {
  char buffer[4];
  TextWriter out(os::kStandardOutput, buffer, sizeof buffer, TextWriter::Flushing::kWhenFull,
                 LineEnd::kLf);
  print(out, "\n\nab\r\n%s\n", "xyz");
  EXPECT_TRUE(out.flush());
  EXPECT_EQ(memfs::console(), "\n\nab\r\nxyz\n");
}

TEST_F(TextWriterTest, TerminalOutputGoesOutAfterEachPrint) {
  char buffer[512];
  TextWriter out(os::kStandardOutput, buffer, sizeof buffer, TextWriter::Flushing::kAfterEachPrint);
  print(out, "\n%s%s => ", "ARROW", ".VEK");
  EXPECT_EQ(memfs::console(), "\r\nARROW.VEK => ");
  print(out, "done\n");
  EXPECT_EQ(memfs::consoleWrites(), (std::vector<std::size_t>{15, 6}));
}

TEST_F(TextWriterTest, FailedWriteIsReportedAndLaterOutputDropped) {
  char path[16] = "";
  const os::Handle handle = os::createTemporaryFile(path);
  memfs::failTemporaryWriteAfter(4);
  char buffer[4];
  TextWriter out(handle, buffer, sizeof buffer, TextWriter::Flushing::kWhenFull);
  print(out, "abcdefgh\n");
  EXPECT_TRUE(out.failed());
  EXPECT_FALSE(out.flush());
  EXPECT_EQ(memfs::file(path), "abcd");
}

}  // namespace
