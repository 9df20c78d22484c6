#include <csignal>

#include "cli/vek2c_main.h"
#include "main/posix/host_options.h"
#include "main/posix/vek2c_hints.h"
#include "platform/posix/host_run.h"

namespace {

constexpr HostProgram kVek2c = {
    "vek2c",
    "Usage: vek2c FILENAME\n"
    "Convert the pointer cursor files that FILENAME names (.VEK: 34 decimal\n"
    "integers) into C sources (.C) that each define one initialised MouPtrT.\n"
    "\n"
    "FILENAME may hold a directory and the DOS wildcards * and ?. Quote wildcards,\n"
    "so that vek2c matches them and not the shell: vek2c '*'. The extension .VEK\n"
    "is always used, whatever extension is given; only files with valid DOS 8.3\n"
    "names match. Each NAME.VEK gives NAME.C in the same directory, and a line on\n"
    "standard output.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "These are the only options, and only as the sole argument: any other argument,\n"
    "-x included, is a file name. ./--help converts --help.VEK.\n"
    "\n"
    "Exit status: 0 when every match was converted; 1 when the arguments are\n"
    "wrong, nothing matches, a match could not be converted, or the report on\n"
    "standard output could not be written.\n",
};

}  // namespace

int main(int argc, char* argv[]) {
  // A reader that went away makes the report fail, not the run.
  std::signal(SIGPIPE, SIG_IGN);
  int status = 0;
  if (handleHostOption(argc, argv, kVek2c, status)) {
    return status;
  }
  status = vek2cMain(argc, argv);
  if (const int error = hostrun::standardOutputError()) {
    hostrun::tell("vek2c", "the report could not be written", error);
  }
  printVek2cHints(argc, argv, status);
  return hostrun::endRun("vek2c", status);
}
