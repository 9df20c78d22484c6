#include "cli/vekart_main.h"

#include <cstddef>
#include <cstdint>

#include "cli/console_stream.h"
#include "cli/vekart_commands.h"
#include "cli/vekart_usage.h"
#include "freestanding/text_length.h"
#include "os/os.h"
#include "pointer/hot_spot_text.h"
#include "pointer/image_pointer_reader.h"
#include "freestanding/ascii.h"
#include "textio/format.h"

namespace {

// Commands and options are taken in either case, as DOS users type them.
bool isWord(const char* argument, const char* word) {
  for (; *word != '\0'; ++argument, ++word) {
    if (lowerAscii(*argument) != *word) {
      return false;
    }
  }
  return *argument == '\0';
}

void printUsage(TextWriter& out) {
  print(out, "%s", kVekartUsage);
}

// make FILE... [-o OUT.VEK] [--hot X,Y], the options anywhere after make.
// Returns false when the arguments are wrong.
bool readMakeOptions(int argc, const char* const argv[], MakeOptions& options) {
  options = MakeOptions{nullptr, false, {0, 0}};
  int files = 0;
  for (int i = 2; i < argc; ++i) {
    if (isWord(argv[i], "-o")) {
      if (i + 1 == argc || options.output != nullptr) {
        return false;
      }
      options.output = argv[++i];
    } else if (isWord(argv[i], "--hot")) {
      if (i + 1 == argc || options.hotSpotGiven) {
        return false;
      }
      const auto* text = reinterpret_cast<const unsigned char*>(argv[++i]);
      if (readHotSpotPair(text, textLength(argv[i]), options.hotSpot) != HotSpotText::kRead) {
        return false;
      }
      options.hotSpotGiven = true;
    } else {
      ++files;
    }
  }
  return files == 1 || (files > 1 && options.output == nullptr);
}

int makeCursorFiles(int argc, const char* const argv[], const MakeOptions& options,
                    const PngCodec* png, TextWriter& errors) {
  int status = 0;
  for (int i = 2; i < argc; ++i) {
    if (isWord(argv[i], "-o") || isWord(argv[i], "--hot")) {
      ++i;
    } else if (!makeCursorFile(argv[i], options, png, errors)) {
      status = 1;
    }
  }
  return status;
}

// png PATTERN [--scale N], the scale 1 when not given. Returns false when the
// arguments are wrong.
bool readPngArguments(int argc, const char* const argv[], const char*& pattern,
                      std::uint16_t& scale) {
  pattern = nullptr;
  std::uint16_t given = 0;  // 0 until --scale is read
  for (int i = 2; i < argc; ++i) {
    if (isWord(argv[i], "--scale")) {
      if (i + 1 == argc || given != 0) {
        return false;
      }
      const auto* text = reinterpret_cast<const unsigned char*>(argv[++i]);
      const unsigned char* end = text + textLength(argv[i]);
      std::int32_t value = 0;
      if (*text == '+' || *text == '-' || !scanSignedDecimal(text, end, value) || text != end ||
          value < 1 || value > kLargestImageScale) {
        return false;
      }
      given = static_cast<std::uint16_t>(value);
    } else if (pattern == nullptr) {
      pattern = argv[i];
    } else {
      return false;
    }
  }
  scale = given != 0 ? given : 1;
  return pattern != nullptr;
}

int runCommand(int argc, const char* const argv[], const PngCodec* png, TextWriter& out,
               TextWriter& errors) {
  if (argc == 2 && isWord(argv[1], "--help")) {
    printUsage(out);
    return 0;
  }
  if (argc == 3 && isWord(argv[1], "show")) {
    return showCursorFiles(argv[2], out, errors);
  }
  MakeOptions options;
  if (argc >= 3 && isWord(argv[1], "make") && readMakeOptions(argc, argv, options)) {
    return makeCursorFiles(argc, argv, options, png, errors);
  }
  const char* pattern = nullptr;
  std::uint16_t scale;
  if (png != nullptr && argc >= 3 && isWord(argv[1], "png") &&
      readPngArguments(argc, argv, pattern, scale)) {
    return writePngImages(pattern, scale, *png, errors);
  }
  printUsage(errors);
  return 1;
}

}  // namespace

int vekartMain(int argc, const char* const argv[], const PngCodec* png) {
  ConsoleStream output(os::kStandardOutput);
  ConsoleStream errorOutput(os::kStandardError);
  int status = runCommand(argc, argv, png, output.writer(), errorOutput.writer());
  // A run whose messages could not be written did not succeed.
  const bool outputWritten = output.writer().flush();
  const bool errorsWritten = errorOutput.writer().flush();
  if (!outputWritten || !errorsWritten) {
    status = 1;
  }
  return status;
}
