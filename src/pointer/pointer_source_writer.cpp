#include "pointer/pointer_source_writer.h"

#include "textio/format.h"

namespace {

// One row of eight mask words; the last row closes the brace.
void writeMaskRow(TextWriter& out, const char* format, const std::uint16_t* w) {
  print(out, format, w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
}

}  // namespace

void writePointerSource(TextWriter& out, const FileNameParts& output, const CursorValues& values) {
  print(out, "/* ============================================================\n");
  print(out, "   Mouse Cursor file %s%s for TCXL version 6.0 and above\n", output.name, output.ext);
  print(out, "       Created by VEK - Pointer Forge, version 2.00\n");
  print(out, "         Pointer Forge is copyright (C) its maker.\n");
  print(out, "                       All rights reserved.\n");
  print(out, "       TCXL is copyright (C) its maker.\n");
  print(out, "                       All rights reserved.\n");
  print(out, "   ============================================================ */\n");
  print(out, "#include <TCXLmou.h>\n\n");
  print(out, "MouPtrT cursor%s = {\n   ", output.name);
  print(out, "%d, %d,\n  ", values.hotSpot[0], values.hotSpot[1]);
  const std::uint16_t* mask = values.maskWords;
  writeMaskRow(out, "{0x%x,0x%x,0x%x,0x%x,0x%x,0x%x,0x%x,0x%x,\n   ", mask);
  writeMaskRow(out, "0x%x,0x%x,0x%x,0x%x,0x%x,0x%x,0x%x,0x%x,\n   ", mask + 8);
  writeMaskRow(out, "0x%x,0x%x,0x%x,0x%x,0x%x,0x%x,0x%x,0x%x,\n   ", mask + 16);
  writeMaskRow(out, "0x%x,0x%x,0x%x,0x%x,0x%x,0x%x,0x%x,0x%x}\n   ", mask + 24);
  print(out, "};\n");
}
