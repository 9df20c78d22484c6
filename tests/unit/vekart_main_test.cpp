/*
 * Runs the whole vekart command on files in memory, with a codec of its own in place of a real PNG
 * one, and compares status, messages and resulting files byte for byte. A test sets up files,
 * failures and what the codec is to report, calls run, and then reads what the command wrote and
 * what it asked of the codec. Since the codec answers with fixed values, a cursor file made from
 * an image can be foretold in full. The codec talks to the tests through globals, which SetUp puts
 * back along with the file system. Tables of rows cover the host's reasons, refused outputs and
 * wrong command lines.
 */
#include "cli/vekart_main.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/vekart_usage.h"
#include "memory_os.h"
#include "number_text.h"
#include "row_label.h"
#include "windows_cursor_file.h"

namespace {

// Bytes that a text writer would change, line feeds and carriage returns, and
// a Hotspot text, as every image that png writes holds.
const std::string kImage = std::string(
                               "\x89PNG\r\n\x1a\n\0\0\0\x0btEXtHotspot\0"
                               "5,6\0\0\0\0",
                               31) +
                           "-an image-\n";

// A stand-in for the host's codec: reads every image as a pointer whose
// hot spot is 5,6 when `imageHotSpot`, with the notes of `imageNotes`, noting
// the options and the bytes asked for; and encodes every pointer as kImage,
// noting the scale.
bool imageHotSpot = true;
// Copied into the result of every image read, except hotSpotFound, which imageHotSpot decides.
PngRead imageNotes = {};
// Holds the latest request alone: after a run over A.PNG and B.PNG it tells what was asked for
// B.PNG.
struct ImageAsked {
  std::uint32_t offset;
  std::uint32_t length;
  ImageOptions options;
  bool ofCursor;  // with a Windows cursor entry's hot spot, `entry`
  // All zero when ofCursor is false, so look at ofCursor before reading it.
  EntryHotSpot entry;
} imageAsked = {};
// Back to 0 before each test; as 0 is no valid scale, it also shows that nothing was encoded.
std::uint16_t encodedScale = 0;

// Succeeds whatever the file holds, and leaves the message buffer alone. Errors in these tests
// therefore come from the command or the host, not from decoding.
bool readImage(const char*, std::uint32_t offset, std::uint32_t length, const ImageOptions& options,
               const EntryHotSpot* entry, CursorValues& values, PngRead& read, char*, std::size_t) {
  for (std::uint16_t& word : values.maskWords) {
    // 0x1234 is 4660 in decimal, the word that the expected cursor files repeat.
    word = 0x1234;
  }
  // Set even when imageHotSpot is false, so a test can tell the codec's values from a hot spot the
  // command put in itself.
  values.hotSpot[0] = 5;
  values.hotSpot[1] = 6;
  read = imageNotes;
  // Must follow the copy above, which would otherwise overwrite it.
  read.hotSpotFound = imageHotSpot;
  // entry is null for an image that is a file of its own; it is copied here because the pointer
  // may not outlive the call.
  imageAsked = {offset, length, options, entry != nullptr,
                entry != nullptr ? *entry : EntryHotSpot{}};
  return true;
}

// Hands out the bytes of kImage itself, which the caller must not free. The size has to go with
// them, as the image contains zero bytes.
const unsigned char* encodeImage(const CursorValues&, std::uint16_t scale, std::size_t& size) {
  encodedScale = scale;
  size = kImage.size();
  return reinterpret_cast<const unsigned char*>(kImage.data());
}

const PngCodec kCodec = {readImage, encodeImage};

class VekartTest : public testing::Test {
 protected:
  // The globals outlive a test, so one that sets imageNotes or imageHotSpot would otherwise change
  // the next. A memfs::reset inside a test does not touch them.
  void SetUp() override {
    memfs::reset();
    imageHotSpot = true;
    imageNotes = {};
    imageAsked = {};
    encodedScale = 0;
  }

  static int run(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "VEKART");
    // The help text ends in a bare line feed; on the console it is expected with CR LF.
    return vekartMain(static_cast<int>(arguments.size()), arguments.data(), "the help\n", kCodec);
  }

  // As on DOS: no PNG codec, and the DOS help.
  static int runWithoutPng(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "VEKART");
    return vekartMain(static_cast<int>(arguments.size()), arguments.data(), kVekartDosHelp);
  }
};

// What a usage error writes: the line that says what is wrong, then where help is.
std::string usageError(const std::string& line) {
  // A usage error starts with the program's name, while a failure of one input starts with that
  // file's name and has no second line. Comparing the whole text keeps the two kinds apart.
  return "vekart: " + line + "\r\nTry 'vekart --help'.\r\n";
}

std::string cursorFile(const std::string& words, const std::string& hotSpot) {
  std::string text;
  // 32 equal mask words, one to a line; with the two coordinates in hotSpot, which bring their own
  // line ends, they make the 34 values of a cursor file.
  for (int i = 0; i < 32; ++i) {
    text += words + "\r\n";
  }
  return text + hotSpot;
}

TEST_F(VekartTest, PngWritesTheImageBytesAsTheyAre) {
  memfs::addFile("D\\ARROW.VEK", numbers(1, 34, "\n"));
  // The pattern has no extension and still finds the .VEK file, and the image goes into the folder
  // of its input.
  EXPECT_EQ(run({"png", "D\\ARROW", "--scale", "64"}), 0);
  EXPECT_EQ(memfs::file("D\\ARROW.PNG"), kImage);
  EXPECT_EQ(memfs::errors(), "");
}

TEST_F(VekartTest, PngWritesEachNameOnceAndGoesOnAfterAFailure) {
  memfs::addFile("ARROW.vek", numbers(1, 34, "\n"));
  memfs::addFile("SHORT.VEK", numbers(1, 3, "\n"));
  memfs::addFile("ARROW.VEK", numbers(1, 34, "\n"));
  EXPECT_EQ(run({"png", "*"}), 1);
  // Both spellings of ARROW lead to ARROW.PNG. The one in capitals gets it although it was added
  // last, and the other is reported rather than overwriting it.
  EXPECT_EQ(memfs::errors(),
            "ARROW.vek: another cursor file of this run writes ARROW.PNG.\r\n"
            "SHORT.VEK: value 4 of 34 is missing or not a number.\r\n");
  EXPECT_EQ(memfs::file("ARROW.PNG"), kImage);
  // No SHORT.PNG and no temporary file may be left behind by the input that failed.
  EXPECT_EQ(memfs::paths(),
            (std::vector<std::string>{"ARROW.vek", "SHORT.VEK", "ARROW.VEK", "ARROW.PNG"}));
}

TEST_F(VekartTest, PngTakesScalesFrom1To64) {
  memfs::addFile("A.VEK", numbers(1, 34, "\n"));
  // 0 and 65 lie just outside the range, signs and trailing letters are refused, and the last
  // value is too large for 32 bits, so it must not wrap round into the range.
  for (const char* scale : {"0", "65", "+2", "-2", "2x", "", "99999999999"}) {
    memfs::reset();
    memfs::addFile("A.VEK", numbers(1, 34, "\n"));
    EXPECT_EQ(run({"png", "A", "--scale", scale}), 1) << scale;
    EXPECT_EQ(memfs::errors(), usageError("--scale: N must be from 1 to 64")) << scale;
    EXPECT_FALSE(memfs::file("A.PNG").has_value()) << scale;
  }

  // The last pass of the loop left its A.VEK in place, which the runs from here on use.
  EXPECT_EQ(run({"png", "A"}), 0);
  EXPECT_EQ(encodedScale, 1);
  // A leading zero does not mean octal: 064 is 64, not 52.
  EXPECT_EQ(run({"png", "--SCALE", "064", "A"}), 0) << memfs::errors();
  EXPECT_EQ(encodedScale, 64);
}

TEST_F(VekartTest, NothingMatchingIsOneLineNamingThePattern) {
  for (const char* command : {"show", "png"}) {
    memfs::reset();
    EXPECT_EQ(run({command, "D\\none.x"}), 1) << command;
    // The message names the pattern as it was searched for, with .x replaced by .VEK.
    EXPECT_EQ(memfs::errors(), "vekart: no cursor file matches D\\none.VEK\r\n") << command;
    EXPECT_EQ(memfs::console(), "") << command;
  }
}

// A --hot value that is no hot spot is a wrong argument: nothing is made.
TEST_F(VekartTest, HotOptionTakesTwoCoordinatesFromMinus16To16) {
  memfs::addFile("A.PNG", kImage);
  // These are two proper numbers with one out of range, so the message gives the range; the values
  // of the next loop are not of the form X,Y and are quoted back instead.
  for (const char* hot : {"17,0", "0,-17", "99999999999,0"}) {
    memfs::reset();
    memfs::addFile("A.PNG", kImage);
    EXPECT_EQ(run({"make", "A.PNG", "--hot", hot}), 1) << hot;
    EXPECT_EQ(memfs::errors(), usageError("--hot: X and Y must be from -16 to 16")) << hot;
  }
  // A space, a sign without digits, a missing or an empty coordinate each spoil the form.
  for (const std::string hot : {"1,2x", "1, 2", "1", "+,1", "1,,2", ""}) {
    memfs::reset();
    memfs::addFile("A.PNG", kImage);
    EXPECT_EQ(run({"make", "A.PNG", "--hot", hot.c_str()}), 1) << hot;
    EXPECT_EQ(memfs::errors(), usageError("--hot takes X,Y, not '" + hot + "'")) << hot;
  }
  EXPECT_FALSE(memfs::file("A.VEK").has_value());
  // A sign and leading zeros are allowed here, unlike the sign for --scale: +016 becomes 16, and
  // -0 is written as 0.
  EXPECT_EQ(run({"make", "A.PNG", "--hot", "+016,-0"}), 0);
  EXPECT_EQ(memfs::file("A.VEK"), cursorFile("4660", "16\r\n0\r\n"));
}

// The options stand anywhere among the files, and hold for all of them.
TEST_F(VekartTest, MakeTakesOptionsAmongTheFiles) {
  memfs::addFile("A.PNG", kImage);
  memfs::addFile("B.PNG", kImage);
  EXPECT_EQ(run({"make", "A.PNG", "--hot", "1,2", "B.PNG"}), 0);
  // 1,2 stands in place of the codec's 5,6 in both files, though --hot came after the first of
  // them.
  EXPECT_EQ(memfs::file("A.VEK"), cursorFile("4660", "1\r\n2\r\n"));
  EXPECT_EQ(memfs::file("B.VEK"), cursorFile("4660", "1\r\n2\r\n"));
  EXPECT_EQ(memfs::errors(), "");

  // A value that reads as an option is the option's value.
  EXPECT_EQ(run({"make", "-o", "--hot", "A.PNG"}), 1);
  // With --hot taken as the output's name, A.PNG is the one input. The command line is then valid,
  // and the name is refused in a message about the file, without the line on help.
  EXPECT_EQ(memfs::errors(),
            "A.PNG: --hot does not end in .VEK, as a cursor file must; choose one with -o "
            "NAME.VEK.\r\n");
}

TEST_F(VekartTest, HotOptionWinsOverTheInputsOwnAndSilencesTheNote) {
  imageHotSpot = false;
  memfs::addFile("A.PNG", kImage);
  EXPECT_EQ(run({"make", "A.PNG"}), 0);
  EXPECT_EQ(memfs::errors(), "A.PNG: no Hotspot text; the hot spot is 0,0.\r\n");
  // The values are written as the codec left them, here 5,6; the 0,0 of the note is not worked out
  // from them.
  EXPECT_EQ(memfs::file("A.VEK"), cursorFile("4660", "5\r\n6\r\n"));

  memfs::reset();
  memfs::addFile("A.PNG", kImage);
  // The two ends of the range, one for each coordinate, replace the codec's 5,6.
  EXPECT_EQ(run({"make", "--hot", "-16,16", "A.PNG"}), 0);
  EXPECT_EQ(memfs::file("A.VEK"), cursorFile("4660", "-16\r\n16\r\n"));
}

// --crop and --nearest go to the codec, for every file; its counts come back
// as notes, and the run succeeds.
TEST_F(VekartTest, MakeCropsAndTakesTheNearestColourWithNotes) {
  memfs::addFile("A.PNG", kImage);
  memfs::addFile("B.PNG", kImage);
  // 9 pixels cut and 57 taken as the nearest colour, reported for both files because the codec
  // gives the same notes each time.
  imageNotes = {false, 9, 57};
  EXPECT_EQ(run({"make", "A.PNG", "--CROP", "B.PNG", "--nearest"}), 0);
  EXPECT_EQ(memfs::errors(),
            "A.PNG: 9 pixels outside the 16 x 16 box were cut.\r\n"
            "A.PNG: 57 pixels of other colours were taken as black or white (--nearest).\r\n"
            "B.PNG: 9 pixels outside the 16 x 16 box were cut.\r\n"
            "B.PNG: 57 pixels of other colours were taken as black or white (--nearest).\r\n");
  // What is seen here was asked for B.PNG, the last file, so --crop from before it and --nearest
  // from after it both reached it.
  EXPECT_TRUE(imageAsked.options.crop);
  EXPECT_TRUE(imageAsked.options.nearest);
  // An image that is a file of its own is asked for from its first byte to the file's end.
  EXPECT_EQ(imageAsked.offset, 0u);
  EXPECT_EQ(imageAsked.length, kToFileEnd);
  EXPECT_FALSE(imageAsked.ofCursor);
  EXPECT_EQ(memfs::file("B.VEK"), cursorFile("4660", "5\r\n6\r\n"));

  memfs::reset();
  memfs::addFile("A.PNG", kImage);
  // A count of 1 needs the singular, in the noun as well as the verb. The run below gives no
  // options, so the notes follow from the counts alone.
  imageNotes = {false, 1, 1};
  EXPECT_EQ(run({"make", "A.PNG"}), 0);
  EXPECT_EQ(memfs::errors(),
            "A.PNG: 1 pixel outside the 16 x 16 box was cut.\r\n"
            "A.PNG: 1 pixel of other colours was taken as black or white (--nearest).\r\n");
  EXPECT_FALSE(imageAsked.options.crop);
  EXPECT_FALSE(imageAsked.options.nearest);
}

// A cursor file of any size is read from the file: its image of the choice,
// or of --image N; --list prints the images and makes nothing; a PNG image in
// it goes to the codec by its range of the file.
TEST_F(VekartTest, MakesAndListsWindowsCursorsOfAnySize) {
  const std::vector<std::string> large(64, std::string(64, '.'));
  std::vector<std::string> small(16, std::string(16, '.'));
  // Two marked pixels in the first row make this image unlike the blank large ones, so a wrong
  // choice would show in the cursor file.
  small[0].replace(0, 2, "#O");
  const std::string file = windowsCursorFile(
      {{large, 0, 0, 32}, {small, 1, 0, 1}, {large, 7, 9, 1, true, kImage}, {large, 0, 0, 24}});
  // The 32-bit image alone has 64 x 64 x 4 = 16384 bytes of colour, twice the 8192 bytes that are
  // the limit for art.
  ASSERT_GT(file.size(), 16384u);
  memfs::addFile("BIG.CUR", file);
  // The same pointer as image 2, written as art. Making both and comparing the results shows which
  // image was chosen without spelling out the mask words.
  std::string art = "hot 1 0\n";
  for (const std::string& row : small) {
    art += row + std::string(16 - row.size(), '.') + "\n";
  }
  memfs::addFile("SMALL.ART", art);
  EXPECT_EQ(run({"make", "BIG.CUR", "SMALL.ART"}), 0);
  EXPECT_EQ(memfs::file("BIG.VEK"), memfs::file("SMALL.VEK"));
  // Images are counted from 1, so 3 is the one stored as PNG.
  EXPECT_EQ(run({"make", "--image", "3", "-o", "PNG.VEK", "BIG.CUR"}), 0);
  EXPECT_EQ(memfs::file("PNG.VEK"), cursorFile("4660", "5\r\n6\r\n"));
  // The codec must be given the place of the PNG bytes within the cursor file, not 0 as for a PNG
  // file.
  const std::size_t pngAt = file.find(kImage);
  EXPECT_EQ(imageAsked.offset, pngAt);
  EXPECT_EQ(imageAsked.length, kImage.size());
  EXPECT_TRUE(imageAsked.ofCursor);
  // The hot spot of the entry, 7,9, goes to the codec along with the image. The file made above
  // still holds 5,6, as the codec has the last word.
  EXPECT_EQ(imageAsked.entry.x, 7);
  EXPECT_EQ(imageAsked.entry.y, 9);
  EXPECT_EQ(memfs::errors(), "");

  const auto files = memfs::paths();
  // Image 9 does not exist, yet the run succeeds: a listing does not look the number up.
  EXPECT_EQ(run({"make", "--list", "BIG.CUR", "--image", "9"}), 0);
  EXPECT_EQ(memfs::console(),
            "BIG.CUR:\r\n"
            "  image 1: 64 x 64, 32-bit, hot spot 0,0\r\n"
            "  image 2: 16 x 16, 1-bit, hot spot 1,0 (default)\r\n"
            "  image 3: 64 x 64, PNG, hot spot 7,9\r\n"
            "  image 4: 64 x 64, 24-bit, hot spot 0,0\r\n");
  EXPECT_EQ(memfs::paths(), files);

  // A.PNG was not added, so both inputs fail, each for its own reason; the failure of the first
  // does not stop the second.
  EXPECT_EQ(run({"make", "--image", "5", "BIG.CUR", "A.PNG"}), 1);
  EXPECT_EQ(memfs::errors(),
            "BIG.CUR: there is no image 5; the file holds 4.\r\n"
            "A.PNG: the file cannot be read.\r\n");
}

TEST_F(VekartTest, TakesCommandsAndOptionsInEitherCase) {
  memfs::addFile("A.PNG", kImage);
  EXPECT_EQ(run({"MAKE", "A.PNG", "-O", "B.VEK"}), 0);
  EXPECT_TRUE(memfs::file("B.VEK").has_value());
  EXPECT_EQ(run({"Show", "B"}), 0);
  // These 13 characters are the 7 of the name line, its CR LF and the start of the hot spot line.
  EXPECT_EQ(memfs::console().substr(0, 13), "; B.VEK\r\nhot ");
}

TEST_F(VekartTest, AFailedWriteLeavesTheCursorFileAsItWas) {
  memfs::addFile("A.PNG", kImage);
  memfs::addFile("A.VEK", "the old values\r\n");
  memfs::failTemporaryWriteAfter(20);
  EXPECT_EQ(run({"make", "A.PNG"}), 1);
  EXPECT_EQ(memfs::errors(), "A.PNG: writing A.VEK failed.\r\n");
  EXPECT_EQ(memfs::file("A.VEK"), "the old values\r\n");
}

TEST_F(VekartTest, RefusesInputsLargerThanAnyPointer) {
  // Exactly at the limit the file is read, and fails only for having no rows; one byte more and it
  // is refused for its size, with no look at the art.
  memfs::addFile("BIG.ART", std::string(8192, ';'));
  memfs::addFile("HUGE.ART", std::string(8193, ';'));
  EXPECT_EQ(run({"make", "BIG.ART", "HUGE.ART"}), 1);
  EXPECT_EQ(memfs::errors(),
            "BIG.ART: line 1: the art ends after 0 rows; it needs 16.\r\n"
            "HUGE.ART: the file is larger than 8192 bytes, too large for a pointer.\r\n");
}

// A read that fails anywhere, also past the bytes that make reads, fails the
// input; reads that move a few bytes at a time read it all.
TEST_F(VekartTest, AnInputWhoseReadFailsIsNotMade) {
  memfs::addFile("A.PNG", kImage);
  memfs::addFile("BIG.ART", std::string(9000, ';'));
  memfs::failReadAfter("A.PNG", 10);
  // The file has 9000 bytes and the read fails at 8192, so the size limit is passed only by a read
  // that fails. The failure must be reported, not a file that is too large.
  memfs::failReadAfter("BIG.ART", 8192);
  EXPECT_EQ(run({"make", "A.PNG", "BIG.ART"}), 1);
  EXPECT_EQ(memfs::errors(),
            "A.PNG: the file cannot be read.\r\nBIG.ART: the file cannot be read.\r\n");
  // Neither a cursor file nor a temporary one may remain.
  EXPECT_EQ(memfs::paths(), (std::vector<std::string>{"A.PNG", "BIG.ART"}));

  memfs::reset();
  memfs::addFile("A.PNG", kImage);
  // A read that returns fewer bytes than asked for is not the end of the file; the rest has to be
  // asked for again.
  memfs::limitReadSize(3);
  EXPECT_EQ(run({"make", "A.PNG"}), 0);
  EXPECT_EQ(memfs::file("A.VEK"), cursorFile("4660", "5\r\n6\r\n"));
}

// A message about a file that cannot be read or written ends with the host's
// reason where it gives one, and is as it was where it gives none.
struct ReasonRow {
  const char* label;
  std::vector<const char*> arguments;
  // A plain function pointer, so the lambdas of the table can capture nothing and name their file
  // themselves.
  void (*fail)(int reason);
  int reason;
  // Without the final full stop, as the test adds either that or a colon with the host's words.
  const char* message;  // up to its end
  const char* words;    // the host's for `reason`
};

class VekartReason : public VekartTest, public testing::WithParamInterface<ReasonRow> {};

TEST_P(VekartReason, EndsTheMessageWhereTheHostGivesOne) {
  const ReasonRow& row = GetParam();
  // The same failure twice: with EACCES the line ends in "read: Permission denied.", with 0, which
  // stands for no reason, in "read."
  for (const int reason : {row.reason, 0}) {
    memfs::reset();
    memfs::addFile("A.PNG", kImage);
    memfs::addFile("A.VEK", numbers(1, 34, "\n"));
    // Has to come after the reset, which clears failures, and before the run.
    row.fail(reason);
    EXPECT_EQ(run(row.arguments), 1) << reason;
    // The first part is made a std::string because two C strings cannot be joined with +.
    const std::string end = reason != 0 ? std::string(": ") + row.words + "." : ".";
    EXPECT_EQ(memfs::errors(), row.message + end + "\r\n") << reason;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, VekartReason,
    testing::Values(ReasonRow{"MakeOpen",
                              {"make", "A.PNG"},
                              [](int r) { memfs::failOpen("A.PNG", r); },
                              EACCES,
                              "A.PNG: the file cannot be read",
                              "Permission denied"},
                    ReasonRow{"MakeRead",
                              {"make", "A.PNG"},
                              [](int r) { memfs::failReadAfter("A.PNG", 10, r); },
                              EIO,
                              "A.PNG: the file cannot be read",
                              "Input/output error"},
                    ReasonRow{"MakeCreate",
                              {"make", "A.PNG"},
                              [](int r) { memfs::failTemporaryCreate(r); },
                              EROFS,
                              "A.PNG: A.VEK cannot be created",
                              "Read-only file system"},
                    ReasonRow{"MakeReplace",
                              {"make", "A.PNG"},
                              [](int r) { memfs::failReplace("A.VEK", r); },
                              EACCES,
                              "A.PNG: A.VEK cannot be created",
                              "Permission denied"},
                    ReasonRow{"MakeWrite",
                              {"make", "A.PNG"},
                              [](int r) { memfs::failTemporaryWriteAfter(20, r); },
                              ENOSPC,
                              "A.PNG: writing A.VEK failed",
                              "No space left on device"},
                    ReasonRow{"MakeClose",
                              {"make", "A.PNG"},
                              [](int r) { memfs::failTemporaryClose(r); },
                              EIO,
                              "A.PNG: writing A.VEK failed",
                              "Input/output error"},
                    ReasonRow{"ShowOpen",
                              {"show", "A"},
                              [](int r) { memfs::failOpen("A.VEK", r); },
                              EACCES,
                              "A.VEK: the cursor file cannot be read",
                              "Permission denied"},
                    ReasonRow{"ShowRead",
                              {"show", "A"},
                              [](int r) { memfs::failReadAfter("A.VEK", 10, r); },
                              EIO,
                              "A.VEK: the cursor file cannot be read",
                              "Input/output error"},
                    ReasonRow{"PngCreate",
                              {"png", "A"},
                              [](int r) { memfs::failTemporaryCreate(r); },
                              EACCES,
                              "A.VEK: A.PNG cannot be created",
                              "Permission denied"},
                    ReasonRow{"PngWrite",
                              {"png", "A"},
                              [](int r) { memfs::failTemporaryWriteAfter(4, r); },
                              ENOSPC,
                              "A.VEK: writing A.PNG failed",
                              "No space left on device"}),
    RowLabel());

// A reason is told with its own failure only: the next file's, which has
// none, ends as it always did.
TEST_F(VekartTest, AReasonIsNeverToldOfAnotherFile) {
  memfs::addFile("A.PNG", kImage);
  memfs::addFile("B.PNG", kImage);
  // The first file fails with a reason and the second without one. If the reason were kept between
  // files, "Permission denied" would turn up in the second line as well.
  memfs::failOpen("A.PNG", EACCES);
  memfs::failReplace("B.VEK");
  EXPECT_EQ(run({"make", "A.PNG", "B.PNG"}), 1);
  EXPECT_EQ(memfs::errors(),
            "A.PNG: the file cannot be read: Permission denied.\r\n"
            "B.PNG: B.VEK cannot be created.\r\n");
}

// Every file with its bytes, to show that a run changed nothing.
std::vector<std::pair<std::string, std::optional<std::string>>> allFiles() {
  std::vector<std::pair<std::string, std::optional<std::string>>> files;
  // Goes through all paths, so a file added, removed or left over makes the lists differ just as
  // changed bytes do.
  for (const std::string& path : memfs::paths()) {
    files.emplace_back(path, memfs::file(path));
  }
  return files;
}

struct RefusedOutput {
  // What follows make on the command line; the test puts the command in front.
  std::vector<const char*> arguments;
  // The complete text of the errors, CR LF included, unlike the rows of the other tables.
  const char* error;
};

class VekartRefusedOutput : public VekartTest, public testing::WithParamInterface<RefusedOutput> {};

TEST_P(VekartRefusedOutput, NamesTheFileAndChangesNothing) {
  memfs::ignoreCaseOfNames();  // as on DOS: x.Vek is X.VEK
  memfs::addFile("IN.PNG", kImage);
  memfs::addFile("HAND.C", "int hand;\n");
  memfs::addFile("X.VEK", kImage);
  // Taken after the files are added and before the run, so any difference is the run's doing.
  const auto before = allFiles();
  std::vector<const char*> arguments = {"make"};
  arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  EXPECT_EQ(run(arguments), 1);
  EXPECT_EQ(memfs::errors(), GetParam().error);
  EXPECT_EQ(allFiles(), before);
}

// The first three names fail on the extension: XVEK shows that the dot counts, and HAND.C, which
// is also the input, shows that the extension is looked at first. The last two are the input
// itself, once because the output's name is derived from X.VEK and once because x.Vek is the same
// file when case is ignored.
INSTANTIATE_TEST_SUITE_P(
    Outputs, VekartRefusedOutput,
    testing::Values(
        RefusedOutput{{"HAND.C", "-o", "HAND.C"},
                      "HAND.C: HAND.C does not end in .VEK, as a cursor file must; choose one "
                      "with -o NAME.VEK.\r\n"},
        RefusedOutput{{"IN.PNG", "-o", "X.TXT"},
                      "IN.PNG: X.TXT does not end in .VEK, as a cursor file must; choose one "
                      "with -o NAME.VEK.\r\n"},
        RefusedOutput{{"IN.PNG", "-o", "XVEK"},
                      "IN.PNG: XVEK does not end in .VEK, as a cursor file must; choose one "
                      "with -o NAME.VEK.\r\n"},
        RefusedOutput{{"X.VEK"},
                      "X.VEK: X.VEK is the input itself; choose another with -o NAME.VEK.\r\n"},
        RefusedOutput{{"X.VEK", "-o", "x.Vek"},
                      "X.VEK: x.Vek is the input itself; choose another with -o NAME.VEK.\r\n"}));

// Where names keep their case, an output spelt otherwise is a file of its own.
TEST_F(VekartTest, AnOutputSpeltOtherwiseThanTheInputIsAnotherFile) {
  memfs::addFile("X.VEK", kImage);
  // X.VEK holds the bytes of an image and is read as one in spite of its extension.
  EXPECT_EQ(run({"make", "X.VEK", "-o", "x.Vek"}), 0);
  EXPECT_EQ(memfs::file("X.VEK"), kImage);
  EXPECT_EQ(memfs::file("x.Vek"), cursorFile("4660", "5\r\n6\r\n"));
}

TEST_F(VekartTest, TakesTheCursorFileExtensionInAnyCase) {
  memfs::addFile("IN.PNG", kImage);
  EXPECT_EQ(run({"make", "IN.PNG", "-o", "new.vek"}), 0);
  // The output keeps the spelling given with -o.
  EXPECT_TRUE(memfs::file("new.vek").has_value());
}

// Every wrong command line is one line that names what is wrong; nothing is
// shown, made or written, even where the rest would be.
struct UsageMistake {
  const char* label;
  std::vector<const char*> arguments;
  // The message alone; usageError adds the program's name in front and the line on help after it.
  const char* line;
};

// googletest finds this function by the type of its argument and prints the label for a failed
// row, where it would otherwise dump the bytes of the struct.
void PrintTo(const UsageMistake& c, std::ostream* os) {
  *os << c.label;
}

class VekartUsageMistake : public VekartTest, public testing::WithParamInterface<UsageMistake> {};

TEST_P(VekartUsageMistake, IsOneLineThatSaysWhatIsWrong) {
  // The files that the correct parts of the rows name, so that a command that began its work
  // before checking the whole line would leave a trace. A.CUR is not among them: those rows must
  // fail before a file is opened.
  memfs::addFile("A.PNG", kImage);
  memfs::addFile("B.PNG", kImage);
  memfs::addFile("A.VEK", numbers(1, 34, "\n"));
  const auto before = allFiles();
  EXPECT_EQ(run(GetParam().arguments), 1);
  EXPECT_EQ(memfs::errors(), usageError(GetParam().line));
  EXPECT_EQ(memfs::console(), "");
  EXPECT_EQ(allFiles(), before);
}

// Known options are named in one spelling however they were typed, so --SCALE is reported as
// --scale, while unknown words are quoted as given. Repeating an option is wrong even with the
// same value, as HotTwice shows. For --image a value that is no number gets the message about the
// range, whereas --hot tells the two apart. Arguments are checked from left to right: in the last
// row 20,0 is reported and --bad is not reached.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, VekartUsageMistake,
    testing::Values(
        UsageMistake{"NoArguments", {}, "no command given"},
        UsageMistake{"UnknownCommand", {"draw", "A"}, "unknown command 'draw'"},
        UsageMistake{"OptionBeforeTheCommand",
                     {"--hot", "1,2", "make", "A.PNG"},
                     "the command must come before --hot"},
        UsageMistake{"HelpWithMore", {"--help", "show", "A"}, "--help must be the only argument"},
        UsageMistake{"HelpAfterTheCommand", {"show", "--Help"}, "--help must be the only argument"},
        UsageMistake{"ShowWithoutPattern", {"show"}, "show needs a PATTERN"},
        UsageMistake{"PngWithoutPattern", {"png", "--scale", "2"}, "png needs a PATTERN"},
        UsageMistake{"MakeWithoutFile", {"MAKE", "-o", "X.VEK"}, "make needs a FILE"},
        UsageMistake{"TwoPatterns", {"show", "A", "B"}, "show takes one PATTERN; 'B' is a second"},
        UsageMistake{
            "UnknownOption", {"make", "A.PNG", "--hott", "1,2"}, "unknown option '--hott'"},
        UsageMistake{"LoneDoubleDash", {"make", "--", "A.PNG"}, "unknown option '--'"},
        UsageMistake{"HotWithShow", {"show", "A", "--hot", "1,2"}, "show does not take --hot"},
        UsageMistake{
            "ScaleWithMake", {"make", "A.PNG", "--SCALE", "2"}, "make does not take --scale"},
        UsageMistake{"OutputWithPng", {"png", "A", "-o", "X.VEK"}, "png does not take -o"},
        UsageMistake{"ScaleWithCur", {"cur", "A", "--scale", "2"}, "cur does not take --scale"},
        UsageMistake{
            "HotWithoutValue", {"make", "A.PNG", "--hot"}, "--hot must be followed by X,Y"},
        UsageMistake{
            "OutputWithoutValue", {"make", "A.PNG", "-O"}, "-o must be followed by OUT.VEK"},
        UsageMistake{"ScaleWithoutValue", {"png", "A", "--scale"}, "--scale must be followed by N"},
        UsageMistake{"HotOutsideTheRange",
                     {"make", "A.PNG", "--hot", "20,0"},
                     "--hot: X and Y must be from -16 to 16"},
        UsageMistake{"ScaleOutsideTheRange",
                     {"png", "A", "--scale", "65"},
                     "--scale: N must be from 1 to 64"},
        UsageMistake{
            "OutputTwice", {"make", "A.PNG", "-o", "X.VEK", "-O", "Y.VEK"}, "-o is given twice"},
        UsageMistake{
            "HotTwice", {"make", "A.PNG", "--hot", "1,2", "--hot", "1,2"}, "--hot is given twice"},
        UsageMistake{"CropTwice", {"make", "--crop", "A.PNG", "--Crop"}, "--crop is given twice"},
        UsageMistake{"ListTwice", {"make", "--list", "A.CUR", "--LIST"}, "--list is given twice"},
        UsageMistake{"ImageWithPng", {"png", "A", "--image", "2"}, "png does not take --image"},
        UsageMistake{
            "ImageWithoutValue", {"make", "A.CUR", "--image"}, "--image must be followed by N"},
        UsageMistake{
            "ImageZero", {"make", "A.CUR", "--image", "0"}, "--image: N must be from 1 to 65535"},
        UsageMistake{"ImageNotANumber",
                     {"make", "A.CUR", "--image", "2x"},
                     "--image: N must be from 1 to 65535"},
        UsageMistake{"NearestWithShow", {"show", "A", "--nearest"}, "show does not take --nearest"},
        UsageMistake{"OutputWithTwoFiles",
                     {"make", "A.PNG", "-o", "X.VEK", "B.PNG"},
                     "-o takes one FILE, not 2"},
        UsageMistake{"TheFirstMistakeIsNamed",
                     {"make", "A.PNG", "--hot", "20,0", "--bad"},
                     "--hot: X and Y must be from -16 to 16"}),
    RowLabel());

// Without a PNG codec there is no png command, and --help prints the host's
// help in either case.
TEST_F(VekartTest, WithoutPngTheHelpAndTheCommandsAreTheHosts) {
  memfs::addFile("A.VEK", numbers(1, 34, "\n"));
  EXPECT_EQ(runWithoutPng({"png", "A"}), 1);
  // The command is unknown rather than unavailable: nothing in the message hints that another host
  // has it.
  EXPECT_EQ(memfs::errors(), usageError("unknown command 'png'"));
  EXPECT_FALSE(memfs::file("A.PNG").has_value());

  memfs::reset();
  EXPECT_EQ(runWithoutPng({"--HELP"}), 0);
  // The first 28 characters are the first line of the DOS help with its CR LF. Help that was asked
  // for goes to the console with status 0, and the errors stay empty.
  EXPECT_EQ(memfs::console().substr(0, 28), "Usage: vekart show PATTERN\r\n");
  EXPECT_EQ(memfs::errors(), "");
  memfs::reset();
  // The same option with a codec present prints the text passed to vekartMain by run, so the help
  // belongs to the caller.
  EXPECT_EQ(run({"--help"}), 0);
  EXPECT_EQ(memfs::console(), "the help\r\n");
}

}  // namespace
