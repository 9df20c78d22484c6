// The entry of VEK2C.COM, called by start.S; returns the exit status.
#include "cli/vek2c_main.h"
#include "main/dos/command_tail.h"

extern "C" int dosStart() {
  return runWithCommandTail("VEK2C", vek2cMain);
}
