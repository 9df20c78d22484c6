#include "pointer/pointer_pixels.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct KindBits {
  PixelKind kind;
  bool screen;
  bool cursor;
};

// The driver ANDs the screen mask, then XORs the cursor mask.
constexpr KindBits kKinds[] = {
    {PixelKind::kTransparent, true, false},
    {PixelKind::kBlack, false, false},
    {PixelKind::kWhite, false, true},
    {PixelKind::kInverted, true, true},
};

TEST(PointerPixels, EachKindIsItsPairOfMaskBits) {
  for (const KindBits& k : kKinds) {
    for (const auto& [column, bit] : {std::pair{0, 0x8000}, std::pair{15, 0x0001}}) {
      CursorValues values{};
      setPixel(values, static_cast<std::uint16_t>(column), 3, k.kind);
      EXPECT_EQ(values.maskWords[3], k.screen ? bit : 0) << int(k.kind) << " at " << column;
      EXPECT_EQ(values.maskWords[16 + 3], k.cursor ? bit : 0) << int(k.kind) << " at " << column;
      EXPECT_EQ(pixelAt(values, static_cast<std::uint16_t>(column), 3), k.kind);
    }
  }
}

TEST(PointerPixels, SettingAPixelLeavesTheOthers) {
  CursorValues values{};
  for (std::uint16_t& word : values.maskWords) {
    word = 0xffff;
  }
  setPixel(values, 7, 15, PixelKind::kBlack);
  EXPECT_EQ(values.maskWords[15], 0xfeff);
  EXPECT_EQ(values.maskWords[31], 0xfeff);
  EXPECT_EQ(pixelAt(values, 6, 15), PixelKind::kInverted);
  EXPECT_EQ(pixelAt(values, 7, 14), PixelKind::kInverted);
}

TEST(PointerPixels, HotSpotCoordinatesAreMinus16To16) {
  EXPECT_TRUE(isHotSpotCoordinate(-16));
  EXPECT_TRUE(isHotSpotCoordinate(16));
  EXPECT_FALSE(isHotSpotCoordinate(-17));
  EXPECT_FALSE(isHotSpotCoordinate(17));
}

}  // namespace
