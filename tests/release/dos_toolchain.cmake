# Cross-compiling for DOS as a DOS developer's toolchain file would, with the
# host's C compiler (given as CMAKE_C_COMPILER) standing in for the DOS one.
# It is strict: programs, libraries, headers and packages are all looked for
# under the DOS tree only, so the build tool is given as CMAKE_MAKE_PROGRAM.
set(CMAKE_SYSTEM_NAME DOS)
set(CMAKE_FIND_ROOT_PATH $ENV{VEK2C_DOS_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
