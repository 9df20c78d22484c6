#include "main/windows/host_options.h"

#include <windows.h>

#include <cstring>

#include "cli/console_stream.h"
#include "textio/format.h"

namespace {

// The longest command line Windows passes is 32767 UTF-16 units; each takes
// at most three bytes in UTF-8, and each argument at least one unit and a
// blank.
constexpr int kCommandLineUnits = 32768;
char argumentText[3 * kCommandLineUnits];
const char* arguments[kCommandLineUnits / 2 + 2];

void tellError(const HostProgram& program, const char* what) {
  ConsoleStream errors(os::kStandardError);
  print(errors.writer(), "%s: %s\n", program.name, what);
  errors.writer().flush();
}

}  // namespace

const char* const* utf8Arguments(const HostProgram& program, int argc, wchar_t* argv[]) {
  if (argc < 0 || argc > kCommandLineUnits / 2 + 1) {
    tellError(program, "the command line is too long");
    return nullptr;
  }
  char* text = argumentText;
  for (int i = 0; i < argc; ++i) {
    const int room = static_cast<int>(argumentText + sizeof argumentText - text);
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, argv[i], -1, text, room,
                                         nullptr, nullptr);
    if (size <= 0) {
      tellError(program, "an argument is no valid Unicode text; type it anew");
      return nullptr;
    }
    arguments[i] = text;
    text += size;
  }
  arguments[argc] = nullptr;
  return arguments;
}

bool handleHostOption(int argc, const char* const argv[], const HostProgram& program, int& status) {
  if (argc != 2) {
    return false;
  }
  ConsoleStream output(os::kStandardOutput);
  TextWriter& console = output.writer();
  if (std::strcmp(argv[1], "--help") == 0) {
    print(console, "%s", program.usage);
  } else if (std::strcmp(argv[1], "--version") == 0) {
    print(console, "%s %s\nLicense: MIT\n", program.name, VEK2C_VERSION);
  } else {
    return false;
  }
  // An answer counts only when all of it reached standard output.
  status = 0;
  if (!console.flush()) {
    tellError(program, "standard output cannot be written.");
    status = 1;
  }
  return true;
}
