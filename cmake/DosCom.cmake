# VEK2C.COM: the core plus the DOS platform layer, compiled by clang for 16-bit
# real mode and linked by GNU ld into a flat .COM image.

find_program(VEK2C_DOS_CXX NAMES clang++ clang++-14)
find_program(VEK2C_DOS_LD NAMES ld.bfd ld)

if(NOT VEK2C_DOS_CXX OR NOT VEK2C_DOS_LD)
  message(STATUS "VEK2C.COM: clang++ or GNU ld not found, the DOS program is not built")
  set(VEK2C_DOS_COM "" CACHE INTERNAL "")
  return()
endif()

set(dos_dir ${CMAKE_SOURCE_DIR}/src/platform/dos)
set(dos_flags
  -m16 -march=i386 -std=c++17 -Os
  -ffreestanding -nostdlib -nostdinc++ -fno-exceptions -fno-rtti -fno-pic
  -fno-stack-protector -fno-asynchronous-unwind-tables -fno-threadsafe-statics
  -ffunction-sections -fdata-sections
  -Wall -Wextra -Wpedantic
  -I${CMAKE_SOURCE_DIR}/src -I${dos_dir} -isystem ${CMAKE_SOURCE_DIR}/src/freestanding/include)

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/dos)
set(dos_objects)
foreach(source ${VEK2C_CORE_SOURCES} src/platform/dos/os_dos.cpp src/platform/dos/dos_start.cpp
               src/platform/dos/runtime.cpp src/platform/dos/start.S)
  string(REPLACE "/" "_" object ${source})
  set(object ${CMAKE_BINARY_DIR}/dos/${object}.o)
  add_custom_command(OUTPUT ${object}
    COMMAND ${VEK2C_DOS_CXX} ${dos_flags} -MD -MF ${object}.d -c ${CMAKE_SOURCE_DIR}/${source}
            -o ${object}
    DEPENDS ${CMAKE_SOURCE_DIR}/${source}
    DEPFILE ${object}.d
    COMMENT "DOS: compiling ${source}"
    VERBATIM)
  list(APPEND dos_objects ${object})
endforeach()

set(VEK2C_DOS_COM ${CMAKE_BINARY_DIR}/VEK2C.COM CACHE INTERNAL "")
add_custom_command(OUTPUT ${VEK2C_DOS_COM}
  COMMAND ${VEK2C_DOS_LD} -m elf_i386 --gc-sections -T ${dos_dir}/com.ld -o ${VEK2C_DOS_COM}
          ${dos_objects}
  DEPENDS ${dos_objects} ${dos_dir}/com.ld
  COMMENT "DOS: linking VEK2C.COM"
  VERBATIM)
add_custom_target(vek2c_com ALL DEPENDS ${VEK2C_DOS_COM})
