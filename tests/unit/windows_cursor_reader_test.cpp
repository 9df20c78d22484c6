#include "pointer/windows_cursor_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_text.h"
#include "memory_os.h"
#include "pointer/art_writer.h"
#include "row_label.h"
#include "windows_cursor_file.h"

namespace {

std::vector<std::string> canvas(int side) {
  return std::vector<std::string>(static_cast<std::size_t>(side), std::string(side, '.'));
}

// Draws `rows` onto `image` with their top-left corner at x, y.
void draw(std::vector<std::string>& image, int x, int y, const std::vector<std::string>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    image[y + r].replace(static_cast<std::size_t>(x), rows[r].size(), rows[r]);
  }
}

std::vector<std::string> drawn(int side, int x, int y, const std::vector<std::string>& rows) {
  std::vector<std::string> image = canvas(side);
  draw(image, x, y, rows);
  return image;
}

// Without a PNG codec.
CursorImageRequest request(std::uint16_t image = 0, bool crop = false, bool nearest = false) {
  return {image, {crop, nearest}, nullptr, nullptr};
}

struct Read {
  bool read;
  std::string problem;  // when not read
  std::string art;      // the pointer read, as art
  CursorImageNotes notes;
};

Read readFile(const std::string& file, const CursorImageRequest& how = request()) {
  CursorValues values{};
  CursorImageNotes notes{7, 7};
  char problem[kImageProblemSize] = "unset";
  SeekableReader in(reinterpret_cast<const unsigned char*>(file.data()),
                    static_cast<std::uint32_t>(file.size()));
  const bool read = readWindowsCursor(in, how, values, notes, problem);
  return {read, read ? "" : problem, printed([&](TextWriter& out) { writeArt(out, values); }),
          notes};
}

std::string art(int x, int y, const std::vector<std::string>& rows) {
  std::string text = "hot " + std::to_string(x) + " " + std::to_string(y) + "\r\n";
  for (const std::string& row : rows) {
    text += row + "\r\n";
  }
  return text;
}

// A 32 x 32 arrow drawn 1:1, 11 x 18 pixels with its tip at the top left, as
// Windows cursors hold it; and the 16 x 16 one that --crop makes of it, as one
// would draw it by hand.
const std::vector<std::string> kArrow = {
    "#..........", "##.........", "#O#........", "#OO#.......", "#OOO#......", "#OOOO#.....",
    "#OOOOO#....", "#OOOOOO#...", "#OOOOOOO#..", "#OOOOOOOO#.", "#OOOOO#####", "#OO#OO#....",
    "#O#.#OO#...", "##..#OO#...", "#....#OO#..", ".....#OO#..", "......#OO#.", "......####.",
};
const std::vector<std::string> kCroppedArrow(kArrow.begin(), kArrow.begin() + 16);

// A real cursor's six images: 32-bit, then 1-bit, at 64, 48 and 32.
std::string sixImages(const std::vector<std::string>& small) {
  std::vector<CursorImage> images;
  for (std::uint16_t bits : {32, 1}) {
    for (int side : {64, 48}) {
      images.push_back({drawn(side, 0, 0, {"#O", "O#"}), 0, 0, bits});
    }
    images.push_back({small, 0, 0, bits});
  }
  return windowsCursorFile(images);
}

TEST(WindowsCursorReader, Reads16By16AsItIs) {
  std::vector<std::string> rows = drawn(16, 0, 0, {"#O~.", "~~~O"});
  draw(rows, 13, 15, {"#O#"});
  const Read read = readFile(windowsCursorFile({{rows, 3, 15}}));
  ASSERT_TRUE(read.read) << read.problem;
  EXPECT_EQ(read.art, art(3, 15, rows));
}

TEST(WindowsCursorReader, FindsTheShapeInALargerImage) {
  // The shape starts at its box along x; along y it lies in the first 16 rows.
  const Read read = readFile(windowsCursorFile({{drawn(32, 20, 10, {"#O~", "O.#"}), 18, 14}}));
  ASSERT_TRUE(read.read) << read.problem;
  EXPECT_EQ(read.art, art(0, 14, drawn(16, 2, 10, {"#O~", "O.#"})));
}

TEST(WindowsCursorReader, IconsHaveTheirHotSpotAtTheTopLeft) {
  const Read read = readFile(windowsCursorFile({{drawn(32, 5, 6, {"##", "OO"}), 9, 9}}, true));
  ASSERT_TRUE(read.read) << read.problem;
  EXPECT_EQ(read.art, art(0, 0, drawn(16, 5, 6, {"##", "OO"})));
}

TEST(WindowsCursorReader, CropsTheArrowOfARealCursor) {
  const std::string file = sixImages(drawn(32, 0, 0, kArrow));
  const Read refused = readFile(file);
  EXPECT_FALSE(refused.read);
  EXPECT_EQ(refused.problem,
            "the pointer's shape is 11 x 18 pixels, larger than 16 x 16; --crop keeps a 16 x 16 "
            "window of it");
  const Read read = readFile(file, request(0, true));
  ASSERT_TRUE(read.read) << read.problem;
  EXPECT_EQ(read.art, art(0, 0, drawn(16, 0, 0, kCroppedArrow)));
  EXPECT_EQ(read.notes.cut, 8u);
  EXPECT_EQ(read.notes.nearest, 0u);
}

struct ChoiceRow {
  const char* label;
  std::vector<CursorImage> images;
  std::uint16_t image;  // asked for; 0: the reader's choice
  std::string art;      // of the image read
};

class ImageChoice : public testing::TestWithParam<ChoiceRow> {};

TEST_P(ImageChoice, ReadsTheImageChosen) {
  const Read read = readFile(windowsCursorFile(GetParam().images), request(GetParam().image));
  ASSERT_TRUE(read.read) << read.problem;
  EXPECT_EQ(read.art, GetParam().art);
}

// Each image tells itself by its pixel and its hot spot.
CursorImage marked(int side, int x, std::uint16_t bits) {
  return {drawn(side, x, 0, {"#"}), static_cast<std::uint16_t>(x), 0, bits};
}

std::string markArt(int x) {
  return art(x, 0, drawn(16, x, 0, {"#"}));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ImageChoice,
    testing::Values(
        // The smallest 1-bit image, wherever it stands; of two alike, the first.
        ChoiceRow{"SmallestMonochrome",
                  {marked(32, 1, 32), marked(48, 2, 1), marked(32, 3, 1), marked(32, 4, 1),
                   marked(16, 5, 32)},
                  0,
                  markArt(3)},
        // Without one, the smallest of any other depth.
        ChoiceRow{"SmallestOfOtherDepths",
                  {marked(48, 1, 32), marked(32, 2, 8), marked(32, 3, 32), marked(64, 4, 24)},
                  0,
                  markArt(2)},
        ChoiceRow{
            "Only32Bit", {marked(64, 1, 32), marked(32, 2, 32), marked(48, 3, 32)}, 0, markArt(2)},
        ChoiceRow{"Asked", {marked(48, 1, 32), marked(32, 2, 1), marked(16, 3, 4)}, 1, markArt(1)},
        ChoiceRow{
            "AskedLast", {marked(48, 1, 32), marked(32, 2, 1), marked(16, 3, 4)}, 3, markArt(3)}),
    RowLabel());

// Every depth reads to the same pointer: '.' is transparent by the AND mask,
// '~' magenta is inverted.
TEST(WindowsCursorReader, ReadsEveryDepthByTheColourRule) {
  const std::vector<std::string> shape = {"#O~.", ".O#~"};
  for (std::uint16_t bits : {4, 8, 24, 32}) {
    for (bool alpha : {true, false}) {
      const Read read = readFile(windowsCursorFile({{drawn(32, 4, 2, shape), 4, 2, bits, alpha}}));
      ASSERT_TRUE(read.read) << bits << ": " << read.problem;
      EXPECT_EQ(read.art, art(4, 2, drawn(16, 4, 2, shape))) << bits << " " << alpha;
    }
  }
}

TEST(WindowsCursorReader, TakesAlphaBelow128AsTransparent) {
  const std::vector<std::string> rows = drawn(32, 0, 0, {"aA#"});
  EXPECT_EQ(readFile(windowsCursorFile({{rows, 0, 0, 32}})).art,
            art(0, 0, drawn(16, 0, 0, {".O#"})));
  // Alpha 0 throughout: the AND mask alone, so 'a' is white as well.
  EXPECT_EQ(readFile(windowsCursorFile({{rows, 0, 0, 32, false}})).art,
            art(0, 0, drawn(16, 0, 0, {"OO#"})));
}

TEST(WindowsCursorReader, TakesOtherColoursOnlyAsTheNearest) {
  const std::string file = windowsCursorFile({{drawn(32, 0, 3, {"#glr"}), 0, 3, 24}});
  const Read refused = readFile(file);
  EXPECT_FALSE(refused.read);
  EXPECT_EQ(refused.problem.substr(0, 39), "pixel (1, 3) has the colour #646464, no");
  const Read read = readFile(file, request(0, false, true));
  ASSERT_TRUE(read.read) << read.problem;
  EXPECT_EQ(read.art, art(0, 3, drawn(16, 0, 3, {"##O#"})));
  EXPECT_EQ(read.notes.nearest, 3u);
}

TEST(WindowsCursorReader, ListsEveryImage) {
  std::string file = sixImages(canvas(32));
  file[6 + 4 * 16 + 4] = 9;  // the hot spot of image 5, a cursor's own
  const std::string listing = printed([&](TextWriter& out) {
    SeekableReader in(reinterpret_cast<const unsigned char*>(file.data()),
                      static_cast<std::uint32_t>(file.size()));
    char problem[kImageProblemSize];
    EXPECT_TRUE(listWindowsCursorImages(in, "ARROW.CUR", out, problem));
  });
  EXPECT_EQ(listing,
            "ARROW.CUR:\r\n"
            "  image 1: 64 x 64, 32-bit, hot spot 0,0\r\n"
            "  image 2: 48 x 48, 32-bit, hot spot 0,0\r\n"
            "  image 3: 32 x 32, 32-bit, hot spot 0,0\r\n"
            "  image 4: 64 x 64, 1-bit, hot spot 0,0\r\n"
            "  image 5: 48 x 48, 1-bit, hot spot 9,0\r\n"
            "  image 6: 32 x 32, 1-bit, hot spot 0,0 (default)\r\n");
}

// A host without a PNG codec names the way to another image.
TEST(WindowsCursorReader, NamesAnotherImageWhereTheHostCannotReadOne) {
  const std::string png = "\x89PNG\r\n\x1a\n" + std::string(40, '\0');
  const std::string file =
      windowsCursorFile({{canvas(16), 0, 0, 1, true, png}, {canvas(16), 0, 0, 1}});
  EXPECT_EQ(readFile(file, request(1)).problem,
            "image 1 is PNG-compressed, which this vekart does not read; --image N picks another "
            "(--list shows them)");
  EXPECT_TRUE(readFile(file, request(2)).read);
}

// A host whose codec reads no file is told where the PNG-compressed image
// lies and the hot spot of its entry; of another image, that it is none.
TEST(WindowsCursorReader, TellsWhereAPngCompressedImageLies) {
  const std::string png = "\x89PNG\r\n\x1a\n" + std::string(40, '\0');
  const std::string file =
      windowsCursorFile({{canvas(16), 0, 0, 1}, {canvas(32), 7, 9, 1, true, png}});
  SeekableReader in(reinterpret_cast<const unsigned char*>(file.data()),
                    static_cast<std::uint32_t>(file.size()));
  char problem[kImageProblemSize] = "";
  CursorPngRange range = {};
  ASSERT_TRUE(findWindowsCursorPng(in, 2, range, problem)) << problem;
  EXPECT_TRUE(range.png);
  EXPECT_EQ(range.offset, file.size() - png.size());
  EXPECT_EQ(range.length, png.size());
  EXPECT_EQ(range.hotX, 7);
  EXPECT_EQ(range.hotY, 9);
  // The choice without one is the 1-bit image.
  ASSERT_TRUE(findWindowsCursorPng(in, 0, range, problem)) << problem;
  EXPECT_FALSE(range.png);
  EXPECT_FALSE(findWindowsCursorPng(in, 3, range, problem));
  EXPECT_STREQ(problem, "there is no image 3; the file holds 2");
}

void put32(std::string& file, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    file[at + i] = static_cast<char>(value >> (8 * i));
  }
}

struct DamageRow {
  const char* label;
  void (*damage)(std::string& file);  // of a file of two 1-bit images, 32 and 16 pixels
  std::uint16_t image;
  const char* problem;
};

class Damage : public testing::TestWithParam<DamageRow> {};

TEST_P(Damage, IsRefusedByWhatIsWrong) {
  std::string file = windowsCursorFile({{canvas(32)}, {canvas(16)}});
  GetParam().damage(file);
  const Read read = readFile(file, request(GetParam().image));
  EXPECT_FALSE(read.read);
  EXPECT_EQ(read.problem, GetParam().problem);
}

constexpr std::size_t kEntries = 6;
constexpr std::size_t kFirstImage = kEntries + 2 * 16;

INSTANTIATE_TEST_SUITE_P(
    Table, Damage,
    testing::Values(
        DamageRow{"NotACursor", [](std::string& file) { file[2] = 3; }, 0,
                  "not a Windows cursor or icon"},
        DamageRow{"NoImages", [](std::string& file) { file[4] = 0; }, 0,
                  "the file holds no images"},
        DamageRow{"DirectoryCutShort", [](std::string& file) { file.resize(20); }, 0,
                  "the directory is cut short"},
        DamageRow{"ImageBeyondTheEnd",
                  [](std::string& file) { put32(file, kEntries + 16 + 12, 70000); }, 0,
                  "image 2 lies beyond the end of the file"},
        DamageRow{"NoWidth", [](std::string& file) { put32(file, kFirstImage + 4, 0); }, 0,
                  "the header of image 1 is damaged"},
        DamageRow{"OddRows", [](std::string& file) { put32(file, kFirstImage + 8, 63); }, 0,
                  "the header of image 1 is damaged"},
        DamageRow{"TooManyColours", [](std::string& file) { put32(file, kFirstImage + 32, 3); }, 0,
                  "the header of image 1 is damaged"},
        DamageRow{"RowsCutShort", [](std::string& file) { file.resize(file.size() - 1); }, 0,
                  "image 2 is cut short"},
        DamageRow{"NoSuchImage", [](std::string&) {}, 3, "there is no image 3; the file holds 2"},
        DamageRow{"NoDepthRead", [](std::string& file) { file[kFirstImage + 14] = 16; }, 1,
                  "image 1 has 16 bits per pixel, which this vekart does not read; --image N "
                  "picks another (--list shows them)"}),
    RowLabel());

// Any count of images, told as the unsigned numbers they are.
TEST(WindowsCursorReader, TakesAnyCountOfImages) {
  const std::string file = windowsCursorFile(std::vector<CursorImage>(40000, {canvas(16)}));
  EXPECT_TRUE(readFile(file, request(40000)).read);
  EXPECT_EQ(readFile(file, request(40001)).problem,
            "there is no image 40001; the file holds 40000");
}

TEST(WindowsCursorReader, RefusesAFileWithNoImageOfADepthItReads) {
  std::string file = windowsCursorFile({{canvas(16)}});
  file[kEntries + 16 + 14] = 16;
  EXPECT_EQ(readFile(file).problem, "no image has 1, 4, 8, 24 or 32 bits per pixel");
}

// From the file, only the directory, the headers and the image read are read;
// a failed read is the file's, not the image's.
TEST(WindowsCursorReader, ReadsOnlyWhatItNeedsFromTheFile) {
  const std::string file = sixImages(drawn(32, 0, 0, kArrow));
  ASSERT_GT(file.size(), 32000u);
  memfs::reset();
  memfs::addFile("ARROW.CUR", file);
  unsigned char buffer[512];
  CursorValues values{};
  CursorImageNotes notes;
  char problem[kImageProblemSize];
  SeekableReader in(os::openForReading("ARROW.CUR"), buffer, sizeof buffer);
  EXPECT_TRUE(readWindowsCursor(in, request(0, true), values, notes, problem)) << problem;
  EXPECT_LT(memfs::bytesRead("ARROW.CUR"), file.size() / 3);

  memfs::failReadAfter("ARROW.CUR", file.size() - 100, 5);
  SeekableReader failing(os::openForReading("ARROW.CUR"), buffer, sizeof buffer);
  EXPECT_FALSE(readWindowsCursor(failing, request(0, true), values, notes, problem));
  EXPECT_TRUE(failing.failed());
}

}  // namespace
