# The hardening that Debian's dpkg-buildflags gives packages, for everything the
# host compiler builds (the programs, the tests, the benchmark), in every build
# type. The DOS and wasm builds have their own flags and are not touched.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

add_compile_options(-Wformat -Werror=format-security -Wdate-time)
check_cxx_compiler_flag(-fstack-protector-strong VEK2C_HAVE_STACK_PROTECTOR)
if(VEK2C_HAVE_STACK_PROTECTOR)
  add_compile_options(-fstack-protector-strong)
endif()
# Relocations read-only after loading, and all symbols bound at start.
check_linker_flag(CXX "LINKER:-z,relro,-z,now" VEK2C_HAVE_RELRO_NOW)
if(VEK2C_HAVE_RELRO_NOW)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
# The C library's checked functions work only in an optimised build, so the
# Debug build goes without them, and they clash with AddressSanitizer's own.
# VEK2C_FORTIFIED is 1 in the builds that have them (a generator expression).
# A level the compiler may define by itself gives way to this one.
if(VEK2C_SANITIZE)
  set(VEK2C_FORTIFIED 0)
else()
  set(VEK2C_FORTIFIED "$<NOT:$<CONFIG:Debug>>")
endif()
add_compile_options("$<${VEK2C_FORTIFIED}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
