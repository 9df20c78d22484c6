// What a POSIX user is told after a vek2c run that a common mistake spoiled:
// one line on standard error, beginning "vek2c: ", saying what to do. The
// report on standard output and the exit status stay as the run made them.
#ifndef VEK2C_MAIN_POSIX_VEK2C_HINTS_H
#define VEK2C_MAIN_POSIX_VEK2C_HINTS_H

// After a run on `argv` that ended with `status`: a wildcard that the shell
// expanded, a file whose name is no 8.3 name or a directory given where
// nothing matched, and the files that a search for all of them skipped for
// their names.
void printVek2cHints(int argc, const char* const argv[], int status);

#endif  // VEK2C_MAIN_POSIX_VEK2C_HINTS_H
