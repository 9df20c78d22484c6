// A whole conversion of arbitrary file contents on the in-memory platform,
// with faults the input chooses. The output must exist exactly when all 34
// values were read and it could be written, and must then be the expected
// source; otherwise an earlier file of that name stays as it was, unless a
// failed write removed the incomplete one.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "convert/convert_file.h"
#include "memory_os.h"
#include "reference_reader.h"
#include "textio/text_writer.h"

namespace {

void require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

std::string expectedSource(const std::vector<std::uint16_t>& v) {
  std::string text =
      "/* ============================================================\r\n"
      "   Mouse Cursor file FUZZ.C for TCXL version 6.0 and above\r\n"
      "       Created by VEK - Pointer Forge, version 2.00\r\n"
      "         Pointer Forge is copyright (C) its maker.\r\n"
      "                       All rights reserved.\r\n"
      "       TCXL is copyright (C) its maker.\r\n"
      "                       All rights reserved.\r\n"
      "   ============================================================ */\r\n"
      "#include <TCXLmou.h>\r\n\r\n"
      "MouPtrT cursorFUZZ = {\r\n";
  char line[128];
  std::snprintf(line, sizeof line, "   %d, %d,\r\n  {", static_cast<std::int16_t>(v[32]),
                static_cast<std::int16_t>(v[33]));
  text += line;
  for (int i = 0; i < 32; ++i) {
    std::snprintf(line, sizeof line, "0x%x", static_cast<unsigned>(v[i]));
    text += line;
    text += i == 31 ? "}\r\n   " : (i % 8 == 7 ? ",\r\n   " : ",");
  }
  return text + "};\r\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) {
    return 0;
  }
  const std::uint8_t faults = data[0];
  const std::size_t writeLimit = static_cast<std::size_t>(data[1]) * 4;
  const std::string file(reinterpret_cast<const char*>(data) + 3, size - 3);

  memfs::reset();
  memfs::limitReadSize(data[2]);
  memfs::addFile("D\\FUZZ.VEK", file);
  const bool existing = faults & 1;
  const bool createFails = faults & 2;
  const bool writeFails = faults & 4;
  const bool closeFails = faults & 8;
  const bool replaceFails = faults & 16;
  const std::string earlier = "an earlier FUZZ.C\r\n";
  if (existing) {
    memfs::addFile("D\\FUZZ.C", earlier);
  }
  if (createFails) {
    memfs::failTemporaryCreate();
  }
  if (writeFails) {
    memfs::failTemporaryWriteAfter(writeLimit);
  }
  if (closeFails) {
    memfs::failTemporaryClose();
  }
  if (replaceFails) {
    memfs::failReplace("D\\FUZZ.C");
  }

  char buffer[512];
  TextWriter console(os::kStandardOutput, buffer, sizeof buffer, TextWriter::Flushing::kWhenFull);
  const bool converted = convertFile("D\\FUZZ.VEK", console);
  console.flush();

  const auto values = referenceValues(file);
  const std::string source = values.size() == 34 ? expectedSource(values) : "";
  const std::string begin = "\r\nFUZZ.VEK => FUZZ.C ";
  std::string ending;
  std::optional<std::string> after = existing ? std::optional<std::string>(earlier) : std::nullopt;
  if (values.size() != 34) {
    ending = "not written: value " + std::to_string(values.size() + 1) +
             " of 34 is missing or not a number.\r\n";
  } else if (createFails) {
    ending = "not written: the file cannot be created.\r\n";
  } else if ((writeFails && source.size() > writeLimit) || closeFails) {
    ending = "not written: writing failed.\r\n";
  } else if (replaceFails) {
    ending = "not written: the file cannot be created.\r\n";
  } else {
    ending = "completed.\r\n";
    after = source;
  }
  require(converted == (ending == "completed.\r\n"));
  require(memfs::console() == begin + ending);
  require(memfs::file("D\\FUZZ.C") == after);
  // No temporary file is left behind.
  require(memfs::paths().size() == (after ? 2u : 1u));
  return 0;
}
