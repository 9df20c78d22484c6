// What a POSIX program does at the end of a run of the core, beyond the
// services of os/os.h.
#ifndef VEK2C_PLATFORM_POSIX_HOST_RUN_H
#define VEK2C_PLATFORM_POSIX_HOST_RUN_H

namespace hostrun {

// Ends a run of `program` that ended with `status`: stores on the disk the
// names the run gave in its folders (each file's data was stored before it
// took its name) and closes them, and forgets the folders its paths led to.
// Returns `status`, or 1 after a line on standard error when a folder could
// not be stored. The next run begins with no errors and looks its folders up
// anew.
int endRun(const char* program, int status);

// The errno of the run's first write to standard output that failed; 0 while
// none has.
int standardOutputError();

// Writes "PROGRAM: WHAT: " and the text of `error` as a line on standard
// error, unless standard error cannot be written either.
void tell(const char* program, const char* what, int error);

}  // namespace hostrun

#endif  // VEK2C_PLATFORM_POSIX_HOST_RUN_H
