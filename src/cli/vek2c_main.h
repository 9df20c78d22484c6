// The program's entry, called by each platform's start-up with the argument
// vector; its result is the process exit status.
#ifndef VEK2C_CLI_VEK2C_MAIN_H
#define VEK2C_CLI_VEK2C_MAIN_H

// Converts every cursor file that argv[1] names. Returns 0 when all were
// converted and reported, 1 otherwise.
int vek2cMain(int argc, const char* const argv[]);

#endif  // VEK2C_CLI_VEK2C_MAIN_H
