// The entry of VEKART.COM, called by start.S; returns the exit status. DOS
// has no PNG codec.
#include "cli/vekart_main.h"
#include "cli/vekart_usage.h"
#include "main/dos/command_tail.h"

extern "C" int dosStart() {
  return runWithCommandTail("VEKART", [](int argc, const char* const argv[]) {
    return vekartMain(argc, argv, kVekartDosHelp);
  });
}
