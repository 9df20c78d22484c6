/*
 * Runs the whole vek2c command on files in memory and compares its exit status, its exact console
 * text and the sources it leaves. Each test puts in cursor files, calls run with the arguments
 * after the program name, then looks at the results. The sizes of the console writes are compared
 * too, as they differ between a terminal and redirected output.
 */
#include "cli/vek2c_main.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "memory_os.h"
#include "number_text.h"

namespace {

class FrontEndTest : public testing::Test {
 protected:
  void SetUp() override { memfs::reset(); }

  static int run(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "VEK2C");
    return vek2cMain(static_cast<int>(arguments.size()), arguments.data());
  }
};

TEST_F(FrontEndTest, GoesOnAfterAFailureAndReportsItInTheStatus) {
  memfs::addFile("A.VEK", numbers(1, 34, "\n"));
  // The values stop at 3, so the fourth of the 34 is the first one missing.
  memfs::addFile("B.VEK", numbers(1, 3, "\n"));
  memfs::addFile("C.VEK", numbers(1, 34, "\n"));
  EXPECT_EQ(run({"*"}), 1);
  EXPECT_EQ(memfs::console(),
            "\r\nA.VEK => A.C completed.\r\n"
            "\r\nB.VEK => B.C not written: value 4 of 34 is missing or not a number.\r\n"
            "\r\nC.VEK => C.C completed.\r\n");
  EXPECT_TRUE(memfs::file("C.C").has_value());
}

TEST_F(FrontEndTest, MatchesThatShareAnOutputWriteItOnce) {
  memfs::addFile("ARROW.vek", numbers(1, 34, "\n"));
  // The values 2 to 35 mark this file: a source ending in 34, 35 can have come from no other
  // match.
  memfs::addFile("ARROW.VEK", numbers(2, 35, "\n"));
  memfs::addFile("ARROW.Vek", numbers(1, 34, "\n"));
  EXPECT_EQ(run({"ARROW"}), 1);
  EXPECT_EQ(memfs::console(),
            "\r\nARROW.vek => ARROW.C not written: another cursor file of this run writes it.\r\n"
            "\r\nARROW.VEK => ARROW.C completed.\r\n"
            "\r\nARROW.Vek => ARROW.C not written: another cursor file of this run writes it.\r\n");
  EXPECT_NE(memfs::file("ARROW.C")->find("   34, 35,"), std::string::npos);
}

TEST_F(FrontEndTest, CreatedSourcesNeverBecomeMatches) {
  memfs::addFile("A.VEK", numbers(1, 34, "\n"));
  EXPECT_EQ(run({"*.*"}), 0);
  EXPECT_EQ(memfs::paths(), (std::vector<std::string>{"A.VEK", "A.C"}));
}

TEST_F(FrontEndTest, RedirectedOutputGoesOutInBlocksOf512) {
  for (const char* name :
       {"AAAAAAAA.VEK", "BBBBBBBB.VEK", "CCCCCCCC.VEK", "DDDDDDDD.VEK", "EEEEEEEE.VEK",
        "FFFFFFFF.VEK", "GGGGGGGG.VEK", "HHHHHHHH.VEK", "IIIIIIII.VEK", "JJJJJJJJ.VEK",
        "KKKKKKKK.VEK", "LLLLLLLL.VEK", "MMMMMMMM.VEK", "NNNNNNNN.VEK", "OOOOOOOO.VEK"}) {
    memfs::addFile(name, numbers(1, 34, "\n"));
  }
  EXPECT_EQ(run({"*"}), 0);
  // A message is 2 + 12 + 4 + 10 + 11 + 2 = 41 bytes, and 15 of them make 615: one block of 512
  // and the 103 left over.
  EXPECT_EQ(memfs::consoleWrites(), (std::vector<std::size_t>{512, 41 * 15 - 512}));
}

TEST_F(FrontEndTest, TerminalOutputShowsEachMessageAtOnce) {
  memfs::setTerminal(true);
  memfs::addFile("A.VEK", numbers(1, 34, "\n"));
  EXPECT_EQ(run({"A"}), 0);
  // The name and arrow go out first, 2 + 5 + 4 = 11 bytes; the outcome follows as 3 + 11 + 2 = 16.
  EXPECT_EQ(memfs::consoleWrites(), (std::vector<std::size_t>{11, 16}));
}

TEST_F(FrontEndTest, LostReportFailsTheRunButNotTheConversions) {
  memfs::failConsoleWrites();
  memfs::addFile("A.VEK", numbers(1, 34, "\n"));
  EXPECT_EQ(run({"A"}), 1);
  EXPECT_TRUE(memfs::file("A.C").has_value());
}

}  // namespace
