// A Windows cursor's PNG-compressed image read through the host's codec (libpng
// on POSIX, the Windows Imaging Component on Windows), from its byte range of
// the cursor file, the PNG made by the codec's own encode.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include "platform/wic/png_pointer_codec.h"
#else
#include "platform/libpng/png_pointer_codec.h"
#endif
#include "os/os.h"
#include "pointer/pointer_pixels.h"
#include "pointer/windows_cursor_reader.h"
#include "windows_cursor_file.h"

namespace {

// The pointer of the test: an arrow's tip, its hot spot 1,2.
CursorValues tip() {
  CursorValues values{};
  for (std::uint16_t row = 0; row < kPointerSide; ++row) {
    for (std::uint16_t column = 0; column < kPointerSide; ++column) {
      setPixel(values, column, row,
               column <= row && row < 5 ? PixelKind::kBlack : PixelKind::kTransparent);
    }
  }
  values.hotSpot[0] = 1;
  values.hotSpot[1] = 2;
  return values;
}

class CursorPngImageTest : public testing::Test {
 protected:
  void SetUp() override {
    path_ = (std::filesystem::temp_directory_path() /
             ("vek2c_cursor_png_" + std::to_string(getpid()) + ".CUR"))
                .string();
  }
  void TearDown() override { std::filesystem::remove(path_); }

  // Reads image `image` of a cursor of a 1-bit image and the tip as PNG at
  // `scale`, its directory's hot spot `hotX`,`hotY`, its first half alone
  // when `cut`.
  bool read(std::uint16_t image, std::uint16_t scale, CursorValues& values, std::string& problem,
            bool cut = false, std::uint16_t hotX = 1, std::uint16_t hotY = 2) {
    std::size_t size = 0;
    const unsigned char* png = kPngPointerCodec.encode(tip(), scale, size);
    size = cut ? size / 2 : size;
    const std::vector<std::string> side(16u * scale, std::string(16u * scale, '.'));
    std::ofstream(path_, std::ios::binary) << windowsCursorFile(
        {{std::vector<std::string>(16, std::string(16, '#'))},
         {side, hotX, hotY, 1, true, std::string(reinterpret_cast<const char*>(png), size)}});
    const os::Handle handle = os::openForReading(path_.c_str());
    unsigned char buffer[512];
    SeekableReader file(handle, buffer, sizeof buffer);
    CursorImageNotes notes;
    char text[kImageProblemSize] = {};
    const bool read = readWindowsCursor(
        file, {image, {false, false}, &kPngPointerCodec, path_.c_str()}, values, notes, text);
    os::closeFile(handle);
    problem = text;
    return read;
  }

  std::string path_;
};

std::vector<std::uint16_t> masksOf(const CursorValues& values) {
  return {values.maskWords, values.maskWords + kMaskWordCount};
}

TEST_F(CursorPngImageTest, ReadsThePngImageFromItsRangeOfTheFile) {
  CursorValues values{};
  std::string problem;
  ASSERT_TRUE(read(2, 1, values, problem)) << problem;
  EXPECT_EQ(masksOf(values), masksOf(tip()));
  EXPECT_EQ(values.hotSpot[0], 1);
  EXPECT_EQ(values.hotSpot[1], 2);
}

// A cursor's image is its pointer 1:1, whatever its size, and its hot spot
// is the directory's, not the Hotspot text that the codec's encode writes.
TEST_F(CursorPngImageTest, TakesTheImageOneToOneWithTheDirectorysHotSpot) {
  CursorValues values{};
  std::string problem;
  ASSERT_TRUE(read(2, 2, values, problem, false, 3, 4)) << problem;
  CursorValues expected{};
  for (std::uint16_t row = 0; row < kPointerSide; ++row) {
    for (std::uint16_t column = 0; column < kPointerSide; ++column) {
      setPixel(expected, column, row,
               column / 2 <= row / 2 && row < 10 ? PixelKind::kBlack : PixelKind::kTransparent);
    }
  }
  EXPECT_EQ(masksOf(values), masksOf(expected));
  EXPECT_EQ(values.hotSpot[0], 3);
  EXPECT_EQ(values.hotSpot[1], 4);
}

// The codec reads no further than the image's range, and its reason is the problem.
TEST_F(CursorPngImageTest, RefusesAPngImageCutShortByItsRange) {
  CursorValues values{};
  std::string problem;
  EXPECT_FALSE(read(2, 1, values, problem, true));
  EXPECT_NE(problem, "");
}

}  // namespace
