// The functions the workbench page calls. The page writes a name into the path
// buffer and bytes into the data buffer, calls, and reads results back: the 34
// values from cursor_values, texts from standard output through take_output.
// Every file is one of the module's file store, but for the one the page
// opened, whose bytes the module asks the page for as it reads (page_file.h),
// as it asks for the rows of an image that the page decoded. Every rule and
// every limit that the page shows is the module's: what the page says of a
// file it opened follows the file's name, which only the page holds, so those
// texts begin after it (": ..." or " is too large...").
#include <cstdint>

#include "cli/make_input.h"
#include "config/line_end.h"
#include "convert/convert_file.h"
#include "filename/file_name_parts.h"
#include "filename/short_name.h"
#include "freestanding/copy_bytes.h"
#include "os/os.h"
#include "platform/wasm/file_store.h"
#include "platform/wasm/page_file.h"
#include "pointer/art_reader.h"
#include "pointer/art_writer.h"
#include "pointer/cursor_file_reader.h"
#include "pointer/cursor_file_writer.h"
#include "pointer/decoded_image.h"
#include "pointer/hot_spot_text.h"
#include "pointer/image_notes.h"
#include "pointer/png_codec.h"
#include "pointer/png_text.h"
#include "pointer/pointer_file_kind.h"
#include "pointer/pointer_file_reader.h"
#include "pointer/pointer_pixels.h"
#include "pointer/pointer_source_reader.h"
#include "pointer/read_result.h"
#include "pointer/windows_cursor_reader.h"
#include "pointer/windows_cursor_writer.h"
#include "textio/format.h"
#include "textio/seekable_reader.h"
#include "textio/text_writer.h"

#define WORKBENCH_EXPORT(name) extern "C" __attribute__((export_name(#name)))

// The page's: copies row y of the image it decoded, `width` RGBA pixels, into
// `rgba`.
extern "C" __attribute__((import_module("page"), import_name("image_row"))) void pageImageRow(
    std::uint32_t y, unsigned char* rgba);

namespace {

PathBuffer pathBuffer;
unsigned char dataBuffer[filestore::kFileCapacity];
CursorValues cursorValues;

// The name under which an opened cursor file is read from the file store.
constexpr char kOpenedCursorFile[] = "OPENED.VEK";

// A writer to standard output for one call, emptied when it is made and
// flushed when it ends. Files and reports keep DOS line ends; the page's own
// texts take LF. Its making and its end stay out of line, so that each export
// costs a call to each and no more.
class Output {
 public:
  [[gnu::noinline]] explicit Output(LineEnd lineEnd)
      : out_(os::kStandardOutput, buffer_, sizeof buffer_, TextWriter::Flushing::kWhenFull,
             lineEnd) {
    filestore::clearConsole();
  }
  [[gnu::noinline]] ~Output() { out_.flush(); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  TextWriter& out() { return out_; }

 private:
  char buffer_[filestore::kConsoleCapacity];
  TextWriter out_;
};

// The page relies on these numbers.
static_assert(static_cast<int>(PixelKind::kBlack) == 0 &&
                  static_cast<int>(PixelKind::kWhite) == 1 &&
                  static_cast<int>(PixelKind::kTransparent) == 2 &&
                  static_cast<int>(PixelKind::kInverted) == 3,
              "pixel kinds as the page numbers them");

std::uint32_t dataSize(std::uint32_t size) {
  return size < sizeof dataBuffer ? size : sizeof dataBuffer;
}

// The nearest value to `value` in the hot spot's range.
std::int16_t inHotSpotRange(std::int16_t value) {
  return value < kHotSpotMin ? kHotSpotMin : value > kHotSpotMax ? kHotSpotMax : value;
}

// ---- what the page says of an opened file ----

// Of a cursor file or a text, which the data buffer holds whole, as vekart
// make says it of its own first bytes.
void printTooLarge(TextWriter& out) {
  print(out, ": the file is larger than %lu bytes, too large for a pointer.",
        std::uint32_t{sizeof dataBuffer});
}

void printUndecodable(TextWriter& out) {
  print(out, ": the browser cannot decode this PNG image.");
}

// Reads the cursor file data[0, size) under vek2c's rules; vek2c's reason
// when it would not convert it ends the line.
bool readOpenedCursorFile(TextWriter& out, std::uint32_t size) {
  cursorValues = {};
  CursorFileRead read = {CursorFileStatus::kUnreadable, 0};
  filestore::StoredFile* file = filestore::create(kOpenedCursorFile);
  if (file != nullptr) {
    copyBytes(file->bytes, dataBuffer, size);
    file->size = static_cast<std::uint16_t>(size);
    read = readCursorFile(kOpenedCursorFile, cursorValues);
    filestore::remove(*file);
  }
  if (read.status != CursorFileStatus::kComplete) {
    print(out, ": ");
    printCursorFileProblem(out, read);
    return false;
  }
  return true;
}

// What read_pointer_file returns besides 0 (refused) and 1 (read): the page
// decodes the PNG image at decode_offset, decode_length bytes long, and hands
// its pixels to read_decoded_image.
constexpr int kDecodeImage = 2;

// The PNG image the page decodes, and how it is read: the options of the
// opening, and of a Windows cursor's entry, the entry's hot spot.
ImageOptions imageOptions = {false, false};
CursorPngRange decodeRange = {};
bool decodingEntry = false;

// The buffer through which a Windows cursor or icon is read.
constexpr std::uint16_t kSeekBufferSize = 512;

// The pointer of the C source that the page opened.
int readOpenedSource(TextWriter& out, std::uint32_t size, bool whole, bool named,
                     const char* variable) {
  InitialiserResult result;
  switch (readSourceInput(kPageFilePath, dataBuffer, size, whole, named, variable, cursorValues,
                          result)) {
    case SourceRead::kRead:
      return 1;
    case SourceRead::kTooLarge:
      printTooLarge(out);
      return 0;
    case SourceRead::kUnreadable:
      print(out, ": the file cannot be read.");
      return 0;
    case SourceRead::kRefused:
      break;
  }
  print(out, ": ");
  printInitialiserProblem(out, result);
  return 0;
}

// The pointer of the Windows cursor or icon that the page opened, read from
// the page image by image; a PNG-compressed one the page decodes.
int readOpenedCursor(TextWriter& out, const CursorImageRequest& request) {
  unsigned char buffer[kSeekBufferSize];
  const os::Handle handle = os::openForReading(kPageFilePath);
  SeekableReader file(handle, buffer, kSeekBufferSize);
  char problem[kImageProblemSize];
  CursorImageNotes notes;
  int read = 0;
  if (!findWindowsCursorPng(file, request.image, decodeRange, problem)) {
    print(out, ": %s", problem);
  } else if (decodeRange.png) {
    decodingEntry = true;
    read = kDecodeImage;
  } else if (readWindowsCursor(file, request, cursorValues, notes, problem)) {
    printImageNotes(out, "", notes.cut, notes.nearest);
    read = 1;
  } else {
    print(out, ": %s", problem);
  }
  os::closeFile(handle);
  return read;
}

// Reads the file that the page opened, of `fileSize` bytes, as vekart make
// reads it with the options of `request`, `variable` its --var or nullptr.
int readOpenedFile(TextWriter& out, std::uint32_t fileSize, bool isCursorFile,
                   const CursorImageRequest& request, const char* variable) {
  const std::uint32_t size = readPageFile(0, dataBuffer, sizeof dataBuffer);
  const bool whole = fileSize <= size;
  if (isCursorFile) {
    if (!whole) {
      printTooLarge(out);
      return 0;
    }
    return readOpenedCursorFile(out, size) ? 1 : 0;
  }
  bool named = false;
  if (readsAsSource(dataBuffer, size, whole, named)) {
    return readOpenedSource(out, size, whole, named, variable);
  }
  // The page's variable field stays filled from file to file: it names the
  // initialiser of a C source and is passed over for any other kind.
  char problem[kPointerFileProblemSize];
  const PointerFileRead read = readPointerFile(dataBuffer, size, whole, cursorValues, problem);
  if (request.image != 0 && read != PointerFileRead::kWindowsCursor) {
    print(out, ": %s.", kImageNotForThisFile);
    return 0;
  }
  imageOptions = request.options;
  decodingEntry = false;
  switch (read) {
    case PointerFileRead::kRead:
      return 1;
    case PointerFileRead::kRefused:
      print(out, ": %s", problem);
      return 0;
    case PointerFileRead::kTooLarge:
      printTooLarge(out);
      return 0;
    case PointerFileRead::kWindowsCursor:
      return readOpenedCursor(out, request);
    case PointerFileRead::kPngImage:
      break;
  }
  // The header's size is checked before the page decodes anything, so that an
  // image no pointer has costs neither the time nor the memory of its pixels.
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  if (!readPngImageSize(dataBuffer, size, width, height)) {
    printUndecodable(out);
    return 0;
  }
  PngProblem sizeProblem(problem, sizeof problem);
  if (!checkImageSize(width, height, sizeProblem)) {
    print(out, ": %s", problem);
    return 0;
  }
  decodeRange = {true, 0, fileSize, 0, 0};
  return kDecodeImage;
}

// Row y of the image that the page decoded, in the data buffer.
const std::uint8_t* decodedRow(const void*, std::uint16_t y) {
  static_assert(sizeof dataBuffer >= kLargestImageSide * sizeof(Rgba), "a row fits the buffer");
  pageImageRow(y, dataBuffer);
  return dataBuffer;
}

// ---- names ----

// The page takes no character of a name from this byte up: ASCII alone.
constexpr unsigned char kFirstBeyondAscii = 0x80;

// Whether name[0, size), all of ASCII, names the files: NAME.VEK is a DOS 8.3
// name.
bool namesTheFiles(const unsigned char* name, std::uint32_t size) {
  constexpr char kCursorFileExtension[] = ".VEK";
  PathBuffer file;
  if (size + sizeof kCursorFileExtension > sizeof file) {
    return false;
  }
  for (std::uint32_t i = 0; i < size; ++i) {
    if (name[i] == '\0') {
      return false;
    }
    file[i] = static_cast<char>(name[i]);
  }
  copyBytes(file + size, kCursorFileExtension, sizeof kCursorFileExtension);
  return isValidShortName(file);
}

// Prints why name[0, size), UTF-8, cannot name the files, or returns true
// when it can. The rule for DOS names allows bytes 128 to 255 too, but which
// characters they are depends on the code page, which the page cannot know.
bool checkName(TextWriter& out, const unsigned char* name, std::uint32_t size) {
  std::uint32_t foreign = 0;
  while (foreign < size && name[foreign] < kFirstBeyondAscii) {
    ++foreign;
  }
  if (foreign == size && namesTheFiles(name, size)) {
    return true;
  }
  print(out, "\"");
  out.putRun(reinterpret_cast<const char*>(name), static_cast<std::uint16_t>(size));
  print(out, "\" cannot name the files: ");
  if (foreign < size) {
    // The character is the UTF-8 sequence of its first byte and the
    // continuation bytes (10xxxxxx) after it.
    std::uint32_t end = foreign + 1;
    while (end < size && (name[end] & 0xc0) == 0x80) {
      ++end;
    }
    print(out, "The workbench takes no character beyond ASCII in a name, such as \"");
    out.putRun(reinterpret_cast<const char*>(name + foreign),
               static_cast<std::uint16_t>(end - foreign));
    print(out, "\".");
  } else {
    print(out, "A DOS name is 1 to %d letters, digits or characters of %s.",
          static_cast<std::uint16_t>(kShortNameWidth), kShortNamePunctuation);
  }
  print(out, " The files keep the name %s.", pathBuffer);
  return false;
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

WORKBENCH_EXPORT(cursor_value_count) std::uint32_t cursorValueCount() {
  static_assert(sizeof(CursorValues) == kCursorValueCount * sizeof(std::int16_t),
                "the values lie side by side, 16 bits each");
  return kCursorValueCount;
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
  Output output(LineEnd::kCrLf);
  return convertFile(pathBuffer, output.out()) ? 1 : 0;
}

// Writes cursor_values as a cursor file to standard output.
WORKBENCH_EXPORT(write_cursor_file) void writeCursorFileOut() {
  Output output(LineEnd::kCrLf);
  writeCursorFile(output.out(), cursorValues);
}

// Writes cursor_values as a Windows cursor into the data buffer and returns its
// size, or returns 0 with why not on standard output, after the file's name.
WORKBENCH_EXPORT(write_windows_cursor) std::uint32_t writeWindowsCursorOut() {
  static_assert(sizeof dataBuffer >= kWindowsCursorSize, "a cursor fits the buffer");
  Output output(LineEnd::kLf);
  unsigned char file[kWindowsCursorSize];
  if (writeWindowsCursor(cursorValues, file)) {
    copyBytes(dataBuffer, file, sizeof file);
    return sizeof file;
  }
  print(output.out(), ": ");
  printWindowsCursorHotSpotProblem(output.out(), cursorValues);
  print(output.out(), ".");
  return 0;
}

// Returns 1 when the name in the first `size` bytes of the data buffer, UTF-8,
// can name the page's files, else 0 with why not on standard output, UTF-8
// too, saying that they keep the name in the path buffer.
WORKBENCH_EXPORT(check_name) int checkNameIn(std::uint32_t size) {
  Output output(LineEnd::kLf);
  return checkName(output.out(), dataBuffer, dataSize(size)) ? 1 : 0;
}

// ---- the pointer's pixels ----

WORKBENCH_EXPORT(pointer_side) std::uint32_t pointerSide() {
  return kPointerSide;
}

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

// The hot spot's coordinates: axis 0 is x, 1 is y. The page's pointer holds
// no hot spot beyond the range the driver takes: a cursor file's is brought
// to the range's nearest end.
WORKBENCH_EXPORT(hot_spot) int hotSpot(std::uint32_t axis) {
  return axis < 2 ? inHotSpotRange(cursorValues.hotSpot[axis]) : 0;
}

// Sets the hot spot when both coordinates lie in the range the driver takes;
// returns 1 when set.
WORKBENCH_EXPORT(set_hot_spot) int setHotSpot(std::int32_t x, std::int32_t y) {
  return storeHotSpot(x, y, cursorValues.hotSpot) ? 1 : 0;
}

// Returns 1 when a tool may take the hot spot to x, y, inside the range the
// driver takes, else 0 with why not on standard output. The tools move it by
// less than a pointer's side, so both coordinates fit 16 bits.
WORKBENCH_EXPORT(check_tool_hot_spot) int checkToolHotSpot(std::int32_t x, std::int32_t y) {
  Output output(LineEnd::kLf);
  std::int16_t unused[2];
  if (storeHotSpot(x, y, unused)) {
    return 1;
  }
  print(output.out(),
        "That would take the hot spot to %d, %d, outside %d to %d; the pointer is unchanged.",
        static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), kHotSpotMin, kHotSpotMax);
  return 0;
}

// ---- the other pointer formats ----

WORKBENCH_EXPORT(write_art) void writeArtOut() {
  Output output(LineEnd::kLf);
  writeArt(output.out(), cursorValues);
}

// Writes cursor_values as the art file of the cursor file the path names, the
// text vekart show prints for it.
WORKBENCH_EXPORT(write_art_file) void writeArtFileOut() {
  FileNameParts cursorFile;
  splitPath(pathBuffer, cursorFile);
  Output output(LineEnd::kLf);
  writeArtFile(output.out(), cursorFile, cursorValues);
}

// Reads the text art in the first `size` bytes of the data buffer into
// cursor_values. Returns 1 when read, else 0 with what is wrong on standard
// output.
WORKBENCH_EXPORT(read_art) int readArtIn(std::uint32_t size) {
  Output output(LineEnd::kLf);
  const ArtResult result = readArt(dataBuffer, dataSize(size), cursorValues);
  if (hasNoProblem(result)) {
    return 1;
  }
  printArtProblem(output.out(), result);
  return 0;
}

// Returns 1 when the page may take a file of `fileSize` bytes (a browser's
// file may be larger than 32 bits count) into its memory, to be read, else 0
// with why not on standard output: the largest file of any pointer is a PNG
// image's.
WORKBENCH_EXPORT(check_file_size) int checkFileSize(double fileSize) {
  Output output(LineEnd::kLf);
  if (fileSize <= kLargestPngFile) {
    return 1;
  }
  print(output.out(),
        " is too large for any pointer: the workbench opens files of up to %lu bytes.",
        kLargestPngFile);
  return 0;
}

// What read_pointer_file's `flags` ask for: vekart make's --crop, --nearest,
// and --var with the variable's name in the path buffer.
constexpr std::uint32_t kCrop = 1;
constexpr std::uint32_t kNearest = 2;
constexpr std::uint32_t kVariable = 4;

// Reads the file that the page opened, of `fileSize` bytes as check_file_size
// takes them, whose bytes the page gives through its read_opened_file, as
// vekart make reads it with the `flags` and `image` as its --image N (0 for
// none); `isCursorFile` when the name tells a cursor file, read under vek2c's
// rules. Returns 1 when the pointer is in cursor_values, with the notes on
// standard output; 0 when the file is refused, with why on standard output;
// and kDecodeImage for a PNG image, or a cursor's PNG-compressed image, whose
// header gives a size a pointer has.
WORKBENCH_EXPORT(read_pointer_file)
int readPointerFileIn(double fileSize, std::uint32_t isCursorFile, std::uint32_t image,
                      std::uint32_t flags) {
  Output output(LineEnd::kLf);
  const CursorImageRequest request = {static_cast<std::uint16_t>(image),
                                      {(flags & kCrop) != 0, (flags & kNearest) != 0},
                                      nullptr,
                                      nullptr};
  return readOpenedFile(output.out(), static_cast<std::uint32_t>(fileSize), isCursorFile != 0,
                        request, (flags & kVariable) != 0 ? pathBuffer : nullptr);
}

// Where the image to decode lies in the opened file.
WORKBENCH_EXPORT(decode_offset) std::uint32_t decodeOffset() {
  return decodeRange.offset;
}

WORKBENCH_EXPORT(decode_length) std::uint32_t decodeLength() {
  return decodeRange.length;
}

// Reads the pointer of the image that the page decoded, width x height
// pixels whose rows it gives through its image_row, as vekart make reads a
// PNG image: its Hotspot text, the data of its tEXt chunk, is in the first
// `hotSpotChunkSize` bytes of the data buffer, or -1 when it has none. A
// cursor's image takes the hot spot of its entry. Returns 1 when the pointer
// is in cursor_values, with the notes on standard output, else 0 with what is
// wrong.
WORKBENCH_EXPORT(read_decoded_image)
int readDecodedImageIn(std::uint32_t width, std::uint32_t height, std::int32_t hotSpotChunkSize) {
  Output output(LineEnd::kLf);
  HotSpotFound hotSpot;
  if (hotSpotChunkSize >= 0) {
    constexpr unsigned char kTextChunk[] = {'t', 'E', 'X', 't'};
    takeHotSpotText(kTextChunk, dataBuffer, dataSize(static_cast<std::uint32_t>(hotSpotChunkSize)),
                    nullptr, hotSpot);
  }
  const EntryHotSpot entry = {decodeRange.hotX, decodeRange.hotY};
  char text[kImageProblemSize];
  PngProblem problem(text, sizeof text);
  PngRead read = {};
  const DecodedImage image = {static_cast<std::uint16_t>(width),
                              static_cast<std::uint16_t>(height),
                              decodedRow,
                              nullptr,
                              hotSpot,
                              decodingEntry ? &entry : nullptr};
  if (!checkImageSize(width, height, problem) ||
      !readDecodedImage(image, imageOptions, cursorValues, read, problem)) {
    print(output.out(), ": %s", text);
    return 0;
  }
  if (!decodingEntry && !read.hotSpotFound) {
    print(output.out(), ": %s\n", kNoHotSpotTextNote);
  }
  printImageNotes(output.out(), "", read.cutPixels, read.nearestPixels);
  return 1;
}

// Writes the images of the Windows cursor or icon that the page opened, as
// vekart make --list prints them after a line ":". Returns 0 when it is none
// or its directory is damaged.
WORKBENCH_EXPORT(list_cursor_images) int listCursorImages() {
  Output output(LineEnd::kLf);
  unsigned char buffer[kSeekBufferSize];
  const os::Handle handle = os::openForReading(kPageFilePath);
  SeekableReader file(handle, buffer, kSeekBufferSize);
  char problem[kImageProblemSize];
  const bool listed = listWindowsCursorImages(file, "", output.out(), problem);
  os::closeFile(handle);
  return listed ? 1 : 0;
}

// Writes why a PNG image that the browser could not decode is refused.
WORKBENCH_EXPORT(image_undecodable) void imageUndecodable() {
  Output output(LineEnd::kLf);
  printUndecodable(output.out());
}

// The RGBA colour each pixel kind is drawn in, by the kind's number.
WORKBENCH_EXPORT(kind_colours) const Rgba* kindColours() {
  return kKindColours;
}

// The largest scale of a PNG image of a pointer.
WORKBENCH_EXPORT(largest_image_scale) std::uint32_t largestImageScale() {
  return kLargestImageScale;
}

// Returns 1 when `scale` is one a PNG image of a pointer is saved at, else 0
// with the rule on standard output.
WORKBENCH_EXPORT(check_image_scale) int checkImageScale(double scale) {
  Output output(LineEnd::kLf);
  if (scale >= 1 && scale <= kLargestImageScale &&
      scale == static_cast<double>(static_cast<std::uint16_t>(scale))) {
    return 1;
  }
  print(output.out(), "The PNG scale is a whole number from 1 to %d.", kLargestImageScale);
  return 0;
}

// Writes the keyword of the tEXt chunk that holds a PNG image's hot spot.
WORKBENCH_EXPORT(hot_spot_keyword) void hotSpotKeyword() {
  Output output(LineEnd::kLf);
  print(output.out(), "%s", kHotSpotKeyword);
}
