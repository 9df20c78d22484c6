#include "pointer/art_writer.h"

#include "pointer/pointer_pixels.h"
#include "textio/format.h"

namespace {

// The cells by pixel kind, in the order of the kinds' bits.
constexpr char kCells[] = {'#', 'O', '.', '~'};

}  // namespace

void writeArt(TextWriter& out, const CursorValues& values) {
  print(out, "hot %d %d\n", values.hotSpot[0], values.hotSpot[1]);
  for (std::uint16_t row = 0; row < kPointerSide; ++row) {
    char cells[kPointerSide];
    for (std::uint16_t column = 0; column < kPointerSide; ++column) {
      cells[column] = kCells[static_cast<std::uint8_t>(pixelAt(values, column, row))];
    }
    out.putRun(cells, kPointerSide);
    out.put('\n');
  }
  out.endPrint();
}

void writeArtFile(TextWriter& out, const FileNameParts& cursorFile, const CursorValues& values) {
  print(out, "; %s%s\n", cursorFile.name, cursorFile.ext);
  writeArt(out, values);
}
