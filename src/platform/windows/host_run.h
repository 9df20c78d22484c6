// What a Windows program does around a run of the core, beyond the services
// of os/os.h.
#ifndef VEK2C_PLATFORM_WINDOWS_HOST_RUN_H
#define VEK2C_PLATFORM_WINDOWS_HOST_RUN_H

namespace hostrun {

// The system error of the run's first write to standard output that failed;
// 0 while none has.
unsigned long standardOutputError();

// Writes "PROGRAM: WHAT: " and the system's text for `error` as a line on
// standard error, unless standard error cannot be written either.
void tell(const char* program, const char* what, unsigned long error);

}  // namespace hostrun

#endif  // VEK2C_PLATFORM_WINDOWS_HOST_RUN_H
