// The help of vekart on each host: what that host's program does.
#ifndef VEK2C_CLI_VEKART_USAGE_H
#define VEK2C_CLI_VEKART_USAGE_H

// VEKART.COM: show and make, without PNG images.
extern const char kVekartDosHelp[];

// The POSIX program, to which the host adds where the workbench page is.
extern const char kVekartPosixHelp[];

#endif  // VEK2C_CLI_VEKART_USAGE_H
