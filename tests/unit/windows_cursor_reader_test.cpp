#include "pointer/windows_cursor_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_text.h"
#include "pointer/art_writer.h"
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

struct Read {
  WindowsCursorResult result;
  std::string art;  // the pointer read, as art
};

Read readFile(const std::string& file) {
  CursorValues values{};
  const WindowsCursorResult result =
      readWindowsCursor(reinterpret_cast<const unsigned char*>(file.data()), file.size(), values);
  return {result, printed([&](TextWriter& out) { writeArt(out, values); })};
}

std::string art(int x, int y, const std::vector<std::string>& rows) {
  std::string text = "hot " + std::to_string(x) + " " + std::to_string(y) + "\r\n";
  for (const std::string& row : rows) {
    text += row + "\r\n";
  }
  return text;
}

const std::vector<std::string> kShape = {"#O~", "##.", "#"};

TEST(WindowsCursorReader, Reads16By16AsItIs) {
  std::vector<std::string> rows = canvas(16);
  draw(rows, 0, 0, {"#O~.", "~~~O"});
  draw(rows, 13, 15, {"#O#"});
  const Read read = readFile(windowsCursorFile({{rows, 3, 15}}));
  ASSERT_EQ(read.result.problem, WindowsCursorProblem::kNone);
  EXPECT_EQ(read.art, art(3, 15, rows));
}

TEST(WindowsCursorReader, Places32By32ByTheBoxOfPixelsAndHotSpot) {
  std::vector<std::string> rows = canvas(32);
  draw(rows, 20, 10, {"#O~", "O.#"});
  std::vector<std::string> expected = canvas(16);
  draw(expected, 2, 0, {"#O~", "O.#"});
  // The hot spot lies left of the pixels and below them: the box begins at it.
  const Read read = readFile(windowsCursorFile({{rows, 18, 14}}));
  ASSERT_EQ(read.result.problem, WindowsCursorProblem::kNone);
  EXPECT_EQ(read.art, art(0, 4, expected));
}

TEST(WindowsCursorReader, IconsHaveTheirHotSpotAtTheTopLeft) {
  std::vector<std::string> rows = canvas(32);
  draw(rows, 5, 6, {"##", "OO"});
  std::vector<std::string> expected = canvas(16);
  draw(expected, 5, 6, {"##", "OO"});
  const Read read = readFile(windowsCursorFile({{rows}}, true));
  ASSERT_EQ(read.result.problem, WindowsCursorProblem::kNone);
  EXPECT_EQ(read.art, art(0, 0, expected));
}

TEST(WindowsCursorReader, TakesTheFirstMonochromeImage) {
  std::vector<std::string> mono = canvas(16);
  draw(mono, 4, 4, {"#"});
  CursorImage colour{canvas(32), 0, 0, 4};
  const Read read = readFile(windowsCursorFile({colour, {mono, 1, 2}, {canvas(16), 5, 5}}));
  ASSERT_EQ(read.result.problem, WindowsCursorProblem::kNone);
  EXPECT_EQ(read.art, art(1, 2, mono));
}

TEST(WindowsCursorReader, RefusesColourCursors) {
  EXPECT_EQ(
      readFile(windowsCursorFile({{canvas(32), 0, 0, 4}, {canvas(16), 0, 0, 8}})).result.problem,
      WindowsCursorProblem::kNotMonochrome);
}

TEST(WindowsCursorReader, SaysHowBigAPointerIsThatDoesNotFit) {
  std::vector<std::string> rows = canvas(32);
  draw(rows, 3, 2, {"#"});
  draw(rows, 23, 9, {"O"});
  const WindowsCursorResult result = readFile(windowsCursorFile({{rows, 3, 2}})).result;
  EXPECT_EQ(result.problem, WindowsCursorProblem::kTooLarge);
  EXPECT_EQ(printed([&](TextWriter& out) { printWindowsCursorProblem(out, result); }),
            "the pointer is 21 x 8 pixels; it must fit 16 x 16");
  // A far hot spot makes the box too large as well.
  EXPECT_EQ(readFile(windowsCursorFile({{canvas(32), 31, 0}})).result.problem,
            WindowsCursorProblem::kNone);
  draw(rows = canvas(32), 0, 0, {"#"});
  EXPECT_EQ(readFile(windowsCursorFile({{rows, 31, 0}})).result.problem,
            WindowsCursorProblem::kTooLarge);
}

TEST(WindowsCursorReader, RefusesAHotSpotOutsideTheDriversRange) {
  EXPECT_EQ(readFile(windowsCursorFile({{canvas(16), 17, 0}})).result.problem,
            WindowsCursorProblem::kHotSpotOutside);
}

TEST(WindowsCursorReader, RefusesDamagedFiles) {
  const std::string whole = windowsCursorFile({{canvas(16), 1, 1}});
  for (std::size_t size :
       {std::size_t{0}, std::size_t{5}, std::size_t{21}, std::size_t{70}, whole.size() - 1}) {
    EXPECT_EQ(readFile(whole.substr(0, size)).result.problem, WindowsCursorProblem::kDamaged)
        << size;
  }
  std::string noImages = whole;
  noImages[4] = 0;
  EXPECT_EQ(readFile(noImages).result.problem, WindowsCursorProblem::kDamaged);
}

}  // namespace
