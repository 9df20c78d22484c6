// The file that the page opened, which stays in the page: the core reads it
// through os.h at kPageFilePath, its bytes fetched from the page at any
// offset, so that a file of any size costs the module no memory.
#ifndef VEK2C_PLATFORM_WASM_PAGE_FILE_H
#define VEK2C_PLATFORM_WASM_PAGE_FILE_H

#include <cstdint>

// No name of the store: '?' is no character of a DOS name.
constexpr char kPageFilePath[] = "?OPENED";

// The page's: copies up to `count` bytes of its opened file from `offset` on
// into `bytes`; returns how many, 0 at the end.
#ifdef __wasm__
extern "C" __attribute__((import_module("page"), import_name("read_opened_file")))
#else
extern "C"
#endif
std::uint32_t
readPageFile(std::uint32_t offset, void* bytes, std::uint32_t count);

#endif  // VEK2C_PLATFORM_WASM_PAGE_FILE_H
