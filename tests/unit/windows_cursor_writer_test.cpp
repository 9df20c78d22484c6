#include "pointer/windows_cursor_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console_text.h"
#include "pointer/art_reader.h"
#include "pointer/art_writer.h"
#include "pointer/windows_cursor_reader.h"
#include "windows_cursor_file.h"

namespace {

// Every kind of pixel, in the corners and along the edges of the pointer.
const std::vector<std::string> kPointer = {
    "#O~............#", "O##O............", "~..#............", "................",
    "................", "................", "................", "................",
    "................", "................", "................", "................",
    "................", "................", "...............O", "~..............~",
};

CursorValues valuesOf(const std::vector<std::string>& rows, int hotX, int hotY) {
  std::string art = "hot " + std::to_string(hotX) + " " + std::to_string(hotY) + "\n";
  for (const std::string& row : rows) {
    art += row + "\n";
  }
  CursorValues values{};
  EXPECT_EQ(readArt(reinterpret_cast<const unsigned char*>(art.data()), art.size(), values).problem,
            ArtProblem::kNone);
  return values;
}

std::string written(const CursorValues& values) {
  unsigned char file[kWindowsCursorSize];
  EXPECT_TRUE(writeWindowsCursor(values, file));
  return std::string(reinterpret_cast<const char*>(file), sizeof file);
}

TEST(WindowsCursorWriter, WritesThePointerAtTheTopLeftOf32By32) {
  std::vector<std::string> image(32, std::string(32, '.'));
  for (std::size_t row = 0; row < kPointer.size(); ++row) {
    image[row].replace(0, 16, kPointer[row]);
  }
  EXPECT_EQ(written(valuesOf(kPointer, 15, 3)), windowsCursorFile({{image, 15, 3}}));
}

std::string artOf(const CursorValues& values) {
  return printed([&](TextWriter& out) { writeArt(out, values); });
}

TEST(WindowsCursorWriter, ReadsBackAsWritten) {
  // Filling the pointer, and away from its top and left edges with the hot
  // spot beyond its pixels.
  std::vector<std::string> away(16, std::string(16, '.'));
  away[5].replace(3, 4, "#O~#");
  away[9].replace(7, 2, "OO");
  for (const CursorValues& values : {valuesOf(kPointer, 0, 15), valuesOf(away, 12, 14)}) {
    const std::string file = written(values);
    SeekableReader in(reinterpret_cast<const unsigned char*>(file.data()),
                      static_cast<std::uint32_t>(file.size()));
    CursorValues read{};
    CursorImageNotes notes{};
    char problem[kImageProblemSize] = "";
    ASSERT_TRUE(readWindowsCursor(in, {0, {false, false}, nullptr, nullptr}, read, notes, problem))
        << problem;
    EXPECT_EQ(artOf(read), artOf(values));
  }
}

TEST(WindowsCursorWriter, RefusesAHotSpotOffThePointer) {
  for (const auto& [x, y] : {std::pair{-1, 0}, {0, -16}, {16, 4}, {2, 16}}) {
    CursorValues values = valuesOf(kPointer, x, y);
    unsigned char file[kWindowsCursorSize] = {7};
    EXPECT_FALSE(writeWindowsCursor(values, file)) << x << "," << y;
    EXPECT_EQ(file[0], 7);
    EXPECT_EQ(printed([&](TextWriter& out) { printWindowsCursorHotSpotProblem(out, values); }),
              "a Windows cursor needs a hot spot from 0,0 to 15,15 on the pointer, not " +
                  std::to_string(x) + "," + std::to_string(y));
  }
}

// What cur writes it may replace; a cursor from elsewhere it keeps: another
// size, another number of images, or the same layout cut short or longer.
TEST(WindowsCursorWriter, TellsItsOwnCursorsFromOthers) {
  const auto isOwn = [](const std::string& file) {
    return isWrittenWindowsCursor(reinterpret_cast<const unsigned char*>(file.data()), file.size());
  };
  const std::string own = written(valuesOf(kPointer, 15, 3));
  EXPECT_TRUE(isOwn(own));
  EXPECT_TRUE(isOwn(written(valuesOf(kPointer, 0, 0))));
  EXPECT_FALSE(isOwn(own.substr(0, own.size() - 1)));
  EXPECT_FALSE(isOwn(own + '\0'));
  const std::vector<std::string> image(32, std::string(32, '.'));
  EXPECT_FALSE(isOwn(windowsCursorFile({{image, 1, 1}, {image, 1, 1}})));
  EXPECT_FALSE(isOwn(windowsCursorFile({{std::vector<std::string>(16, std::string(16, '#'))}})));
}

}  // namespace
