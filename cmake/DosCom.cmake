# The DOS programs VEK2C.COM and VEKART.COM: the core plus the DOS platform
# layer, compiled by clang for 16-bit real mode, linked by GNU ld and copied
# into flat .COM images. The link stays ELF so that unused sections are
# dropped; objcopy then takes the image out.

find_program(VEK2C_DOS_CXX NAMES clang++ clang++-14)
find_program(VEK2C_DOS_LD NAMES ld.bfd ld)
find_program(VEK2C_DOS_OBJCOPY NAMES objcopy)

if(NOT VEK2C_DOS_CXX OR NOT VEK2C_DOS_LD OR NOT VEK2C_DOS_OBJCOPY)
  message(STATUS "DOS programs: clang++, GNU ld or objcopy not found, they are not built")
  set(VEK2C_DOS_COM "" CACHE INTERNAL "")
  set(VEKART_DOS_COM "" CACHE INTERNAL "")
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/CrossObjects.cmake)

set(dos_dir ${CMAKE_SOURCE_DIR}/src/main/dos)
set(dos_flags -m16 -march=i386 -Os -fno-pic -fno-stack-protector -fno-asynchronous-unwind-tables
              ${VEK2C_CROSS_FLAGS} -I${CMAKE_SOURCE_DIR}/src/config/dos)

# vek2c_dos_objects(OUT source...): compiles each source for DOS; OUT gets the objects.
function(vek2c_dos_objects out)
  vek2c_cross_objects(objects dos ${VEK2C_DOS_CXX} "${dos_flags}" ${ARGN})
  set(${out} ${objects} PARENT_SCOPE)
endfunction()

# Shared by every program: the core and the platform layer.
vek2c_dos_objects(dos_shared_objects ${VEK2C_CORE_SOURCES} src/platform/dos/os_dos.cpp
                  src/main/dos/command_tail.cpp src/freestanding/runtime.cpp
                  src/main/dos/start.S)

# vek2c_add_dos_com(NAME ENTRY_SOURCE): builds NAME.COM from the shared objects
# and its entry, as the target NAME_com (lower case); NAME_DOS_COM names the image.
function(vek2c_add_dos_com name entry_source)
  vek2c_dos_objects(entry_object ${entry_source})
  set(elf ${CMAKE_BINARY_DIR}/dos/${name}.elf)
  set(image ${CMAKE_BINARY_DIR}/${name}.COM)
  add_custom_command(OUTPUT ${image}
    COMMAND ${VEK2C_DOS_LD} -m elf_i386 --gc-sections --no-warn-rwx-segments -T ${dos_dir}/com.ld -o ${elf}
            ${entry_object} ${dos_shared_objects}
    COMMAND ${VEK2C_DOS_OBJCOPY} -O binary ${elf} ${image}
    DEPENDS ${entry_object} ${dos_shared_objects} ${dos_dir}/com.ld
    COMMENT "DOS: linking ${name}.COM"
    VERBATIM)
  string(TOLOWER ${name} target)
  add_custom_target(${target}_com ALL DEPENDS ${image})
  set(${name}_DOS_COM ${image} CACHE INTERNAL "")
endfunction()

vek2c_add_dos_com(VEK2C src/main/dos/vek2c_start.cpp)
vek2c_add_dos_com(VEKART src/main/dos/vekart_start.cpp)
