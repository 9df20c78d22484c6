// Windows cursor and icon files built for tests: each image drawn as rows of
// art cells ('.' transparent, '#' black, 'O' white, '~' inverted).
#ifndef VEK2C_TESTS_SUPPORT_WINDOWS_CURSOR_FILE_H
#define VEK2C_TESTS_SUPPORT_WINDOWS_CURSOR_FILE_H

#include <cstdint>
#include <string>
#include <vector>

struct CursorImage {
  std::vector<std::string> rows;  // from the top, all of one width
  std::uint16_t hotX = 0;
  std::uint16_t hotY = 0;
  std::uint16_t bitsPerPixel = 1;
};

namespace windows_cursor_detail {

inline void put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xff);
  out += static_cast<char>((value >> 8) & 0xff);
}

inline void put32(std::string& out, std::uint32_t value) {
  put16(out, value & 0xffff);
  put16(out, value >> 16);
}

// A 1-bit image: header, black and white colour table, XOR rows, AND rows.
// Other depths get a header of that depth and empty pixel data of the right size.
inline std::string bitmap(const CursorImage& image) {
  const std::uint32_t width = static_cast<std::uint32_t>(image.rows[0].size());
  const std::uint32_t height = static_cast<std::uint32_t>(image.rows.size());
  std::string out;
  put32(out, 40);
  put32(out, width);
  put32(out, height * 2);
  put16(out, 1);
  put16(out, image.bitsPerPixel);
  for (int i = 0; i < 6; ++i) {
    put32(out, 0);
  }
  if (image.bitsPerPixel != 1) {
    const std::uint32_t stride = (width * image.bitsPerPixel + 31) / 32 * 4;
    return out + std::string(stride * height + (width + 31) / 32 * 4 * height, '\0');
  }
  put32(out, 0x000000);  // index 0: black
  put32(out, 0xffffff);  // index 1: white
  const std::uint32_t stride = (width + 31) / 32 * 4;
  std::string xorRows;
  std::string andRows;
  for (std::uint32_t y = height; y-- > 0;) {
    std::string xorRow(stride, '\0');
    std::string andRow(stride, '\0');
    for (std::uint32_t x = 0; x < width; ++x) {
      const char cell = image.rows[y][x];
      const char bit = static_cast<char>(0x80 >> (x % 8));
      if (cell == 'O' || cell == '~') {
        xorRow[x / 8] = static_cast<char>(xorRow[x / 8] | bit);
      }
      if (cell == '.' || cell == '~') {
        andRow[x / 8] = static_cast<char>(andRow[x / 8] | bit);
      }
    }
    xorRows += xorRow;
    andRows += andRow;
  }
  return out + xorRows + andRows;
}

}  // namespace windows_cursor_detail

// A .CUR file (type 2) or, with `icon`, an .ICO file (type 1) of the images.
inline std::string windowsCursorFile(const std::vector<CursorImage>& images, bool icon = false) {
  using namespace windows_cursor_detail;
  std::string header;
  put16(header, 0);
  put16(header, icon ? 1 : 2);
  put16(header, static_cast<std::uint32_t>(images.size()));
  std::string data;
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (const CursorImage& image : images) {
    const std::string bits = bitmap(image);
    header += static_cast<char>(image.rows[0].size() & 0xff);
    header += static_cast<char>(image.rows.size() & 0xff);
    header += '\0';
    header += '\0';
    put16(header, icon ? 1 : image.hotX);
    put16(header, icon ? image.bitsPerPixel : image.hotY);
    put32(header, static_cast<std::uint32_t>(bits.size()));
    put32(header, offset);
    offset += static_cast<std::uint32_t>(bits.size());
    data += bits;
  }
  return header + data;
}

#endif  // VEK2C_TESTS_SUPPORT_WINDOWS_CURSOR_FILE_H
