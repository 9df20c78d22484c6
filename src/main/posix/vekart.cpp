#include <csignal>

#include "cli/vekart_main.h"
#include "cli/vekart_usage.h"
#include "main/posix/host_options.h"
#include "platform/posix/host_run.h"
#include "platform/posix/png_pointer_codec.h"

int main(int argc, char* argv[]) {
  // A reader that went away makes the output fail, not the run.
  std::signal(SIGPIPE, SIG_IGN);
  int status = 0;
  if (handleHostOption(argc, argv, HostProgram{"vekart", kVekartUsage}, status)) {
    return status;
  }
  return hostrun::endRun("vekart", vekartMain(argc, argv, &kPngPointerCodec));
}
