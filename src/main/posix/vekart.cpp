#include "cli/vekart_main.h"
#include "cli/vekart_usage.h"
#include "main/posix/host_options.h"
#include "platform/libpng/png_pointer_codec.h"

int main(int argc, char* argv[]) {
  int status = 0;
  if (handleHostOption(argc, argv, HostProgram{"vekart", kVekartPosixHelp}, status)) {
    return status;
  }
  return vekartMain(argc, argv, kVekartPosixHelp, kPngPointerCodec);
}
