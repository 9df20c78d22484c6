// The host's PNG codec reading files that the tests write: images drawn 1:1,
// the nearest colour, an image inside a larger file, and hostile images. On
// POSIX (libpng, which reads the file as it decodes) their reading is
// measured by the bytes read from the file; the Windows Imaging Component's
// codec reads the whole file first, and refuses them by counting what their
// image data inflate to, no further than the rows' own.
#include <unistd.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#ifdef _WIN32
#include "platform/wic/png_pointer_codec.h"
#else
#include "platform/libpng/png_pointer_codec.h"
#include "platform/posix/system_calls.h"
#define VEK2C_COUNTS_BYTES_READ 1
#endif
#include "pointer/pointer_pixels.h"

namespace {

using Pixel = std::vector<std::uint8_t>;  // red, green, blue, alpha
const Pixel kClear = {0, 0, 0, 0};
const Pixel kBlack = {0, 0, 0, 255};
const Pixel kWhite = {255, 255, 255, 255};

std::string bigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data) {
  const std::string body = type + data;
  return bigEndian(static_cast<std::uint32_t>(data.size())) + body +
         bigEndian(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                    static_cast<uInt>(body.size()))));
}

std::string header(std::uint32_t width, std::uint32_t height) {
  return std::string("\x89PNG\r\n\x1a\n", 8) +
         chunk("IHDR", bigEndian(width) + bigEndian(height) + std::string("\x08\x06\0\0\0", 5));
}

std::string compressed(const std::string& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
            static_cast<uLong>(raw.size()), 9);
  out.resize(size);
  return out;
}

std::string hotSpotText(const std::string& pair) {
  return chunk("tEXt", std::string("Hotspot\0", 8) + pair);
}

// An RGBA image of width x height pixels, each `at(x, y)`; the texts before
// or after the image data.
std::string image(std::uint32_t width, std::uint32_t height,
                  const std::function<Pixel(std::uint32_t, std::uint32_t)>& at,
                  const std::string& before, const std::string& after = "") {
  std::string raw;
  for (std::uint32_t y = 0; y < height; ++y) {
    raw += '\0';
    for (std::uint32_t x = 0; x < width; ++x) {
      const Pixel pixel = at(x, y);
      raw.append(pixel.begin(), pixel.end());
    }
  }
  return header(width, height) + before + chunk("IDAT", compressed(raw)) + after +
         chunk("IEND", "");
}

// A zlib stream of `mebibytes` MiB of zeros in about 1 KiB a MiB: after a full
// flush each MiB compresses to the same bytes.
std::string zeros(std::uint32_t mebibytes) {
  z_stream stream = {};
  deflateInit(&stream, 9);
  std::string block(1 << 20, '\0');
  std::string out;
  for (int i = 0; i < 2; ++i) {
    std::string part(compressBound(block.size()) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(block.data());
    stream.avail_in = static_cast<uInt>(block.size());
    stream.next_out = reinterpret_cast<Bytef*>(part.data());
    stream.avail_out = static_cast<uInt>(part.size());
    deflate(&stream, Z_FULL_FLUSH);
    part.resize(part.size() - stream.avail_out);
    out += i == 0 ? part : std::string();
    for (std::uint32_t m = 1; i == 1 && m < mebibytes; ++m) {
      out += part;
    }
  }
  deflateEnd(&stream);
  // The final, empty block; the check value of n zeros is (n mod 65521) << 16 | 1.
  const std::uint64_t n = std::uint64_t{mebibytes} << 20;
  return out + std::string("\x03\x00", 2) +
         bigEndian(static_cast<std::uint32_t>((n % 65521) << 16 | 1));
}

// A header of width x height pixels whose image data inflate to 1 GiB of zeros.
std::string bomb(std::uint32_t width, std::uint32_t height) {
  const std::string stream = zeros(1024);
  std::string file = header(width, height);
  for (std::size_t at = 0; at < stream.size(); at += 1 << 16) {
    file += chunk("IDAT", stream.substr(at, 1 << 16));
  }
  return file + chunk("IEND", "");
}

std::uint64_t bytesRead = 0;

#ifdef VEK2C_COUNTS_BYTES_READ
ssize_t countedRead(int fd, void* buffer, size_t size) {
  const ssize_t done = syscalls::kSystem.read(fd, buffer, size);
  bytesRead += done > 0 ? static_cast<std::uint64_t>(done) : 0;
  return done;
}
#endif

// The pointer as text art, as vekart show prints it.
std::string artOf(const CursorValues& values) {
  std::string text =
      "hot " + std::to_string(values.hotSpot[0]) + " " + std::to_string(values.hotSpot[1]) + "\r\n";
  for (std::uint16_t row = 0; row < kPointerSide; ++row) {
    for (std::uint16_t column = 0; column < kPointerSide; ++column) {
      text += "#O.~"[static_cast<int>(pixelAt(values, column, row))];
    }
    text += "\r\n";
  }
  return text;
}

class PngCodecTest : public testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own for each test: the services keep the folder of the
    // last file open.
    static int tests = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("vek2c_png_codec_" + std::to_string(getpid()) + "_" + std::to_string(++tests));
    std::filesystem::create_directories(folder_);
#ifdef VEK2C_COUNTS_BYTES_READ
    syscalls::calls.read = countedRead;
#endif
  }
  void TearDown() override {
#ifdef VEK2C_COUNTS_BYTES_READ
    syscalls::calls = syscalls::kSystem;
#endif
    std::filesystem::remove_all(folder_);
  }

  struct Read {
    std::string problem;  // "" when read
    std::string art;
    PngRead notes;
  };

  // Reads `bytes`, written at `offset` of a file with `after` behind them.
  Read read(const std::string& bytes, ImageOptions options = {false, false},
            std::uint32_t offset = 0, const std::string& after = "") {
    const std::string path = (folder_ / "IMAGE.PNG").string();
    std::ofstream(path, std::ios::binary) << std::string(offset, 'x') << bytes << after;
    bytesRead = 0;
    CursorValues values{};
    PngRead notes{};
    char problem[kImageProblemSize] = {};
    const std::uint32_t length =
        after.empty() ? kToFileEnd : static_cast<std::uint32_t>(bytes.size());
    if (!kPngPointerCodec.read(path.c_str(), offset, length, options, nullptr, values, notes,
                               problem, sizeof problem)) {
      return {problem, "", notes};
    }
    return {"", artOf(values), notes};
  }

  std::filesystem::path folder_;
};

// The pointer as art: the hot line, then rows of 16, the shape's rows on top.
std::string art(int hotX, int hotY, std::vector<std::string> rows) {
  std::string text = "hot " + std::to_string(hotX) + " " + std::to_string(hotY) + "\r\n";
  rows.resize(16, "");
  for (std::string& row : rows) {
    row.resize(16, '.');
    text += row + "\r\n";
  }
  return text;
}

// A cursor theme's image: 32 x 32, the shape in the bottom-right corner.
Pixel inCorner(std::uint32_t x, std::uint32_t y) {
  if (x < 24 || y < 25 || x > 26 || y > 26) {
    return kClear;
  }
  return (x + y) % 2 == 0 ? kBlack : kWhite;
}

TEST_F(PngCodecTest, ReadsAnImageDrawn1To1) {
  const Read corner = read(image(32, 32, inCorner, hotSpotText("24,25")));
  ASSERT_EQ(corner.problem, "");
  EXPECT_EQ(corner.art, art(0, 0, {"O#O", "#O#"}));
  EXPECT_TRUE(corner.notes.hotSpotFound);

  // The Hotspot text after the image data counts too, and an image without
  // one has its hot spot at its top-left pixel.
  const Read after = read(image(32, 32, inCorner, "", hotSpotText("25,26")));
  ASSERT_EQ(after.problem, "");
  EXPECT_EQ(after.art, art(1, 1, {"O#O", "#O#"}));
  const Read none = read(image(
      20, 20, [](std::uint32_t x, std::uint32_t y) { return x == 3 && y == 4 ? kBlack : kClear; },
      ""));
  ASSERT_EQ(none.problem, "");
  EXPECT_EQ(none.art, art(0, 0, {"", "", "", "", "...#"}));
  EXPECT_FALSE(none.notes.hotSpotFound);

  EXPECT_EQ(read(image(32, 32, inCorner, hotSpotText("24,1025"))).problem,
            "the Hotspot text must be X,Y, each from -1024 to 1024");
}

// A Hotspot text whose check value is wrong is no hot spot, before the image
// data or after them.
TEST_F(PngCodecTest, TakesNoTextWithAWrongCheckValue) {
  std::string damaged = hotSpotText("25,26");
  damaged.back() = static_cast<char>(damaged.back() ^ 1);
  for (const std::string& file :
       {image(32, 32, inCorner, damaged), image(32, 32, inCorner, "", damaged)}) {
    const Read read = this->read(file);
    ASSERT_EQ(read.problem,
              "the pointer's shape is 27 x 27 pixels, larger than 16 x 16; --crop "
              "keeps a 16 x 16 window of it");
    EXPECT_FALSE(read.notes.hotSpotFound);
  }
}

TEST_F(PngCodecTest, CropsALargerShapeOnlyWhenAsked) {
  // A triangle of 20 rows, the hot spot at its tip.
  const auto triangle = [](std::uint32_t x, std::uint32_t y) {
    return y < 20 && x <= y ? kBlack : kClear;
  };
  const std::string file = image(24, 24, triangle, hotSpotText("0,0"));
  EXPECT_EQ(read(file).problem,
            "the pointer's shape is 20 x 20 pixels, larger than 16 x 16; --crop keeps a 16 x 16 "
            "window of it");
  const Read cropped = read(file, {true, false});
  ASSERT_EQ(cropped.problem, "");
  EXPECT_EQ(cropped.notes.cutPixels, 20u * 21 / 2 - 16u * 17 / 2);
  std::vector<std::string> kept;
  for (std::size_t row = 1; row <= 16; ++row) {
    kept.push_back(std::string(row, '#'));
  }
  EXPECT_EQ(cropped.art, art(0, 0, kept));
}

// An editor's export: near-black outlines, off-white fill, a soft shadow.
Pixel exported(std::uint32_t x, std::uint32_t y) {
  if (y == 2 && x >= 2 && x < 8) {
    return {20, 24, 20, 255};
  }
  if (y == 3 && x >= 2 && x < 8) {
    return {250, 250, 245, 230};
  }
  if (y == 4 && x >= 3 && x < 9) {
    return {0, 0, 0, 60};
  }
  return kClear;
}

TEST_F(PngCodecTest, TakesOtherColoursAsBlackOrWhiteWithNearest) {
  const std::string file = image(32, 32, exported, hotSpotText("2,2"));
  EXPECT_EQ(read(file).problem,
            "pixel (2, 2) has the colour #141814, none of black, white, magenta (#ff00ff) or "
            "transparent");
  const Read nearest = read(file, {false, true});
  ASSERT_EQ(nearest.problem, "");
  EXPECT_EQ(nearest.art, art(2, 2, {"", "", "..######", "..OOOOOO"}));
  EXPECT_EQ(nearest.notes.nearestPixels, 12u);

  // Blocks of 2 x 2 pixels still read as blocks, the rule in both readings.
  const auto blocks = [](std::uint32_t x, std::uint32_t y) {
    return x / 2 == 1 && y / 2 == 1 ? Pixel{30, 30, 30, 255} : kClear;
  };
  const Read scaled = read(image(32, 32, blocks, hotSpotText("1,1")), {false, true});
  ASSERT_EQ(scaled.problem, "");
  EXPECT_EQ(scaled.art, art(1, 1, {"", ".#"}));
  EXPECT_EQ(scaled.notes.nearestPixels, 4u);
}

// As a Windows cursor holds a PNG image: at an offset, other bytes after it.
TEST_F(PngCodecTest, ReadsAnImageInsideALargerFile) {
  const Read inside = read(image(32, 32, inCorner, hotSpotText("24,25")), {false, false}, 1000,
                           std::string(5000, 'y'));
  ASSERT_EQ(inside.problem, "");
  EXPECT_EQ(inside.art, art(0, 0, {"O#O", "#O#"}));
  const std::string file = image(32, 32, inCorner, "");
  EXPECT_EQ(read(file.substr(0, file.size() - 20), {false, false}, 3, std::string(40, 'z')).problem,
            "the PNG image is damaged");
}

TEST_F(PngCodecTest, RefusesASizeFromTheHeaderAlone) {
  const std::string file =
      header(1025, 1) + chunk("IDAT", compressed(std::string(4101, '\0'))) + chunk("IEND", "");
  EXPECT_EQ(read(file).problem,
            "the image is 1025 x 1 pixels; a pointer's image is at most 1024 x 1024");
#ifdef VEK2C_COUNTS_BYTES_READ
  EXPECT_LE(bytesRead, 33u + 8);  // the signature, the header chunk, the next chunk's length
#endif
}

// Image data that inflate to 1 GiB: reading stops within a few KiB of the
// rows' own, for the smallest and the largest header.
TEST_F(PngCodecTest, StopsABombAfterTheRows) {
  for (const std::uint32_t side : {16u, 1024u}) {
    const std::string file = bomb(side, side);
    ASSERT_GT(file.size(), std::size_t{1} << 20);
    EXPECT_EQ(read(file).problem, "the PNG image holds more image data than its " +
                                      std::to_string(side) + " x " + std::to_string(side) +
                                      " pixels take; save the image anew")
        << side;
#ifdef VEK2C_COUNTS_BYTES_READ
    EXPECT_LT(bytesRead, 16u << 10) << side;
#endif
  }
}

}  // namespace
