# The DOS programs VEK2C.COM and VEKART.COM: the core plus the DOS platform
# layer, compiled by clang for 16-bit real mode, linked by GNU ld and copied
# into flat .COM images. The link stays ELF so that unused sections are
# dropped; objcopy then takes the image out. Each program is the target
# <name>_com (lower case); its property VEK2C_IMAGE names the image.

find_program(VEK2C_DOS_CXX NAMES clang++ clang++-14)
find_program(VEK2C_DOS_LD NAMES ld.bfd ld)
find_program(VEK2C_DOS_OBJCOPY NAMES objcopy)

if(NOT VEK2C_DOS_CXX OR NOT VEK2C_DOS_LD OR NOT VEK2C_DOS_OBJCOPY)
  message(STATUS "DOS programs: clang++, GNU ld or objcopy not found, they are not built")
  return()
endif()

set(dos_entry_dir ${PROJECT_SOURCE_DIR}/src/main/dos)
# The first three arguments of every call go in registers (-mregparm=3), which
# shortens each call and each function: all the code is built here, and the
# two calls from assembly (the start code's and the Ctrl-C handler's) pass none.
set(dos_flags -m16 -march=i386 -Oz -mregparm=3 -fno-pic -fno-stack-protector
              -fno-asynchronous-unwind-tables ${VEK2C_CROSS_FLAGS})

# Shared by every program: the core, the platform layer and the start code.
# One target makes them, so that the programs' links, built in parallel, do
# not each compile them at once.
vek2c_cross_objects(dos_shared_objects dos ${VEK2C_DOS_CXX} "${dos_flags}"
                    ${VEK2C_CORE_FOLDERS} platform/dos main/dos)
add_custom_target(dos_objects DEPENDS ${dos_shared_objects})

# A packed program: the start that unpacks it (src/main/dos/unpack.S), then its
# image packed by pack_com (cmake/pack_com.cpp, a tool of the host). Once
# unpacked, the program is the same, byte for byte, and starts as DOS starts it.
add_executable(vek2c_pack_com ${PROJECT_SOURCE_DIR}/cmake/pack_com.cpp)
set(dos_unpack ${PROJECT_BINARY_DIR}/dos/UNPACK.BIN)
add_custom_command(OUTPUT ${dos_unpack}
  COMMAND ${VEK2C_DOS_CXX} -m16 -march=i386 -c ${dos_entry_dir}/unpack.S -o ${dos_unpack}.o
  COMMAND ${VEK2C_DOS_LD} -m elf_i386 -Ttext=0x100 -e _start -o ${dos_unpack}.elf ${dos_unpack}.o
  COMMAND ${VEK2C_DOS_OBJCOPY} -O binary -j .text ${dos_unpack}.elf ${dos_unpack}
  DEPENDS ${dos_entry_dir}/unpack.S
  COMMENT "DOS: assembling the unpacking start"
  VERBATIM)

# vek2c_add_dos_com(NAME ENTRY [PACKED]): builds NAME.COM from the shared
# objects and its entry, the source ENTRY (a full path), compiled as a part of
# src/main/dos; PACKED, as a packed program.
function(vek2c_add_dos_com name entry)
  cmake_parse_arguments(PARSE_ARGV 2 arg "PACKED" "" "")
  vek2c_cross_sources(entry_object dos ${VEK2C_DOS_CXX} "${dos_flags}" main/dos ${entry})
  set(elf ${PROJECT_BINARY_DIR}/dos/${name}.elf)
  set(image ${PROJECT_BINARY_DIR}/${name}.COM)
  set(unpacked ${image})
  set(pack_commands)
  set(pack_depends)
  if(arg_PACKED)
    set(unpacked ${PROJECT_BINARY_DIR}/dos/${name}.UNPACKED.COM)
    set(pack_commands COMMAND vek2c_pack_com ${dos_unpack} ${unpacked} ${image})
    set(pack_depends vek2c_pack_com ${dos_unpack})
  endif()
  add_custom_command(OUTPUT ${image}
    COMMAND ${VEK2C_DOS_LD} -m elf_i386 --gc-sections --no-warn-rwx-segments -T ${dos_entry_dir}/com.ld
            -o ${elf} ${entry_object} ${dos_shared_objects}
    COMMAND ${VEK2C_DOS_OBJCOPY} -O binary ${elf} ${unpacked}
    ${pack_commands}
    DEPENDS ${entry_object} ${dos_shared_objects} ${dos_entry_dir}/com.ld ${pack_depends}
    COMMENT "DOS: linking ${name}.COM"
    VERBATIM)
  string(TOLOWER ${name} target)
  add_custom_target(${target}_com ALL DEPENDS ${image})
  add_dependencies(${target}_com dos_objects)
  set_target_properties(${target}_com PROPERTIES VEK2C_IMAGE ${image})
endfunction()

vek2c_add_dos_com(VEK2C ${dos_entry_dir}/vek2c_start.cpp)
vek2c_add_dos_com(VEKART ${dos_entry_dir}/vekart_start.cpp PACKED)
