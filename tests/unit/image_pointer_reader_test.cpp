#include "pointer/image_pointer_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "row_label.h"

namespace {

using Row = std::vector<std::uint8_t>;

// An image of side x side pixels, every pixel `fill`.
std::vector<Row> imageOf(std::uint16_t side, Rgba fill) {
  Row row;
  for (std::uint16_t x = 0; x < side; ++x) {
    row.insert(row.end(), {fill.red, fill.green, fill.blue, fill.alpha});
  }
  return std::vector<Row>(side, row);
}

void paint(std::vector<Row>& image, std::uint16_t x, std::uint16_t y, Rgba colour) {
  std::uint8_t* pixel = image[y].data() + x * 4;
  pixel[0] = colour.red;
  pixel[1] = colour.green;
  pixel[2] = colour.blue;
  pixel[3] = colour.alpha;
}

const Rgba kTransparent = kKindColours[static_cast<int>(PixelKind::kTransparent)];

// Feeds the whole image; returns the problem, or "" when the pointer was read.
std::string read(const std::vector<Row>& image, CursorValues& values) {
  ImagePointerReader reader(values);
  if (!reader.begin(static_cast<std::uint32_t>(image.size()),
                    static_cast<std::uint32_t>(image.size()))) {
    return reader.problem();
  }
  for (const Row& row : image) {
    if (!reader.addRow(row.data())) {
      return reader.problem();
    }
  }
  return reader.finish() ? "" : reader.problem();
}

struct SizeRow {
  const char* label;
  std::uint32_t width;
  std::uint32_t height;
  bool isPointer;
};

class ImageSize : public testing::TestWithParam<SizeRow> {};

TEST_P(ImageSize, IsSquareAndAWholeScaleOf16) {
  const SizeRow& row = GetParam();
  CursorValues values{};
  ImagePointerReader reader(values);
  EXPECT_EQ(reader.begin(row.width, row.height), row.isPointer);
  if (!row.isPointer) {
    EXPECT_EQ(std::string(reader.problem()),
              "the image is " + std::to_string(row.width) + " x " + std::to_string(row.height) +
                  " pixels; it must be 16 x 16, or that scaled up by a whole factor to at most "
                  "1024 x 1024");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ImageSize,
    testing::Values(SizeRow{"side16", 16, 16, true}, SizeRow{"side32", 32, 32, true},
                    SizeRow{"side1024", 1024, 1024, true}, SizeRow{"empty", 0, 0, false},
                    SizeRow{"side15", 15, 15, false}, SizeRow{"side24", 24, 24, false},
                    SizeRow{"notSquare", 16, 32, false}, SizeRow{"side1040", 1040, 1040, false},
                    SizeRow{"wide", 100000, 70000, false}),
    RowLabel());

struct ColourRow {
  const char* label;
  Rgba colour;
  PixelKind kind;
};

class PixelColour : public testing::TestWithParam<ColourRow> {};

TEST_P(PixelColour, GivesItsKind) {
  const ColourRow& row = GetParam();
  std::vector<Row> image = imageOf(16, kTransparent);
  paint(image, 9, 3, row.colour);
  CursorValues values{};
  ASSERT_EQ(read(image, values), "");
  EXPECT_EQ(pixelAt(values, 9, 3), row.kind);
  EXPECT_EQ(pixelAt(values, 8, 3), PixelKind::kTransparent);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, PixelColour,
    testing::Values(ColourRow{"black", {0, 0, 0, 255}, PixelKind::kBlack},
                    ColourRow{"white", {255, 255, 255, 255}, PixelKind::kWhite},
                    ColourRow{"magenta", {255, 0, 255, 255}, PixelKind::kInverted},
                    ColourRow{"alpha0", {0, 0, 0, 0}, PixelKind::kTransparent},
                    ColourRow{"redAlpha127", {255, 0, 0, 127}, PixelKind::kTransparent},
                    ColourRow{"whiteAlpha128", {255, 255, 255, 128}, PixelKind::kWhite}),
    RowLabel());

TEST(ImagePointerReader, NamesAPixelOfAnotherColourInSixHexDigits) {
  std::vector<Row> image = imageOf(16, kTransparent);
  paint(image, 4, 6, {10, 0, 255, 128});
  CursorValues values{};
  EXPECT_EQ(read(image, values),
            "pixel (4, 6) has the colour #0a00ff, none of black, white, magenta (#ff00ff) or "
            "transparent");
}

TEST(ImagePointerReader, NamesThePixelThatDiffersFromItsBlock) {
  for (const auto& [x, y, text] : {
           std::tuple{5, 6, "pixel (5, 6) differs from the rest of its 2 x 2 block"},
           std::tuple{4, 7, "pixel (4, 7) differs from the rest of its 2 x 2 block"},
       }) {
    std::vector<Row> image = imageOf(32, kTransparent);
    paint(image, static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y),
          kKindColours[static_cast<int>(PixelKind::kBlack)]);
    CursorValues values{};
    EXPECT_EQ(read(image, values), text);
  }
}

// Every kind in every position class, drawn at scale 8 as the writers draw it.
TEST(ImagePointerReader, ReadsBackAPointerDrawnAtScale8) {
  CursorValues drawn{};
  for (std::uint16_t row = 0; row < kPointerSide; ++row) {
    for (std::uint16_t column = 0; column < kPointerSide; ++column) {
      setPixel(drawn, column, row, static_cast<PixelKind>((column * 7 + row * 3) % 4));
    }
  }
  std::vector<Row> image = imageOf(128, kTransparent);
  for (std::uint16_t y = 0; y < 128; ++y) {
    for (std::uint16_t x = 0; x < 128; ++x) {
      paint(image, x, y,
            kKindColours[static_cast<int>(pixelAt(drawn, static_cast<std::uint16_t>(x / 8),
                                                  static_cast<std::uint16_t>(y / 8)))]);
    }
  }
  CursorValues values{};
  values.hotSpot[0] = 5;
  values.hotSpot[1] = -3;
  ASSERT_EQ(read(image, values), "");
  for (std::uint16_t i = 0; i < kMaskWordCount; ++i) {
    EXPECT_EQ(values.maskWords[i], drawn.maskWords[i]) << "word " << i;
  }
  EXPECT_EQ(values.hotSpot[0], 0);
  EXPECT_EQ(values.hotSpot[1], 0);
}

TEST(ImagePointerReader, TakesNeitherTooFewNorTooManyRows) {
  const std::vector<Row> image = imageOf(16, kTransparent);
  CursorValues values{};
  ImagePointerReader reader(values);
  ASSERT_TRUE(reader.begin(16, 16));
  for (std::uint16_t y = 0; y < 15; ++y) {
    ASSERT_TRUE(reader.addRow(image[y].data()));
  }
  EXPECT_FALSE(reader.finish());
  EXPECT_STREQ(reader.problem(), "the image ends after 15 of its 16 rows");
  ASSERT_TRUE(reader.addRow(image[15].data()));
  EXPECT_TRUE(reader.finish());
  EXPECT_FALSE(reader.addRow(image[0].data()));
  EXPECT_STREQ(reader.problem(), "the image has more than its 16 rows");
}

}  // namespace
