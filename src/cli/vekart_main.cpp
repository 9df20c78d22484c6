#include "cli/vekart_main.h"

#include <cstddef>
#include <cstdint>

#include "cli/console_stream.h"
#include "cli/vekart_commands.h"
#include "freestanding/ascii.h"
#include "freestanding/text_length.h"
#include "os/os.h"
#include "pointer/hot_spot_text.h"
#include "pointer/image_pointer_reader.h"
#include "pointer/pointer_pixels.h"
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

// A usage error: one line that says what is wrong, then where the usage is.
// Returns false, for the parser to return.
bool wrongUsage(TextWriter& errors, const char* format, const FormatArg (&args)[2]) {
  print(errors, "vekart: ");
  printArgs(errors, format, args, 2);
  print(errors, "\nTry 'vekart --help'.\n");
  return false;
}

bool wrongUsage(TextWriter& errors, const char* format, const char* first = "",
                const char* second = "") {
  return wrongUsage(errors, format, {first, second});
}

constexpr char kHelpAlone[] = "--help must be the only argument";

// A number from 1 to `largest`, in digits alone: png's --scale, make's --image.
bool readCount(const char* argument, std::uint16_t largest, std::uint16_t& count) {
  const NumberRange range = {largest, false, PastLargest::kSaturates, 10};
  MemoryText text(reinterpret_cast<const unsigned char*>(argument), textLength(argument));
  ScannedNumber number;
  if (scanNumber(text, range, number) != NumberScan::kInRange || !text.atEnd() ||
      number.magnitude == 0) {
    return false;
  }
  count = static_cast<std::uint16_t>(number.magnitude);
  return true;
}

// The commands in the order of Command, each with the name of its operand.
enum class Command : std::uint8_t { kShow, kMake, kCur, kPng, kHelp };
struct CommandWords {
  const char* name;
  const char* operand;
};
constexpr CommandWords kCommands[] = {
    {"show", "PATTERN"}, {"make", "FILE"}, {"cur", "PATTERN"}, {"png", "PATTERN"}};

// The options, each followed by its value unless it has none (nullptr), and
// the command that takes it; OptionName indexes kOptions.
enum OptionName : std::uint8_t {
  kOutputOption,
  kHotOption,
  kScaleOption,
  kCropOption,
  kNearestOption,
  kVarOption,
  kImageOption,
  kListOption,
  kOptionCount
};
struct Option {
  const char* word;
  const char* value;
  Command command;
};
constexpr Option kOptions[kOptionCount] = {
    {"-o", "OUT.VEK", Command::kMake},      {"--hot", "X,Y", Command::kMake},
    {"--scale", "N", Command::kPng},        {"--crop", nullptr, Command::kMake},
    {"--nearest", nullptr, Command::kMake}, {"--var", "NAME", Command::kMake},
    {"--image", "N", Command::kMake},       {"--list", nullptr, Command::kMake}};

const Option* findOption(const char* argument) {
  for (const Option& option : kOptions) {
    if (isWord(argument, option.word)) {
      return &option;
    }
  }
  return nullptr;
}

// The command line, read in one pass.
struct CommandLine {
  Command command;
  const char* pattern;  // show, cur, png: the one operand
  std::uint16_t scale;  // png: 1 unless given
  MakeOptions make;
  // Where each option of kOptions stands, followed by its value; 0 when not given.
  int optionAt[kOptionCount];
};

// Takes the value of the option at argv[at]. Returns false, having printed
// the usage error, when the value is wrong or the option was given before.
bool readOption(const Option& option, int at, const char* value, CommandLine& line,
                TextWriter& errors) {
  const auto name = static_cast<OptionName>(&option - kOptions);
  int& optionAt = line.optionAt[name];
  if (optionAt != 0) {
    return wrongUsage(errors, "%s is given twice", option.word);
  }
  optionAt = at;
  if (name == kCropOption) {
    line.make.reading.crop = true;
  } else if (name == kNearestOption) {
    line.make.reading.nearest = true;
  } else if (name == kOutputOption) {
    line.make.output = value;
  } else if (name == kHotOption) {
    const auto* text = reinterpret_cast<const unsigned char*>(value);
    switch (readHotSpotPair(text, textLength(value), line.make.hotSpot)) {
      case HotSpotText::kRead:
        break;
      case HotSpotText::kMalformed:
        return wrongUsage(errors, "--hot takes X,Y, not '%s'", value);
      case HotSpotText::kOutOfRange:
        return wrongUsage(errors, "--hot: X and Y must be from %d to %d",
                          {kHotSpotMin, kHotSpotMax});
    }
    line.make.hotSpotGiven = true;
  } else if (name == kVarOption) {
    line.make.variable = value;
  } else if (name == kScaleOption) {
    if (!readCount(value, kLargestImageScale, line.scale)) {
      return wrongUsage(errors, "--scale: N must be from 1 to %d", {kLargestImageScale, {}});
    }
  } else if (name == kImageOption) {
    if (!readCount(value, 0xffff, line.make.image)) {
      return wrongUsage(errors, "--image: N must be from 1 to %lu", {std::uint32_t{0xffff}, {}});
    }
  } else {
    line.make.list = true;
  }
  return true;
}

// show PATTERN, make FILE... [-o OUT.VEK] [--hot X,Y] [--crop] [--nearest]
// [--var NAME] [--image N] [--list], cur PATTERN, png PATTERN [--scale N]
// (png only with a codec), the options anywhere after the command, or --help
// alone. Any other argument that begins with "--" is a wrong option; one
// that begins with a single '-' is a name, as DOS names may. Returns false,
// having printed the usage error, when the arguments are wrong.
bool readCommandLine(int argc, const char* const argv[], bool withPng, CommandLine& line,
                     TextWriter& errors) {
  line = CommandLine{Command::kHelp,
                     nullptr,
                     1,
                     MakeOptions{nullptr, false, {0, 0}, nullptr, {false, false}, 0, false},
                     {}};
  if (argc < 2) {
    return wrongUsage(errors, "no command given");
  }
  if (isWord(argv[1], "--help")) {
    return argc == 2 || wrongUsage(errors, kHelpAlone);
  }
  const std::uint8_t commands = withPng ? 4 : 3;
  std::uint8_t command = 0;
  while (command < commands && !isWord(argv[1], kCommands[command].name)) {
    ++command;
  }
  if (command == commands) {
    return wrongUsage(
        errors, findOption(argv[1]) ? "the command must come before %s" : "unknown command '%s'",
        argv[1]);
  }
  line.command = static_cast<Command>(command);
  const CommandWords& words = kCommands[command];
  std::uint32_t operands = 0;
  for (int i = 2; i < argc; ++i) {
    const char* argument = argv[i];
    const Option* option = findOption(argument);
    if (option != nullptr) {
      if (option->command != line.command) {
        return wrongUsage(errors, "%s does not take %s", words.name, option->word);
      }
      const bool valued = option->value != nullptr;
      if (valued && i + 1 == argc) {
        return wrongUsage(errors, "%s must be followed by %s", option->word, option->value);
      }
      if (!readOption(*option, i, valued ? argv[i + 1] : nullptr, line, errors)) {
        return false;
      }
      i += valued ? 1 : 0;
    } else if (isWord(argument, "--help")) {
      return wrongUsage(errors, kHelpAlone);
    } else if (argument[0] == '-' && argument[1] == '-') {
      return wrongUsage(errors, "unknown option '%s'", argument);
    } else if (++operands == 1) {
      line.pattern = argument;
    } else if (line.command != Command::kMake) {
      return wrongUsage(errors, "%s takes one PATTERN; '%s' is a second", words.name, argument);
    }
  }
  if (operands == 0) {
    return wrongUsage(errors, "%s needs a %s", words.name, words.operand);
  }
  if (operands > 1 && line.make.output != nullptr) {
    return wrongUsage(errors, "-o takes one FILE, not %lu", {operands, {}});
  }
  return true;
}

// Makes a cursor file from every operand of make, or lists the images of each.
int makeCursorFiles(int argc, const char* const argv[], const CommandLine& line,
                    const PngCodec* png, TextWriter& out, TextWriter& errors) {
  int status = 0;
  for (int i = 2; i < argc; ++i) {
    const Option* option = findOption(argv[i]);
    if (option != nullptr) {
      i += option->value != nullptr ? 1 : 0;  // past the option's value
    } else if (line.make.list ? !listCursorImages(argv[i], out, errors)
                              : !makeCursorFile(argv[i], line.make, png, errors)) {
      status = 1;
    }
  }
  return status;
}

// The png command, on hosts with a PNG codec.
using PngCommand = int (*)(const char* pattern, std::uint16_t scale, const PngCodec& png,
                           TextWriter& errors);

int runCommand(int argc, const char* const argv[], const char* help, const PngCodec* png,
               PngCommand writePngs, TextWriter& out, TextWriter& errors) {
  CommandLine line;
  if (!readCommandLine(argc, argv, writePngs != nullptr, line, errors)) {
    return 1;
  }
  switch (line.command) {
    case Command::kHelp:
      print(out, "%s", help);
      return 0;
    case Command::kShow:
      return showCursorFiles(line.pattern, out, errors);
    case Command::kMake:
      return makeCursorFiles(argc, argv, line, png, out, errors);
    case Command::kCur:
      return writeWindowsCursors(line.pattern, errors);
    case Command::kPng:
      break;
  }
  return writePngs(line.pattern, line.scale, *png, errors);
}

int runVekart(int argc, const char* const argv[], const char* help, const PngCodec* png,
              PngCommand writePngs) {
  ConsoleStream output(os::kStandardOutput);
  ConsoleStream errorOutput(os::kStandardError);
  int status = runCommand(argc, argv, help, png, writePngs, output.writer(), errorOutput.writer());
  // A run whose messages could not be written did not succeed.
  const bool outputWritten = output.writer().flush();
  const bool errorsWritten = errorOutput.writer().flush();
  if (!outputWritten || !errorsWritten) {
    status = 1;
  }
  return status;
}

}  // namespace

int vekartMain(int argc, const char* const argv[], const char* help) {
  return runVekart(argc, argv, help, nullptr, nullptr);
}

int vekartMain(int argc, const char* const argv[], const char* help, const PngCodec& png) {
  return runVekart(argc, argv, help, &png, writePngImages);
}
