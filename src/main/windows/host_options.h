// What a Windows program does before the core runs: its command line, taken
// as wide characters, becomes UTF-8 arguments, and `--help` and `--version`,
// each as the only argument, are answered as on POSIX. Every other argument,
// one beginning with '-' included, is left to the core.
#ifndef VEK2C_MAIN_WINDOWS_HOST_OPTIONS_H
#define VEK2C_MAIN_WINDOWS_HOST_OPTIONS_H

struct HostProgram {
  const char* name;   // the command's name, as `--version` and messages show it
  const char* usage;  // the text `--help` prints, lines ending with a line feed
};

// The arguments as the core takes them, in UTF-8: argv[0, argc), then a null
// pointer. Returns nullptr, after a line on standard error, when an argument
// is no valid Unicode text.
const char* const* utf8Arguments(const HostProgram& program, int argc, wchar_t* argv[]);

// When the only argument is a host option, prints its answer to standard
// output, stores the exit status (0, or 1 when the answer could not be
// written) and returns true. Otherwise returns false and prints nothing.
bool handleHostOption(int argc, const char* const argv[], const HostProgram& program, int& status);

#endif  // VEK2C_MAIN_WINDOWS_HOST_OPTIONS_H
