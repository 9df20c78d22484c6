#include "cli/vekart_main.h"

#include <cstddef>
#include <cstdint>

#include "cli/console_stream.h"
#include "cli/vekart_commands.h"
#include "cli/vekart_usage.h"
#include "freestanding/ascii.h"
#include "freestanding/text_length.h"
#include "os/os.h"
#include "pointer/hot_spot_text.h"
#include "pointer/image_pointer_reader.h"
#include "textio/decimal_scan.h"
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

// The scale of png --scale: 1 to kLargestImageScale, in digits alone.
bool readScale(const char* argument, std::uint16_t& scale) {
  constexpr NumberRange kScale = {kLargestImageScale, false, PastLargest::kSaturates, 10};
  MemoryText text(reinterpret_cast<const unsigned char*>(argument), textLength(argument));
  ScannedNumber number;
  if (scanNumber(text, kScale, number) != NumberScan::kInRange || !text.atEnd() ||
      number.magnitude == 0) {
    return false;
  }
  scale = static_cast<std::uint16_t>(number.magnitude);
  return true;
}

enum class Command : std::uint8_t { kHelp, kShow, kMake, kPng };

// The command line, read in one pass.
struct CommandLine {
  Command command;
  const char* pattern;  // show, png: the one operand
  std::uint16_t scale;  // png: 1 unless given
  MakeOptions make;
  // make: where -o and --hot stand, each followed by its value; 0 when not given.
  int outputAt;
  int hotAt;
};

// show PATTERN, make FILE... [-o OUT.VEK] [--hot X,Y], png PATTERN [--scale N]
// (png only with a codec), the options anywhere after the command, or --help
// alone. Returns false when the arguments are wrong.
bool readCommandLine(int argc, const char* const argv[], bool withPng, CommandLine& line) {
  line = CommandLine{Command::kHelp, nullptr, 0, MakeOptions{nullptr, false, {0, 0}}, 0, 0};
  if (argc == 2 && isWord(argv[1], "--help")) {
    return true;
  }
  if (argc < 3) {
    return false;
  }
  if (isWord(argv[1], "show")) {
    line.command = Command::kShow;
  } else if (isWord(argv[1], "make")) {
    line.command = Command::kMake;
  } else if (withPng && isWord(argv[1], "png")) {
    line.command = Command::kPng;
  } else {
    return false;
  }
  const bool make = line.command == Command::kMake;
  int operands = 0;
  for (int i = 2; i < argc; ++i) {
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (make && isWord(argv[i], "-o")) {
      if (value == nullptr || line.outputAt != 0) {
        return false;
      }
      line.make.output = value;
      line.outputAt = i++;
    } else if (make && isWord(argv[i], "--hot")) {
      const auto* text = reinterpret_cast<const unsigned char*>(value);
      if (value == nullptr || line.hotAt != 0 ||
          readHotSpotPair(text, textLength(value), line.make.hotSpot) != HotSpotText::kRead) {
        return false;
      }
      line.make.hotSpotGiven = true;
      line.hotAt = i++;
    } else if (line.command == Command::kPng && isWord(argv[i], "--scale")) {
      if (value == nullptr || line.scale != 0 || !readScale(value, line.scale)) {
        return false;
      }
      ++i;
    } else {
      line.pattern = argv[i];
      ++operands;
    }
  }
  if (line.scale == 0) {
    line.scale = 1;
  }
  return operands == 1 || (make && operands > 1 && line.make.output == nullptr);
}

// Makes a cursor file from every operand of make.
int makeCursorFiles(int argc, const char* const argv[], const CommandLine& line,
                    const PngCodec* png, TextWriter& errors) {
  int status = 0;
  for (int i = 2; i < argc; ++i) {
    if (i == line.outputAt || i == line.hotAt) {
      ++i;  // the option's value
    } else if (!makeCursorFile(argv[i], line.make, png, errors)) {
      status = 1;
    }
  }
  return status;
}

int runCommand(int argc, const char* const argv[], const PngCodec* png, TextWriter& out,
               TextWriter& errors) {
  CommandLine line;
  if (!readCommandLine(argc, argv, png != nullptr, line)) {
    printUsage(errors);
    return 1;
  }
  switch (line.command) {
    case Command::kHelp:
      printUsage(out);
      return 0;
    case Command::kShow:
      return showCursorFiles(line.pattern, out, errors);
    case Command::kMake:
      return makeCursorFiles(argc, argv, line, png, errors);
    case Command::kPng:
      break;
  }
  return writePngImages(line.pattern, line.scale, *png, errors);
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
