#include "cli/vek2c_main.h"
#include "main/windows/host_options.h"
#include "platform/windows/host_run.h"

// The C runtime passes wildcards on as typed: vek2c matches them itself, as
// DOS does.
extern "C" {
int _dowildcard = 0;
}

namespace {

constexpr HostProgram kVek2c = {
    "vek2c",
    "Usage: vek2c FILENAME\n"
    "Convert the pointer cursor files that FILENAME names (.VEK: 34 decimal\n"
    "integers) into C sources (.C) that each define one initialised MouPtrT.\n"
    "\n"
    "FILENAME may hold a folder and the DOS wildcards * and ?, which vek2c\n"
    "matches as DOS does: vek2c * converts every cursor file in the current\n"
    "folder, in cmd.exe and PowerShell alike. The extension .VEK is always used,\n"
    "whatever extension is given; only files with valid DOS 8.3 names match.\n"
    "Each NAME.VEK gives NAME.C in the same folder, and a line on standard output.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "These are the only options, and only as the sole argument: any other argument,\n"
    "-x included, is a file name. .\\--help converts --help.VEK.\n"
    "\n"
    "Exit status: 0 when every match was converted; 1 when the arguments are\n"
    "wrong, nothing matches, a match could not be converted, or the report on\n"
    "standard output could not be written.\n",
};

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  const char* const* arguments = utf8Arguments(kVek2c, argc, argv);
  if (arguments == nullptr) {
    return 1;
  }
  int status = 0;
  if (handleHostOption(argc, arguments, kVek2c, status)) {
    return status;
  }
  status = vek2cMain(argc, arguments);
  if (const unsigned long error = hostrun::standardOutputError()) {
    hostrun::tell("vek2c", "the report could not be written", error);
  }
  return status;
}
