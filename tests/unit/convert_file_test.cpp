#include "convert/convert_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

#include "memory_os.h"
#include "number_text.h"
#include "row_label.h"
#include "textio/text_writer.h"

namespace {

const char kKept[] = "an existing file that must stay as it was\r\n";

class ConvertFileTest : public testing::Test {
 protected:
  void SetUp() override {
    memfs::reset();
    memfs::addFile("sub\\ARROW.VEK", numbers(1, 34, "\r\n"));
  }

  // Converts and returns what the console shows.
  std::string convert(const char* path, bool expectedResult) {
    char buffer[512];
    TextWriter console(os::kStandardOutput, buffer, sizeof buffer, TextWriter::Flushing::kWhenFull);
    EXPECT_EQ(convertFile(path, console), expectedResult);
    console.flush();
    return memfs::console();
  }
};

TEST_F(ConvertFileTest, WritesTheSourceBesideTheInput) {
  EXPECT_EQ(convert("sub\\ARROW.VEK", true), "\r\nARROW.VEK => ARROW.C completed.\r\n");
  const auto output = memfs::file("sub\\ARROW.C");
  ASSERT_TRUE(output.has_value());
  EXPECT_NE(output->find("MouPtrT cursorARROW = {\r\n   33, 34,\r\n  {0x1,0x2,"),
            std::string::npos);
  EXPECT_EQ(output->substr(output->size() - 14), "0x20}\r\n   };\r\n");
}

struct FailureCase {
  const char* label;
  void (*arrange)();
  const char* ending;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.label;
}

class ConvertFailureTest : public ConvertFileTest,
                           public testing::WithParamInterface<FailureCase> {};

// Reports the failure, in vek2c's words alone whatever reason the host gives,
// and leaves the existing output alone.
TEST_P(ConvertFailureTest, KeepsOldOutput) {
  memfs::addFile("sub\\ARROW.C", kKept);
  GetParam().arrange();
  const auto before = memfs::paths();
  EXPECT_EQ(convert("sub\\ARROW.VEK", false),
            std::string("\r\nARROW.VEK => ARROW.C not written: ") + GetParam().ending + "\r\n");
  EXPECT_EQ(memfs::file("sub\\ARROW.C"), kKept);
  EXPECT_EQ(memfs::paths(), before);  // and no temporary file is left
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ConvertFailureTest,
    testing::Values(
        FailureCase{"CannotOpen", [] { memfs::failOpen("sub\\ARROW.VEK", EACCES); },
                    "the cursor file cannot be read."},
        FailureCase{"ReadFails",
                    [] {
                      memfs::limitReadSize(10);
                      memfs::failReadAfter("sub\\ARROW.VEK", 20, EIO);
                    },
                    "the cursor file cannot be read."},
        FailureCase{"ReadFailsAtTheEnd",  // the last number may be cut short
                    [] {
                      memfs::addFile("sub\\ARROW.VEK", numbers(1, 33, "\r\n") + "34");
                      memfs::limitReadSize(numbers(1, 33, "\r\n").size() + 1);
                      memfs::failReadAfter("sub\\ARROW.VEK", numbers(1, 33, "\r\n").size() + 1,
                                           EIO);
                    },
                    "the cursor file cannot be read."},
        FailureCase{"Empty", [] { memfs::addFile("sub\\ARROW.VEK", ""); },
                    "value 1 of 34 is missing or not a number."},
        FailureCase{"Short", [] { memfs::addFile("sub\\ARROW.VEK", numbers(1, 33, "\r\n")); },
                    "value 34 of 34 is missing or not a number."},
        FailureCase{"CannotCreate", [] { memfs::failTemporaryCreate(EACCES); },
                    "the file cannot be created."},
        FailureCase{"CannotReplace", [] { memfs::failReplace("sub\\ARROW.C", EACCES); },
                    "the file cannot be created."},
        FailureCase{"WriteFails", [] { memfs::failTemporaryWriteAfter(100, ENOSPC); },
                    "writing failed."},
        FailureCase{"CloseFails", [] { memfs::failTemporaryClose(EIO); }, "writing failed."}),
    RowLabel());

TEST_F(ConvertFileTest, ValuesNeverCarryOverFromTheFileBefore) {
  memfs::addFile("B.VEK", "-1 -1");
  convert("sub\\ARROW.VEK", true);
  convert("B.VEK", false);
  EXPECT_FALSE(memfs::file("B.C").has_value());
}

}  // namespace
