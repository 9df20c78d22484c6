/*
 * Checks text reading, text writing and ranged reads against a host kept in memory, comparing
 * exact bytes. The reading tests pull a file through peek and advance up to the end mark. The
 * writing tests print through small buffers, so that the size of each block sent to the host can
 * be worked out beforehand. The range tests ask for pieces of a file of 100 bytes. Files, read
 * limits and failures are state shared by the tests, so each fixture resets it before a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "memory_os.h"
#include "textio/format.h"
#include "textio/seekable_reader.h"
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
    // peek leaves the byte where it is, so without advance the loop would not end. The value stays
    // an int until it is known not to be kEnd, as a char could not tell the end from a byte.
    for (int c = in.peek(); c != TextReader::kEnd; c = in.peek()) {
      text += static_cast<char>(c);
      in.advance();
    }
    // Asked after the loop, because a failed read also ends the data and looks like the end of the
    // file until then.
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
  // One byte for each host read parts the CR from its LF.
  memfs::limitReadSize(1);
  EXPECT_EQ(readAll("\r1\r\n\r2"), "1\n2");
}

TEST_F(TextReaderTest, DataEndsAtTheFirstCtrlZ) {
  // The space ends the hex escape, which would otherwise take in the digits 34; it lies past the
  // end mark, so it is not delivered.
  EXPECT_EQ(readAll("12\x1a 34\x1a"), "12");
  EXPECT_EQ(readAll(std::string(600, '7') + "\x1a" + "8"), std::string(600, '7'));
}

TEST_F(TextReaderTest, KeepsZeroBytesAndHighBytes) {
  // The length 3 is given because a string built from the bare literal would stop at the zero
  // byte.
  EXPECT_EQ(readAll(std::string("a\0\xff", 3)), std::string("a\0\xff", 3));
}

TEST_F(TextReaderTest, FailedReadEndsTheDataAndIsReported) {
  memfs::failReadAfter("F", 512);
  // Starts with the opposite of the expected value, so that a flag left unset would show.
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
  // Six letters, CR and LF make 8 bytes, one full block; the 5 bytes of the second line wait for
  // flush.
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
  // 12 bytes for the first line and 13 for the second make 25: six blocks of 4 and one byte over.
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
  // No flush is called and 512 bytes are far from full, so print itself sends them: 2 + 5 + 4 + 4
  // = 15 bytes, then 6.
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
  // The first block, abcd, uses up the 4 bytes allowed; the next one fails and nothing after it
  // reaches the file.
  EXPECT_EQ(memfs::file(path), "abcd");
}

class SeekableReaderTest : public testing::Test {
 protected:
  void SetUp() override {
    memfs::reset();
    for (int i = 0; i < 100; ++i) {
      // Each byte equals its own offset, so a range taken from the wrong place cannot compare
      // equal.
      bytes_ += static_cast<char>(i);
    }
    memfs::addFile("F", bytes_);
  }

  // Reads `count` bytes from `offset` on; "(none)" when there are not as many.
  static std::string readAt(SeekableReader& in, std::uint32_t offset, std::uint16_t count) {
    std::string out(count, '\0');
    return in.read(offset, out.data(), count) ? out : "(none)";
  }

  std::string bytes_;
};

// Ranges before, across and after the buffer's, from the file or memory alike,
// however short the host's reads.
TEST_F(SeekableReaderTest, ReadsAnyRangeThroughItsBuffer) {
  memfs::limitReadSize(3);
  unsigned char buffer[16];
  SeekableReader file(os::openForReading("F"), buffer, sizeof buffer);
  SeekableReader memory(reinterpret_cast<const unsigned char*>(bytes_.data()), 100);
  for (SeekableReader* in : {&file, &memory}) {
    for (const auto& [offset, count] :
         {std::pair<std::uint32_t, std::uint16_t>{90, 10}, {5, 40}, {3, 4}, {44, 1}, {0, 100}}) {
      EXPECT_EQ(readAt(*in, offset, count), bytes_.substr(offset, count)) << offset;
    }
    // 95 + 6 is one byte past the end: a range that fits in part is refused whole, and this does
    // not count as a failure.
    EXPECT_EQ(readAt(*in, 95, 6), "(none)");
    EXPECT_EQ(readAt(*in, 100, 1), "(none)");
    EXPECT_EQ(readAt(*in, 70000, 1), "(none)");
    EXPECT_FALSE(in->failed());
  }
}

TEST_F(SeekableReaderTest, TellsAFailedSeekOrReadFromTheEnd) {
  unsigned char buffer[16];
  memfs::failReadAfter("F", 20, 5);
  SeekableReader reads(os::openForReading("F"), buffer, sizeof buffer);
  EXPECT_EQ(readAt(reads, 0, 16), bytes_.substr(0, 16));
  EXPECT_EQ(readAt(reads, 16, 8), "(none)");
  EXPECT_TRUE(reads.failed());
  EXPECT_EQ(os::lastError(), 5);
  // The reason differs from the 5 above, so an error left over from the first reader cannot pass
  // for this one.
  memfs::failSeek("F", 9);
  SeekableReader seeks(os::openForReading("F"), buffer, sizeof buffer);
  EXPECT_EQ(readAt(seeks, 0, 1), "(none)");
  EXPECT_TRUE(seeks.failed());
  EXPECT_EQ(os::lastError(), 9);
}

}  // namespace
