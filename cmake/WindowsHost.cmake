# The Windows build: vek2c.exe and vekart.exe from the same folders as the
# POSIX programs, with src/config/windows/, src/platform/windows/ (the os
# services on Win32), src/platform/wic/ (PNG images) and src/main/windows/;
# their tests under Wine, and vek2c-VERSION-win64.zip. Included from the top
# CMakeLists.txt in a build with cmake/mingw-w64.cmake; the DOS programs, the
# benchmark, the install rules, the manual pages and the Debian package are
# the POSIX build's.

# Windows 7 and later: the calls of the os services.
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601)
# Unused code stays out of the programs. Not -fdata-sections: MinGW's linker
# would then store the zero-filled buffers in the files.
add_compile_options(-ffunction-sections)
add_link_options(LINKER:--gc-sections)

include(cmake/Folders.cmake)
add_subdirectory(src)

# The workbench page for the zip, built when clang and wasm-ld are present.
include(cmake/Wasm.cmake)

include(cmake/WindowsZip.cmake)

include(CTest)
if(BUILD_TESTING)
  add_subdirectory(tests/windows)
endif()
