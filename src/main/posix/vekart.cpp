#include <sys/stat.h>

#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cli/vekart_main.h"
#include "cli/vekart_usage.h"
#include "main/posix/host_options.h"
#include "platform/libpng/png_pointer_codec.h"
#include "platform/posix/host_run.h"

namespace {

// The help, with where the workbench page is: room for the help's text, far
// above its length, and for the page's full path.
char help[4096 + PATH_MAX];

// Puts into `page` the full path of the regular file `relative` names from the
// running program's folder; returns false when there is none.
bool findPage(const char* relative, char (&page)[PATH_MAX]) {
  char program[PATH_MAX];
  if (realpath("/proc/self/exe", program) == nullptr) {
    return false;
  }
  char* folderEnd = std::strrchr(program, '/') + 1;
  char candidate[2 * PATH_MAX];
  std::snprintf(candidate, sizeof candidate, "%.*s%s", static_cast<int>(folderEnd - program),
                program, relative);
  struct stat status;
  return realpath(candidate, page) != nullptr && stat(page, &status) == 0 &&
         S_ISREG(status.st_mode);
}

// The help, and where the workbench page is when the build makes it: found
// from the program as an install lays them out (VEK2C_WORKBENCH_FROM_PROGRAM)
// or beside it, as in the build tree; otherwise where those put it.
const char* vekartHelp() {
  if (!VEK2C_HAVE_WORKBENCH) {
    return kVekartPosixHelp;
  }
  char page[PATH_MAX];
  if (findPage(VEK2C_WORKBENCH_FROM_PROGRAM, page) || findPage("workbench.html", page)) {
    std::snprintf(help, sizeof help,
                  "%s\nThe workbench page, to draw pointers in a web browser:\n  %s\n",
                  kVekartPosixHelp, page);
  } else {
    std::snprintf(help, sizeof help,
                  "%s\nThe workbench page, to draw pointers in a web browser, was not found: the\n"
                  "build makes workbench.html beside vekart, and `cmake --install` puts it in\n"
                  "  " VEK2C_WORKBENCH_INSTALLED "\n",
                  kVekartPosixHelp);
  }
  return help;
}

}  // namespace

int main(int argc, char* argv[]) {
  // A reader that went away makes the output fail, not the run.
  std::signal(SIGPIPE, SIG_IGN);
  const char* const usage = vekartHelp();
  int status = 0;
  if (handleHostOption(argc, argv, HostProgram{"vekart", usage}, status)) {
    return status;
  }
  return hostrun::endRun("vekart", vekartMain(argc, argv, usage, kPngPointerCodec));
}
