// The start of a DOS program: its command tail split into an argument vector.
#ifndef VEK2C_MAIN_DOS_COMMAND_TAIL_H
#define VEK2C_MAIN_DOS_COMMAND_TAIL_H

using ProgramMain = int (*)(int argc, const char* const argv[]);

// Splits the command tail at blanks and tabs and runs `programMain` with
// `programName` as argument 0. Returns its exit status.
int runWithCommandTail(const char* programName, ProgramMain programMain);

#endif  // VEK2C_MAIN_DOS_COMMAND_TAIL_H
