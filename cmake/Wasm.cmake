# The core compiled to WebAssembly for the workbench page: clang for wasm32 and
# wasm-ld, without emscripten or a C library, then the page assembled into one
# self-contained file, build/workbench.html.

find_program(VEK2C_WASM_CXX NAMES clang++ clang++-14)
find_program(VEK2C_WASM_LD NAMES wasm-ld wasm-ld-14)
find_program(VEK2C_BASE64 base64)

if(NOT VEK2C_WASM_CXX OR NOT VEK2C_WASM_LD OR NOT VEK2C_BASE64)
  message(STATUS "workbench: clang++, wasm-ld or base64 not found, the page is not built")
  set(VEK2C_WORKBENCH "" CACHE INTERNAL "")
  return()
endif()

# The page's file store is a DOS directory in all but its medium, so the
# core is built on the DOS program's limits (src/platform/dos/platform_config.h).
set(wasm_flags
  --target=wasm32 -std=c++17 -Oz
  -ffreestanding -nostdlib -nostdinc++ -fno-exceptions -fno-rtti -fno-threadsafe-statics
  -ffunction-sections -fdata-sections
  -Wall -Wextra -Wpedantic
  -I${CMAKE_SOURCE_DIR}/src -I${CMAKE_SOURCE_DIR}/src/platform/dos -isystem ${CMAKE_SOURCE_DIR}/src/freestanding/include)

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/wasm)
set(wasm_objects)
foreach(source ${VEK2C_CORE_SOURCES} src/platform/dos_emulation/dos_names.cpp
               src/freestanding/runtime.cpp src/platform/wasm/file_store.cpp
               src/platform/wasm/os_wasm.cpp src/platform/wasm/exports.cpp)
  string(REPLACE "/" "_" object ${source})
  set(object ${CMAKE_BINARY_DIR}/wasm/${object}.o)
  add_custom_command(OUTPUT ${object}
    COMMAND ${VEK2C_WASM_CXX} ${wasm_flags} -MD -MF ${object}.d -c ${CMAKE_SOURCE_DIR}/${source}
            -o ${object}
    DEPENDS ${CMAKE_SOURCE_DIR}/${source}
    DEPFILE ${object}.d
    COMMENT "wasm: compiling ${source}"
    VERBATIM)
  list(APPEND wasm_objects ${object})
endforeach()

set(VEK2C_WASM ${CMAKE_BINARY_DIR}/vek2c.wasm CACHE INTERNAL "")
add_custom_command(OUTPUT ${VEK2C_WASM}
  COMMAND ${VEK2C_WASM_LD} --no-entry --gc-sections --strip-all -o ${VEK2C_WASM} ${wasm_objects}
  DEPENDS ${wasm_objects}
  COMMENT "wasm: linking vek2c.wasm"
  VERBATIM)

# The page: its HTML with the style, the scripts and the module inlined.
file(GLOB workbench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
set(VEK2C_WORKBENCH ${CMAKE_BINARY_DIR}/workbench.html CACHE INTERNAL "")
add_custom_command(OUTPUT ${VEK2C_WORKBENCH}
  COMMAND ${CMAKE_COMMAND} -DWEB_DIR=${CMAKE_SOURCE_DIR}/web -DWASM=${VEK2C_WASM}
          -DBASE64=${VEK2C_BASE64} -DOUTPUT=${VEK2C_WORKBENCH}
          -P ${CMAKE_SOURCE_DIR}/cmake/AssembleWorkbench.cmake
  DEPENDS ${VEK2C_WASM} ${workbench_sources} ${CMAKE_SOURCE_DIR}/cmake/AssembleWorkbench.cmake
  COMMENT "Assembling workbench.html"
  VERBATIM)
add_custom_target(workbench ALL DEPENDS ${VEK2C_WORKBENCH})
