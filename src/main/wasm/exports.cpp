// The functions the workbench page calls. The page writes a name into the path
// buffer and bytes into the data buffer, calls, and reads results back: the 34
// values from cursor_values, texts from standard output through take_output.
// Every file is one of the module's file store.
#include <cstdint>

#include "convert/convert_file.h"
#include "pointer/cursor_file_reader.h"
#include "filename/file_name_parts.h"
#include "filename/short_name.h"
#include "freestanding/copy_bytes.h"
#include "os/os.h"
#include "platform/wasm/file_store.h"
#include "pointer/art_reader.h"
#include "pointer/art_writer.h"
#include "pointer/cursor_file_writer.h"
#include "pointer/hot_spot_text.h"
#include "pointer/image_pointer_reader.h"
#include "pointer/pointer_source_reader.h"
#include "pointer/pointer_file_kind.h"
#include "pointer/pointer_pixels.h"
#include "pointer/read_result.h"
#include "pointer/windows_cursor_reader.h"
#include "textio/format.h"
#include "config/line_end.h"
#include "textio/text_writer.h"

#define WORKBENCH_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

PathBuffer pathBuffer;
unsigned char dataBuffer[filestore::kFileCapacity];
CursorValues cursorValues;
ImagePointerReader imageReader(cursorValues);

// Runs `write` on a writer to standard output, emptied first. Files and
// reports keep DOS line ends; the page's own texts take LF.
template <typename Write>
void writeOutput(Write write, LineEnd lineEnd = LineEnd::kCrLf) {
  filestore::clearConsole();
  char buffer[filestore::kConsoleCapacity];
  TextWriter out(os::kStandardOutput, buffer, sizeof buffer, TextWriter::Flushing::kWhenFull,
                 lineEnd);
  write(out);
  out.flush();
}

// The page relies on these numbers.
static_assert(static_cast<int>(PixelKind::kBlack) == 0 &&
                  static_cast<int>(PixelKind::kWhite) == 1 &&
                  static_cast<int>(PixelKind::kTransparent) == 2 &&
                  static_cast<int>(PixelKind::kInverted) == 3,
              "pixel kinds as the page numbers them");
static_assert(static_cast<int>(PointerFileKind::kPngImage) == 0 &&
                  static_cast<int>(PointerFileKind::kWindowsCursor) == 1 &&
                  static_cast<int>(PointerFileKind::kPointerSource) == 2 &&
                  static_cast<int>(PointerFileKind::kArt) == 3,
              "file kinds as the page numbers them");
static_assert(static_cast<int>(HotSpotText::kRead) == 0 &&
                  static_cast<int>(HotSpotText::kMalformed) == 1 &&
                  static_cast<int>(HotSpotText::kOutOfRange) == 2,
              "hot-spot results as the page numbers them");

// What a reader's export returns: 1 when `result` holds no problem, else 0
// with the problem printed on standard output.
template <typename Result>
int reportRead(const Result& result, void (*printProblem)(TextWriter&, const Result&)) {
  const bool read = hasNoProblem(result);
  writeOutput([&](TextWriter& out) {
    if (!read) {
      printProblem(out, result);
    }
  });
  return read ? 1 : 0;
}

// What a step of the image reader returns: 1 when it went well, else 0 with
// the problem on standard output.
int reportImageStep(bool done) {
  writeOutput([&](TextWriter& out) {
    if (!done) {
      print(out, "%s", imageReader.problem());
    }
  });
  return done ? 1 : 0;
}

std::uint32_t dataSize(std::uint32_t size) {
  return size < sizeof dataBuffer ? size : sizeof dataBuffer;
}

}  // namespace

// ---- the buffers ----

WORKBENCH_EXPORT(path_buffer) char* pathBufferAddress() {
  return pathBuffer;
}

WORKBENCH_EXPORT(path_capacity) std::uint32_t pathCapacity() {
  return sizeof pathBuffer;
}

WORKBENCH_EXPORT(data_buffer) unsigned char* dataBufferAddress() {
  return dataBuffer;
}

WORKBENCH_EXPORT(data_capacity) std::uint32_t dataCapacity() {
  return sizeof dataBuffer;
}

// The 34 values that the readers fill and the writers take, as a cursor
// file holds them.
WORKBENCH_EXPORT(cursor_values) CursorValues* cursorValuesAddress() {
  return &cursorValues;
}

// Copies what the last call wrote to standard output into the data buffer;
// returns its size.
WORKBENCH_EXPORT(take_output) std::int32_t takeOutput() {
  copyBytes(dataBuffer, filestore::consoleText(), filestore::consoleSize());
  return filestore::consoleSize();
}

// ---- the file store ----

// Stores the first `size` bytes of the data buffer as the file the path names.
// Returns 0 when the store is full or the bytes do not fit one file.
WORKBENCH_EXPORT(put_file) int putFile(std::uint32_t size) {
  if (size > filestore::kFileCapacity) {
    return 0;
  }
  filestore::StoredFile* file = filestore::create(pathBuffer);
  if (file == nullptr) {
    return 0;
  }
  copyBytes(file->bytes, dataBuffer, size);
  file->size = static_cast<std::uint16_t>(size);
  return 1;
}

// Copies the file the path names into the data buffer. Returns its size, or
// -1 when there is no such file.
WORKBENCH_EXPORT(take_file) std::int32_t takeFile() {
  const filestore::StoredFile* file = filestore::find(pathBuffer);
  if (file == nullptr) {
    return -1;
  }
  copyBytes(dataBuffer, file->bytes, file->size);
  return file->size;
}

WORKBENCH_EXPORT(remove_file) int removeFile() {
  filestore::StoredFile* file = filestore::find(pathBuffer);
  if (file == nullptr) {
    return 0;
  }
  filestore::remove(*file);
  return 1;
}

// ---- cursor files and their conversion ----

// Converts the cursor file the path names, exactly as vek2c converts one
// match, with vek2c's report on standard output. Returns 1 when the .C file
// was written.
WORKBENCH_EXPORT(convert_file) int convertStoredFile() {
  bool converted = false;
  writeOutput([&](TextWriter& console) { converted = convertFile(pathBuffer, console); });
  return converted ? 1 : 0;
}

// Reads the cursor file the path names into cursor_values, under vek2c's
// rules. Returns how many values were read (34 when complete), or -1 when the
// file cannot be read; when incomplete, why vek2c refuses it is on standard
// output, as its report words it after the file's name.
WORKBENCH_EXPORT(read_values) std::int32_t readValues() {
  cursorValues = {};
  const CursorFileRead read = readCursorFile(pathBuffer, cursorValues);
  writeOutput(
      [&](TextWriter& out) {
        if (read.status != CursorFileStatus::kComplete) {
          printCursorFileProblem(out, read);
        }
      },
      LineEnd::kLf);
  return read.status == CursorFileStatus::kUnreadable ? -1 : read.stored;
}

// Writes cursor_values as a cursor file to standard output.
WORKBENCH_EXPORT(write_cursor_file) void writeCursorFileOut() {
  writeOutput([](TextWriter& out) { writeCursorFile(out, cursorValues); });
}

// Returns 1 when the path buffer holds a valid DOS 8.3 name.
WORKBENCH_EXPORT(is_valid_dos_name) int isValidDosName() {
  return isValidShortName(pathBuffer) ? 1 : 0;
}

// ---- the pointer's pixels ----

WORKBENCH_EXPORT(pixel_kind) int pixelKind(std::uint32_t column, std::uint32_t row) {
  if (column >= kPointerSide || row >= kPointerSide) {
    return -1;
  }
  return static_cast<int>(
      pixelAt(cursorValues, static_cast<std::uint16_t>(column), static_cast<std::uint16_t>(row)));
}

WORKBENCH_EXPORT(set_pixel)
void setPixelKind(std::uint32_t column, std::uint32_t row, std::uint32_t kind) {
  if (column < kPointerSide && row < kPointerSide && kind <= 3) {
    setPixel(cursorValues, static_cast<std::uint16_t>(column), static_cast<std::uint16_t>(row),
             static_cast<PixelKind>(kind));
  }
}

// The hot spot's coordinates: axis 0 is x, 1 is y.
WORKBENCH_EXPORT(hot_spot) int hotSpot(std::uint32_t axis) {
  return axis < 2 ? cursorValues.hotSpot[axis] : 0;
}

// Sets the hot spot when both coordinates lie in the range the driver takes;
// returns 1 when set.
WORKBENCH_EXPORT(set_hot_spot) int setHotSpot(std::int32_t x, std::int32_t y) {
  return storeHotSpot(x, y, cursorValues.hotSpot) ? 1 : 0;
}

WORKBENCH_EXPORT(hot_spot_min) int hotSpotMin() {
  return kHotSpotMin;
}

WORKBENCH_EXPORT(hot_spot_max) int hotSpotMax() {
  return kHotSpotMax;
}

// ---- the other pointer formats ----

WORKBENCH_EXPORT(write_art) void writeArtOut() {
  writeOutput([](TextWriter& out) { writeArt(out, cursorValues); }, LineEnd::kLf);
}

// Writes cursor_values as the art file of the cursor file the path names, the
// text vekart show prints for it.
WORKBENCH_EXPORT(write_art_file) void writeArtFileOut() {
  FileNameParts cursorFile;
  splitPath(pathBuffer, cursorFile);
  writeOutput([&](TextWriter& out) { writeArtFile(out, cursorFile, cursorValues); }, LineEnd::kLf);
}

// Each reader takes the first `size` bytes of the data buffer. On success it
// fills cursor_values and returns 1; otherwise it returns 0 with what is wrong
// on standard output.

WORKBENCH_EXPORT(read_art) int readArtIn(std::uint32_t size) {
  return reportRead(readArt(dataBuffer, dataSize(size), cursorValues), printArtProblem);
}

WORKBENCH_EXPORT(read_pointer_source) int readPointerSourceIn(std::uint32_t size) {
  return reportRead(readPointerInitialiser(dataBuffer, dataSize(size), cursorValues),
                    printInitialiserProblem);
}

WORKBENCH_EXPORT(read_windows_cursor) int readWindowsCursorIn(std::uint32_t size) {
  return reportRead(readWindowsCursor(dataBuffer, dataSize(size), cursorValues),
                    printWindowsCursorProblem);
}

// An image's pixels become the pointer in cursor_values, its hot spot 0,0,
// under vekart make's rules for a PNG image: begin_image with the image's
// size, add_image_row for each row from the top, its RGBA bytes in the data
// buffer, then finish_image. Each returns 1 while the image is a pointer, else
// 0 with what is wrong on standard output.

WORKBENCH_EXPORT(begin_image) int beginImage(std::uint32_t width, std::uint32_t height) {
  return reportImageStep(imageReader.begin(width, height));
}

WORKBENCH_EXPORT(add_image_row) int addImageRow() {
  static_assert(sizeof dataBuffer >= kLargestImageSide * sizeof(Rgba), "a row fits the buffer");
  return reportImageStep(imageReader.addRow(dataBuffer));
}

WORKBENCH_EXPORT(finish_image) int finishImage() {
  return reportImageStep(imageReader.finish());
}

// The RGBA colour each pixel kind is drawn in, by the kind's number.
WORKBENCH_EXPORT(kind_colours) const Rgba* kindColours() {
  return kKindColours;
}

// The largest scale of a PNG image of a pointer.
WORKBENCH_EXPORT(largest_image_scale) std::uint32_t largestImageScale() {
  return kLargestImageScale;
}

// Reads a PNG image's Hotspot text "X,Y" into the hot spot of cursor_values.
// Returns 0 when it was read, 1 when it is malformed, 2 when out of range.
WORKBENCH_EXPORT(read_hot_spot_text) int readHotSpotText(std::uint32_t size) {
  return static_cast<int>(readHotSpotPair(dataBuffer, dataSize(size), cursorValues.hotSpot));
}

// What kind of pointer file the data buffer holds: 0 a PNG image, 1 a Windows
// cursor or icon, 2 C source, 3 text art.
WORKBENCH_EXPORT(recognise_file) int recogniseFile(std::uint32_t size) {
  return static_cast<int>(recognisePointerFile(dataBuffer, dataSize(size)));
}
