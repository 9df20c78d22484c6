// The limits and conventions of the workbench page's core (WebAssembly). Its file
// store holds the files of one DOS directory in memory, so its names, paths and
// console text are those of VEK2C.COM.
#ifndef VEK2C_CONFIG_WASM_PLATFORM_CONFIG_H
#define VEK2C_CONFIG_WASM_PLATFORM_CONFIG_H

#include "config/dos/platform_config.h"

#endif  // VEK2C_CONFIG_WASM_PLATFORM_CONFIG_H
