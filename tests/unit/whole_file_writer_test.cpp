/*
 * Runs WholeFileWriter against an in-memory file system: begin opens a temporary file, print fills
 * it through out(), and finish puts it in the target's place. The tests check paths and contents
 * between these steps. The memfs state is shared, so each test starts by resetting it.
 */
#include "textio/whole_file_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_os.h"
#include "textio/format.h"

namespace {

class WholeFileWriterTest : public testing::Test {
 protected:
  void SetUp() override { memfs::reset(); }
  char buffer_[8];  // smaller than the text, so it goes out in several writes
};

// The temporary file is made in the target's directory, where a rename can
// put it in place.
TEST_F(WholeFileWriterTest, WritesBesideTheTargetAndReplacesIt) {
  struct {
    const char* target;
    const char* temporary;
  } const cases[] = {
      {"sub\\ARROW.C", "sub\\TEMP0001"},
      {"a/b/ARROW.C", "a/b/TEMP0001"},
      {"ARROW.C", "TEMP0001"},
      {"Q:ARROW.C", "Q:TEMP0001"},
  };
  for (const auto& c : cases) {
    // The path lists below are compared whole, so a file left from the previous case would fail
    // them.
    memfs::reset();
    memfs::addFile(c.target, "old");
    WholeFileWriter file(buffer_, sizeof buffer_);
    ASSERT_TRUE(file.begin(c.target));
    print(file.out(), "a new text\n");
    EXPECT_EQ(memfs::file(c.target), "old");
    EXPECT_EQ(memfs::paths(), (std::vector<std::string>{c.target, c.temporary}));
    EXPECT_EQ(file.finish(), WholeFileWriter::Result::kReplaced);
    EXPECT_EQ(memfs::paths(), std::vector<std::string>{c.target});
    // The 11 characters printed become 12 bytes, as the line feed is stored as CR LF.
    EXPECT_EQ(memfs::file(c.target), "a new text\r\n");
  }
}

TEST_F(WholeFileWriterTest, AnUnfinishedFileLeavesNothingBehind) {
  {
    WholeFileWriter file(buffer_, sizeof buffer_);
    ASSERT_TRUE(file.begin("ARROW.C"));
    print(file.out(), "a new text\n");
  }
  // The writer's destructor has run by here, without finish, and must have removed the temporary
  // file.
  EXPECT_TRUE(memfs::paths().empty());
}

TEST_F(WholeFileWriterTest, NothingIsReplacedWithoutATemporaryFile) {
  memfs::addFile("ARROW.C", "old");
  memfs::failTemporaryCreate();
  WholeFileWriter file(buffer_, sizeof buffer_);
  EXPECT_FALSE(file.begin("ARROW.C"));
  // After a failed begin, finish can still be called and reports that failure.
  EXPECT_EQ(file.finish(), WholeFileWriter::Result::kCannotCreate);
  EXPECT_EQ(memfs::file("ARROW.C"), "old");
}

}  // namespace
