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

include(${CMAKE_CURRENT_LIST_DIR}/CrossObjects.cmake)

vek2c_cross_objects(wasm_objects wasm ${VEK2C_WASM_CXX} "--target=wasm32;-Oz;${VEK2C_CROSS_FLAGS};-I${CMAKE_SOURCE_DIR}/src/config/wasm"
  ${VEK2C_CORE_SOURCES} src/filename/dos_names.cpp src/freestanding/runtime.cpp
  src/platform/wasm/file_store.cpp src/platform/wasm/os_wasm.cpp src/main/wasm/exports.cpp)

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
