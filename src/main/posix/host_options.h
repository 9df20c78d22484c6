// The options every POSIX command is expected to take: `--help` and
// `--version`, each as the only argument. They are handled here, before the
// core runs, so the DOS programs keep treating every argument as a file name,
// and on POSIX any other argument beginning with '-' is still one.
#ifndef VEK2C_MAIN_POSIX_HOST_OPTIONS_H
#define VEK2C_MAIN_POSIX_HOST_OPTIONS_H

struct HostProgram {
  const char* name;   // the command's name, as `--version` and messages show it
  const char* usage;  // the text `--help` prints, ending with a line feed
};

// When the only argument is a host option, prints its answer to standard
// output, stores the exit status (0, or 1 when the answer could not be
// written) and returns true. Otherwise returns false and prints nothing.
bool handleHostOption(int argc, const char* const argv[], const HostProgram& program, int& status);

#endif  // VEK2C_MAIN_POSIX_HOST_OPTIONS_H
