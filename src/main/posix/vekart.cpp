#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "cli/vekart_main.h"
#include "cli/vekart_usage.h"
#include "main/posix/host_options.h"
#include "platform/libpng/png_pointer_codec.h"

namespace {

// The directory that holds the running program, or "" where the system does
// not tell.
std::string programDirectory() {
  char* program = realpath("/proc/self/exe", nullptr);
  if (program == nullptr) {
    return "";
  }
  std::string directory(program);
  std::free(program);
  return directory.substr(0, directory.rfind('/') + 1);
}

// The workbench page's full path when `relative`, from `directory`, names one.
std::string pageAt(const std::string& directory, const char* relative) {
  char* page = realpath((directory + relative).c_str(), nullptr);
  if (page == nullptr) {
    return "";
  }
  std::string path(page);
  std::free(page);
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) ? path : "";
}

// The help, and where the workbench page is when the build makes it: found
// from the program as an install lays them out (VEK2C_WORKBENCH_FROM_PROGRAM)
// or beside it, as in the build tree; otherwise where those put it.
std::string vekartHelp() {
  std::string help = kVekartPosixHelp;
  if (!VEK2C_HAVE_WORKBENCH) {
    return help;
  }
  std::string page;
  const std::string directory = programDirectory();
  if (!directory.empty()) {
    page = pageAt(directory, VEK2C_WORKBENCH_FROM_PROGRAM);
    if (page.empty()) {
      page = pageAt(directory, "workbench.html");
    }
  }
  if (page.empty()) {
    return help +
           "\nThe workbench page, to draw pointers in a web browser, was not found: the\n"
           "build makes workbench.html beside vekart, and `cmake --install` puts it in\n"
           "  " VEK2C_WORKBENCH_INSTALLED "\n";
  }
  return help + "\nThe workbench page, to draw pointers in a web browser:\n  " + page + "\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string help = vekartHelp();
  int status = 0;
  if (handleHostOption(argc, argv, HostProgram{"vekart", help.c_str()}, status)) {
    return status;
  }
  return vekartMain(argc, argv, help.c_str(), kPngPointerCodec);
}
