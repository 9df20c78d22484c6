#include "main/posix/host_options.h"

#include <cstdio>
#include <cstring>

namespace {

// An answer counts only when all of it reached standard output.
int finishAnswer(const HostProgram& program) {
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "%s: standard output cannot be written.\n", program.name);
    return 1;
  }
  return 0;
}

}  // namespace

bool handleHostOption(int argc, const char* const argv[], const HostProgram& program, int& status) {
  if (argc != 2) {
    return false;
  }
  if (std::strcmp(argv[1], "--help") == 0) {
    std::fputs(program.usage, stdout);
  } else if (std::strcmp(argv[1], "--version") == 0) {
    std::printf("%s %s\nLicense: MIT\n", program.name, VEK2C_VERSION);
  } else {
    return false;
  }
  status = finishAnswer(program);
  return true;
}
