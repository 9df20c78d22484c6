// Windows cursor and icon files built for tests: each image drawn as rows of
// art cells ('.' transparent, '#' black, 'O' white, '~' inverted). Images of
// more than 1 bit per pixel take colours for the cells: '~' is magenta, and
// 'g' dark grey, 'l' light grey, 'r' red are colours of no kind; in a 32-bit
// image 'a' is white of alpha 127 and 'A' white of alpha 128.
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
  // Of a 32-bit image: false for alpha 0 throughout, the AND mask alone
  // telling the transparent pixels.
  bool alpha = true;
  std::string png = {};  // when not empty, the image is these bytes of a PNG image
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

struct CellColour {
  char cell;
  std::uint8_t red, green, blue, alpha;
};

// The colours of the cells, in the order of the colour table of 4- and 8-bit images.
constexpr CellColour kCellColours[] = {
    {'#', 0, 0, 0, 255},       {'O', 255, 255, 255, 255}, {'~', 255, 0, 255, 255},
    {'g', 100, 100, 100, 255}, {'l', 200, 200, 200, 255}, {'r', 255, 0, 0, 255},
    {'.', 0, 0, 0, 0},         {'a', 255, 255, 255, 127}, {'A', 255, 255, 255, 128},
};

inline std::uint32_t cellIndex(char cell) {
  std::uint32_t i = 0;
  while (kCellColours[i].cell != cell) {
    ++i;
  }
  return i;
}

// The pixel rows of image of more than 1 bit per pixel, from the bottom.
inline std::string colourRows(const CursorImage& image) {
  const std::uint32_t width = static_cast<std::uint32_t>(image.rows[0].size());
  const std::uint32_t stride = (width * image.bitsPerPixel + 31) / 32 * 4;
  std::string out;
  for (std::size_t y = image.rows.size(); y-- > 0;) {
    std::string row(stride, '\0');
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint32_t index = cellIndex(image.rows[y][x]);
      const CellColour& colour = kCellColours[index];
      switch (image.bitsPerPixel) {
        case 4:
          row[x / 2] = static_cast<char>(row[x / 2] | index << (x % 2 == 0 ? 4 : 0));
          break;
        case 8:
          row[x] = static_cast<char>(index);
          break;
        default:
          const std::uint32_t at = x * image.bitsPerPixel / 8;
          row[at] = static_cast<char>(colour.blue);
          row[at + 1] = static_cast<char>(colour.green);
          row[at + 2] = static_cast<char>(colour.red);
          if (image.bitsPerPixel == 32) {
            row[at + 3] = static_cast<char>(image.alpha ? colour.alpha : 0);
          }
      }
    }
    out += row;
  }
  return out;
}

// An image as a bitmap: header, colour table, XOR rows, AND rows; or its PNG bytes.
inline std::string bitmap(const CursorImage& image) {
  if (!image.png.empty()) {
    return image.png;
  }
  const std::uint32_t width = static_cast<std::uint32_t>(image.rows[0].size());
  const std::uint32_t height = static_cast<std::uint32_t>(image.rows.size());
  const std::uint16_t bits = image.bitsPerPixel;
  std::string out;
  put32(out, 40);
  put32(out, width);
  put32(out, height * 2);
  put16(out, 1);
  put16(out, bits);
  for (int i = 0; i < 6; ++i) {
    put32(out, 0);
  }
  const bool palette = bits <= 8;
  for (std::uint32_t i = 0; palette && i < (std::uint32_t{1} << bits); ++i) {
    // 1 bit: black and white; 4 and 8 bits: the cells' colours.
    const CellColour& colour = kCellColours[bits == 1 ? i : i % 9];
    put32(out, std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 | colour.blue);
  }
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
      if (cell == '.' || (bits == 1 && cell == '~')) {
        andRow[x / 8] = static_cast<char>(andRow[x / 8] | bit);
      }
    }
    xorRows += xorRow;
    andRows += andRow;
  }
  return out + (bits == 1 ? xorRows : colourRows(image)) + andRows;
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
