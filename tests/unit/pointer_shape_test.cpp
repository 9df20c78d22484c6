#include "pointer/pointer_shape.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console_text.h"
#include "pointer/art_writer.h"

namespace {

using Image = std::vector<std::string>;  // rows of art cells: # O . ~

PixelKind kindOfCell(char cell) {
  switch (cell) {
    case '#':
      return PixelKind::kBlack;
    case 'O':
      return PixelKind::kWhite;
    case '~':
      return PixelKind::kInverted;
    default:
      return PixelKind::kTransparent;
  }
}

Image canvas(int width, int height) {
  return Image(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
}

// Draws `rows` onto `image` with their top-left corner at x, y.
Image drawn(Image image, int x, int y, const Image& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    image[y + r].replace(static_cast<std::size_t>(x), rows[r].size(), rows[r]);
  }
  return image;
}

std::string art(int hotX, int hotY, const Image& rows) {
  std::string text = "hot " + std::to_string(hotX) + " " + std::to_string(hotY) + "\r\n";
  for (const std::string& row : rows) {
    text += row + "\r\n";
  }
  return text;
}

struct Found {
  std::string problem;  // "" when the pointer was found
  std::string art;
  std::uint32_t cut;
  int rowsNeeded;
};

// Both passes, the first from the bottom row up (as a bitmap's rows come).
Found find(const Image& image, int hotX, int hotY, bool crop) {
  CursorValues values{};
  PointerShape shape(values);
  const auto width = static_cast<std::uint16_t>(image[0].size());
  const auto height = static_cast<std::uint16_t>(image.size());
  std::vector<std::vector<PixelKind>> kinds;
  for (const std::string& row : image) {
    kinds.emplace_back();
    for (char cell : row) {
      kinds.back().push_back(kindOfCell(cell));
    }
  }
  shape.begin(width, height, hotX, hotY, crop);
  for (std::uint16_t y = height; y-- > 0;) {
    shape.measureRow(y, kinds[y].data());
  }
  if (!shape.chooseWindow()) {
    return {shape.problem(), "", 0, 0};
  }
  int rowsNeeded = 0;
  for (std::uint16_t y = 0; y < height; ++y) {
    rowsNeeded += shape.needsRow(y) ? 1 : 0;
    shape.takeRow(y, kinds[y].data());  // rows not needed are passed over
  }
  const std::uint32_t cut = shape.finish();
  return {"", printed([&](TextWriter& out) { writeArt(out, values); }), cut, rowsNeeded};
}

const Image kMark = {"#O~", "O.#"};

struct WindowRow {
  const char* label;
  Image image;
  int hotX, hotY;
  bool crop;
  std::string expected;  // the pointer as art
  std::uint32_t cut;
};

// A row of 30 pixels with a denser block under its right half.
const Image kRowAndBlock = drawn(drawn(canvas(40, 8), 0, 0, {std::string(30, '#')}), 20, 1,
                                 Image(5, std::string(10, 'O')));
// One pixel reached only by windows at the top, another only by those at the left.
const Image kTwoCorners = drawn(drawn(canvas(20, 20), 19, 0, {"#"}), 0, 19, {"O"});

const WindowRow kWindows[] = {
    {"a 16 x 16 image as it is", drawn(drawn(canvas(16, 16), 0, 0, kMark), 13, 15, {"#O#"}), 3, 15,
     false, art(3, 15, drawn(drawn(canvas(16, 16), 0, 0, kMark), 13, 15, {"#O#"})), 0},
    {"a shape at the top left of 32 x 32 stays where it is", drawn(canvas(32, 32), 2, 3, kMark), 2,
     3, false, art(2, 3, drawn(canvas(16, 16), 2, 3, kMark)), 0},
    {"elsewhere the window starts where the shape does, hot spot included",
     drawn(canvas(32, 32), 20, 20, kMark), 18, 24, false,
     art(0, 4, drawn(canvas(16, 16), 2, 0, kMark)), 0},
    {"within the first 16 rows, the window starts at the top edge",
     drawn(canvas(32, 32), 20, 10, kMark), 18, 14, false,
     art(0, 14, drawn(canvas(16, 16), 2, 10, kMark)), 0},
    {"a shape in a corner of a 1024 x 8 image", drawn(canvas(1024, 8), 1010, 6, kMark), 1012, 7,
     false, art(2, 7, drawn(canvas(16, 16), 0, 6, kMark)), 0},
    {"no pixels: the hot spot alone", canvas(32, 32), 31, 0, false, art(0, 0, canvas(16, 16)), 0},
    {"crop, hot spot at the top-left corner",
     drawn(canvas(26, 26), 0, 0, Image(26, std::string(26, '#'))), 0, 0, true,
     art(0, 0, drawn(canvas(16, 16), 0, 0, Image(16, std::string(16, '#')))), 26 * 26 - 16 * 16},
    {"crop, hot spot inside: the window holding the most pixels", kRowAndBlock, 14, 0, true,
     art(0, 0,
         drawn(drawn(canvas(16, 16), 0, 0, {std::string(16, '#')}), 6, 1,
               Image(5, std::string(10, 'O')))),
     14},
    {"crop, hot spot left of the image", drawn(canvas(32, 4), 0, 1, {std::string(20, '~')}), -5, 2,
     true, art(0, 2, drawn(canvas(16, 16), 5, 1, {std::string(11, '~')})), 9},
    {"crop, hot spot far right of the image", drawn(canvas(32, 4), 0, 0, {std::string(20, '#')}),
     40, 0, true, art(15, 0, canvas(16, 16)), 20},
    {"crop ties: the smaller top wins over the smaller left", kTwoCorners, 10, 10, true,
     art(6, 10, drawn(canvas(16, 16), 15, 0, {"#"})), 1},
    {"crop ties among equal windows: the top left one",
     drawn(canvas(20, 20), 0, 0, Image(20, std::string(20, 'O'))), 10, 10, true,
     art(10, 10, drawn(canvas(16, 16), 0, 0, Image(16, std::string(16, 'O')))), 400 - 256},
};

TEST(PointerShape, ChoosesTheWindowAndMovesTheHotSpotWithIt) {
  for (const WindowRow& row : kWindows) {
    const Found found = find(row.image, row.hotX, row.hotY, row.crop);
    ASSERT_EQ(found.problem, "") << row.label;
    EXPECT_EQ(found.art, row.expected) << row.label;
    EXPECT_EQ(found.cut, row.cut) << row.label;
  }
}

TEST(PointerShape, TheSecondPassNeedsOnlyTheWindowsRows) {
  // The window holds rows 20 to 35; an image of 30 rows ends within it.
  EXPECT_EQ(find(drawn(canvas(8, 40), 0, 20, kMark), 0, 20, false).rowsNeeded, 16);
  EXPECT_EQ(find(drawn(canvas(8, 30), 0, 20, kMark), 0, 20, false).rowsNeeded, 10);
}

TEST(PointerShape, AShapeLargerThan16NeedsCrop) {
  const Image arrow = drawn(canvas(32, 32), 3, 2, Image(26, std::string(26, '#')));
  EXPECT_EQ(find(arrow, 3, 2, false).problem,
            "the pointer's shape is 26 x 26 pixels, larger than 16 x 16; --crop keeps a "
            "16 x 16 window of it");
  // Only the longer side counts; the hot spot belongs to the shape.
  EXPECT_EQ(find(drawn(canvas(32, 4), 0, 0, {"#"}), 31, 0, false).problem,
            "the pointer's shape is 32 x 1 pixels, larger than 16 x 16; --crop keeps a "
            "16 x 16 window of it");
}

TEST(PointerShape, RefusesAHotSpotTheDriverCannotTake) {
  // A side of 16 pixels is kept whole, so the hot spot must lie in reach.
  for (bool crop : {false, true}) {
    EXPECT_EQ(find(canvas(16, 16), 17, 0, crop).problem, "the hot spot lies outside -16 to 16");
    EXPECT_EQ(find(canvas(40, 16), 0, -17, crop).problem, "the hot spot lies outside -16 to 16");
  }
  EXPECT_EQ(find(canvas(16, 16), -16, 16, false).problem, "");
}

constexpr Rgba kBlack = {0, 0, 0, 255};
constexpr Rgba kWhite = {255, 255, 255, 255};
constexpr Rgba kMagenta = {255, 0, 255, 255};

struct ColourRow {
  const char* label;
  Rgba pixel;
  bool nearest;
  PixelKind kind;  // when taken
  bool isNearest;  // counted as taken by the nearest colour
  bool refused;
};

const ColourRow kColours[] = {
    {"black", kBlack, false, PixelKind::kBlack, false, false},
    {"white", kWhite, false, PixelKind::kWhite, false, false},
    {"magenta is inverted", kMagenta, false, PixelKind::kInverted, false, false},
    {"magenta at alpha 128", {255, 0, 255, 128}, false, PixelKind::kInverted, false, false},
    {"any colour at alpha 127 is transparent",
     {12, 200, 7, 127},
     false,
     PixelKind::kTransparent,
     false,
     false},
    {"red at alpha 128 is refused", {255, 0, 0, 128}, false, PixelKind::kBlack, false, true},
    {"red is dark", {255, 0, 0, 255}, true, PixelKind::kBlack, true, false},
    {"grey 127 is dark", {127, 127, 127, 255}, true, PixelKind::kBlack, true, false},
    {"grey 128 is light", {128, 128, 128, 255}, true, PixelKind::kWhite, true, false},
    {"green 218 is dark", {0, 218, 0, 255}, true, PixelKind::kBlack, true, false},
    {"green 219 is light", {0, 219, 0, 255}, true, PixelKind::kWhite, true, false},
    {"near magenta is no magenta", {254, 0, 255, 255}, true, PixelKind::kBlack, true, false},
    {"a shadow's grey", {64, 64, 64, 200}, true, PixelKind::kBlack, true, false},
    {"nearest leaves transparent alone",
     {64, 64, 64, 100},
     true,
     PixelKind::kTransparent,
     false,
     false},
};

TEST(ColourRule, TakesEachPixelAsAKind) {
  for (const ColourRow& row : kColours) {
    ColourRule rule(row.nearest);
    const std::uint8_t rgba[] = {
        255, 255, 255, 255, row.pixel.red, row.pixel.green, row.pixel.blue, row.pixel.alpha};
    PixelKind kinds[2];
    ASSERT_EQ(rule.kindsOf(rgba, 2, 9, kinds), !row.refused) << row.label;
    if (row.refused) {
      EXPECT_STREQ(rule.problem(),
                   "pixel (1, 9) has the colour #ff0000, none of black, white, magenta (#ff00ff) "
                   "or transparent");
      continue;
    }
    EXPECT_EQ(kinds[0], PixelKind::kWhite) << row.label;
    EXPECT_EQ(kinds[1], row.kind) << row.label;
    EXPECT_EQ(rule.nearestCount(), row.isNearest ? 1u : 0u) << row.label;
  }
}

TEST(ColourRule, CountsThePixelsTakenByTheNearestColour) {
  ColourRule rule(true);
  const std::uint8_t row[] = {10, 10, 10, 255, 0, 0, 0, 255, 250, 250, 250, 255, 1, 2, 3, 0};
  PixelKind kinds[4];
  ASSERT_TRUE(rule.kindsOf(row, 4, 0, kinds));
  ASSERT_TRUE(rule.kindsOf(row, 4, 1, kinds));
  EXPECT_EQ(rule.nearestCount(), 4u);
  EXPECT_EQ(kinds[2], PixelKind::kWhite);
}

}  // namespace
