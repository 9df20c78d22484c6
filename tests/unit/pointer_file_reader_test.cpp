#include "pointer/pointer_file_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console_text.h"
#include "filename/file_name_parts.h"
#include "pointer/art_reader.h"
#include "pointer/art_writer.h"
#include "pointer/pointer_file_kind.h"
#include "pointer/pointer_source_writer.h"
#include "row_label.h"
#include "windows_cursor_file.h"

namespace {

const std::string kPngSignature = "\x89PNG\r\n\x1a\n";

std::vector<std::string> sampleRows() {
  std::vector<std::string> rows(16, std::string(16, '.'));
  rows[0] = "#O~.#O~.#O~.#O~.";
  rows[2] = "~~~~~~~~~~~~~~~~";
  rows[15] = "...............#";
  return rows;
}

// The sample pointer as art, the lines ended by `lineEnd`.
std::string sampleArt(const char* lineEnd) {
  std::string text = std::string("hot 3 2") + lineEnd;
  for (const std::string& row : sampleRows()) {
    text += row + lineEnd;
  }
  return text;
}

struct Read {
  PointerFileRead read;
  std::string problem;
  std::string art;  // the pointer read, as art
};

Read readFile(const std::string& file, bool whole = true) {
  CursorValues values{};
  char problem[kPointerFileProblemSize] = "unset";
  const PointerFileRead read = readPointerFile(reinterpret_cast<const unsigned char*>(file.data()),
                                               file.size(), whole, values, problem);
  return {read, read == PointerFileRead::kRefused ? problem : "",
          printed([&](TextWriter& out) { writeArt(out, values); })};
}

// The sample pointer as vek2c writes it in C.
std::string sampleSource() {
  CursorValues values{};
  const std::string art = sampleArt("\n");
  readArt(reinterpret_cast<const unsigned char*>(art.data()), art.size(), values);
  return printed([&](TextWriter& out) {
    writePointerSource(out, FileNameParts{"", "", "SAMPLE", ".C"}, values);
  });
}

TEST(PointerFileReader, ReadsArtAndSourceByTheirContent) {
  for (const std::string& file : {sampleArt("\n"), sampleSource()}) {
    const Read read = readFile(file);
    ASSERT_EQ(read.read, PointerFileRead::kRead) << file;
    EXPECT_EQ(read.art, sampleArt("\r\n"));
  }
}

struct RefusalRow {
  const char* label;
  std::string file;
  bool whole;
  PointerFileRead read;
  const char* problem;  // on kRefused
};

class PointerFileRefusals : public testing::TestWithParam<RefusalRow> {};

TEST_P(PointerFileRefusals, SayWhatIsWrong) {
  const RefusalRow& row = GetParam();
  const Read read = readFile(row.file, row.whole);
  EXPECT_EQ(read.read, row.read);
  EXPECT_EQ(read.problem, row.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PointerFileRefusals,
    testing::Values(
        RefusalRow{"ShortRow", "hot 0 0\n###\n", true, PointerFileRead::kRefused,
                   "line 2: the row holds 3 cells, not 16"},
        RefusalRow{"NoPointer", "Dear reader,\n", true, PointerFileRead::kRefused,
                   "not a pointer in text art, PNG, Windows cursor or C source"},
        // The longest of the problems, whole.
        RefusalRow{"MalformedSource", "\n\n\n\nMouPtrT cursorX = { 0 };", true,
                   PointerFileRead::kRefused,
                   "line 5: a MouPtrT initialiser is two integers, then a braced list of 32 "
                   "decimal or 0x hexadecimal constants"},
        RefusalRow{"ArtCutShort", sampleArt("\n"), false, PointerFileRead::kTooLarge, ""},
        // A Windows cursor is read from the file, whatever its size.
        RefusalRow{"Cursor", windowsCursorFile({{sampleRows()}}), true,
                   PointerFileRead::kWindowsCursor, ""},
        RefusalRow{"CursorCutShort", windowsCursorFile({{sampleRows()}}), false,
                   PointerFileRead::kWindowsCursor, ""},
        // A PNG image is the host codec's, whatever its size and its bytes.
        RefusalRow{"Png", kPngSignature + "anything", true, PointerFileRead::kPngImage, ""},
        RefusalRow{"PngCutShort", kPngSignature, false, PointerFileRead::kPngImage, ""}),
    RowLabel());

struct SizeRow {
  const char* label;
  std::string header;
  bool found;
};

class PngImageSize : public testing::TestWithParam<SizeRow> {};

TEST_P(PngImageSize, ComesFromTheHeaderRightAfterTheSignature) {
  const SizeRow& row = GetParam();
  std::uint32_t width = 7;
  std::uint32_t height = 7;
  EXPECT_EQ(readPngImageSize(reinterpret_cast<const unsigned char*>(row.header.data()),
                             row.header.size(), width, height),
            row.found);
  if (row.found) {
    EXPECT_EQ(width, 0x01020304u);
    EXPECT_EQ(height, 0x80000010u);
  }
}

const std::string kHeader =
    kPngSignature + std::string("\0\0\0\x0dIHDR\x01\x02\x03\x04\x80\0\0\x10", 16);

INSTANTIATE_TEST_SUITE_P(
    Table, PngImageSize,
    testing::Values(SizeRow{"Header", kHeader, true},
                    SizeRow{"HeaderOfALargerFile", kHeader + "\x08\x06rest", true},
                    SizeRow{"CutShort", kHeader.substr(0, kHeader.size() - 1), false},
                    SizeRow{"SignatureAlone", kPngSignature, false},
                    SizeRow{"OtherChunkFirst",
                            kPngSignature + std::string("\0\0\0\x0dtEXt", 8) + kHeader.substr(16),
                            false},
                    SizeRow{"NoSignature", "\x88" + kHeader.substr(1), false}),
    RowLabel());

}  // namespace
