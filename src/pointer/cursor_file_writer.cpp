#include "pointer/cursor_file_writer.h"

#include "textio/format.h"

void writeCursorFile(TextWriter& out, const CursorValues& values) {
  for (const std::uint16_t word : values.maskWords) {
    print(out, "%d\n", static_cast<std::int16_t>(word));
  }
  print(out, "%d\n%d\n", values.hotSpot[0], values.hotSpot[1]);
}
