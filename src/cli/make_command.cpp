#include <cstddef>
#include <cstdint>

#include "cli/cursor_match.h"
#include "cli/make_input.h"
#include "cli/vekart_commands.h"
#include "filename/path_text.h"
#include "filename/short_name.h"
#include "freestanding/ascii.h"
#include "os/os.h"
#include "pointer/cursor_file_writer.h"
#include "pointer/image_notes.h"
#include "pointer/image_pointer_reader.h"
#include "pointer/png_codec.h"
#include "pointer/pointer_file_reader.h"
#include "pointer/pointer_source_reader.h"
#include "pointer/windows_cursor_reader.h"
#include "textio/format.h"
#include "textio/seekable_reader.h"
#include "textio/whole_file_reader.h"

namespace {

// The largest input read, far above any pointer's art, cursor or source file.
constexpr std::uint16_t kInputLimit = 8192;
// A cursor file's 34 lines fit into one block.
constexpr std::uint16_t kOutputBufferSize = 512;
// The buffer through which a Windows cursor or icon is read.
constexpr std::uint16_t kCursorBufferSize = 512;

// Reports that `input` cannot be read, with the host's reason. Returns false.
bool reportUnreadable(const char* input, TextWriter& errors) {
  print(errors, "%s: the file cannot be read", input);
  endWithReason(errors, lastFailureReason());
  return false;
}

// What is done with an open Windows cursor or icon; false, with the problem
// or the file's failure, when it cannot be.
using CursorFileUse = bool (*)(SeekableReader& file, void* context,
                               char (&problem)[kImageProblemSize]);

// Opens the Windows cursor or icon `input` for `use`, and reports its problem.
bool useCursorFile(const char* input, CursorFileUse use, void* context, TextWriter& errors) {
  const os::Handle handle = os::openForReading(input);
  if (handle == os::kNoHandle) {
    return reportUnreadable(input, errors);
  }
  unsigned char buffer[kCursorBufferSize];
  SeekableReader file(handle, buffer, kCursorBufferSize);
  char problem[kImageProblemSize];
  const bool used = use(file, context, problem);
  os::closeFile(handle);
  if (used) {
    return true;
  }
  if (file.failed()) {
    return reportUnreadable(input, errors);
  }
  print(errors, "%s: %s.\n", input, problem);
  return false;
}

// A reading of a Windows cursor's pointer.
struct CursorRead {
  const CursorImageRequest& request;
  CursorValues& values;
  CursorImageNotes notes;
};

// Reads the pointer of the Windows cursor or icon `input` from the file, the
// image that the options choose, with notes on what was cut and what was
// taken by the nearest colour.
bool readCursorPointer(const char* input, const MakeOptions& options, const PngCodec* png,
                       CursorValues& values, TextWriter& errors) {
  const CursorImageRequest request = {options.image, options.reading, png, input};
  CursorRead read = {request, values, {0, 0}};
  const CursorFileUse use = [](SeekableReader& file, void* context,
                               char(&problem)[kImageProblemSize]) {
    CursorRead& read = *static_cast<CursorRead*>(context);
    return readWindowsCursor(file, read.request, read.values, read.notes, problem);
  };
  if (!useCursorFile(input, use, &read, errors)) {
    return false;
  }
  printImageNotes(errors, input, read.notes.cut, read.notes.nearest);
  return true;
}

constexpr char kExtension[] = ".VEK";

// The output path: `options.output` as given, or the input's path with the
// extension of its final component replaced by .VEK. Returns false when it
// does not fit.
bool outputPathOf(const char* input, const MakeOptions& options, PathBuffer& output) {
  if (options.output != nullptr) {
    return copyPath(options.output, output);
  }
  return copyWithExtension(input, kExtension, output);
}

// Reads the pointer of a PNG image, the whole file, through the host's codec;
// without a hot spot of its own or from the options, notes that it is 0,0.
bool readPngPointer(const char* input, const MakeOptions& options, const PngCodec* png,
                    CursorValues& values, TextWriter& errors) {
  if (png == nullptr) {
    print(errors, "%s: PNG images are read only by the POSIX build of vekart.\n", input);
    return false;
  }
  char problem[kImageProblemSize];
  PngRead read = {};
  if (!png->read(input, 0, kToFileEnd, options.reading, nullptr, values, read, problem,
                 kImageProblemSize)) {
    print(errors, "%s: %s.\n", input, problem);
    return false;
  }
  if (!read.hotSpotFound && !options.hotSpotGiven) {
    print(errors, "%s: %s\n", input, kNoHotSpotTextNote);
  }
  printImageNotes(errors, input, read.cutPixels, read.nearestPixels);
  return true;
}

void reportTooLarge(const char* input, TextWriter& errors) {
  print(errors, "%s: the file is larger than %d bytes, too large for a pointer.\n", input,
        kInputLimit);
}

// Reads the initialiser of a C source that --var names, or its only one.
bool readSourcePointer(const char* input, const unsigned char* data, std::uint16_t size, bool whole,
                       bool named, const MakeOptions& options, CursorValues& values,
                       TextWriter& errors) {
  InitialiserResult result;
  switch (readSourceInput(input, data, size, whole, named, options.variable, values, result)) {
    case SourceRead::kRead:
      return true;
    case SourceRead::kUnreadable:
      return reportUnreadable(input, errors);
    case SourceRead::kTooLarge:
      reportTooLarge(input, errors);
      return false;
    case SourceRead::kRefused:
      break;
  }
  print(errors, "%s: ", input);
  printInitialiserProblem(errors, result);
  print(errors, ".\n");
  return false;
}

// Reads the pointer from the input; `data` holds the whole input when `whole`,
// else its first kInputLimit bytes, as a stopped reading found more.
bool readPointer(const char* input, const unsigned char* data, std::uint16_t size, bool whole,
                 const MakeOptions& options, const PngCodec* png, CursorValues& values,
                 TextWriter& errors) {
  bool named = false;
  if (readsAsSource(data, size, whole, named)) {
    return readSourcePointer(input, data, size, whole, named, options, values, errors);
  }
  if (options.variable != nullptr) {
    print(errors, "%s: %s.\n", input, kVarNotForThisFile);
    return false;
  }
  char problem[kPointerFileProblemSize];
  const PointerFileRead read = readPointerFile(data, size, whole, values, problem);
  if (options.image != 0 && read != PointerFileRead::kWindowsCursor) {
    print(errors, "%s: %s.\n", input, kImageNotForThisFile);
    return false;
  }
  switch (read) {
    case PointerFileRead::kRead:
      return true;
    case PointerFileRead::kWindowsCursor:
      return readCursorPointer(input, options, png, values, errors);
    case PointerFileRead::kRefused:
      print(errors, "%s: %s.\n", input, problem);
      return false;
    case PointerFileRead::kTooLarge:
      reportTooLarge(input, errors);
      return false;
    case PointerFileRead::kPngImage:
      break;
  }
  return readPngPointer(input, options, png, values, errors);
}

}  // namespace

bool makeCursorFile(const char* input, const MakeOptions& options, const PngCodec* png,
                    TextWriter& errors) {
  PathBuffer output;
  if (!outputPathOf(input, options, output)) {
    print(errors, "%s: the output path is too long.\n", input);
    return false;
  }
  const char* outputName = finalComponent(output);
  if (!isValidShortName(outputName)) {
    print(errors, "%s: %s is not a DOS 8.3 name; choose one with -o NAME.VEK.\n", input,
          outputName);
    return false;
  }
  // Only names ending in .VEK, in either case, are found by vek2c and show.
  if (!equalIgnoringAsciiCase(extensionOf(outputName), kExtension)) {
    print(errors,
          "%s: %s does not end in .VEK, as a cursor file must; choose one with -o NAME.VEK.\n",
          input, outputName);
    return false;
  }

  unsigned char data[kInputLimit];
  FirstBytes first = {data, kInputLimit, 0};
  const FileRead read = readWholeFile(input, keepFirstBytes, &first);
  const std::uint16_t size = first.size;
  if (read == FileRead::kUnreadable) {
    return reportUnreadable(input, errors);
  }
  // Writing the cursor file would destroy the very file it is made from.
  if (os::pathsNameOneFile(input, output)) {
    print(errors, "%s: %s is the input itself; choose another with -o NAME.VEK.\n", input, output);
    return false;
  }
  CursorValues values = {};
  if (!readPointer(input, data, size, read == FileRead::kWhole, options, png, values, errors)) {
    return false;
  }
  if (options.hotSpotGiven) {
    values.hotSpot[0] = options.hotSpot[0];
    values.hotSpot[1] = options.hotSpot[1];
  }

  char buffer[kOutputBufferSize];
  WholeFileWriter file(buffer, kOutputBufferSize);
  if (file.begin(output)) {
    writeCursorFile(file.out(), values);
  }
  return reportReplacement(file.finish(), input, output, errors);
}

bool listCursorImages(const char* input, TextWriter& out, TextWriter& errors) {
  struct Listing {
    const char* input;
    TextWriter& out;
  } listing = {input, out};
  const CursorFileUse use = [](SeekableReader& file, void* context,
                               char(&problem)[kImageProblemSize]) {
    const Listing& listing = *static_cast<Listing*>(context);
    return listWindowsCursorImages(file, listing.input, listing.out, problem);
  };
  return useCursorFile(input, use, &listing, errors);
}
