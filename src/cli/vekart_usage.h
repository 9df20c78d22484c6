// The usage text of vekart, the same on every platform.
#ifndef VEK2C_CLI_VEKART_USAGE_H
#define VEK2C_CLI_VEKART_USAGE_H

extern const char kVekartUsage[];

#endif  // VEK2C_CLI_VEKART_USAGE_H
