# The core compiled to WebAssembly for the workbench page: clang for wasm32 and
# wasm-ld, without emscripten or a C library, then the page assembled into one
# self-contained file, build/workbench.html. The target workbench's properties
# VEK2C_WASM and VEK2C_PAGE name the module and the page.

find_program(VEK2C_WASM_CXX NAMES clang++ clang++-14)
find_program(VEK2C_WASM_LD NAMES wasm-ld wasm-ld-14)
find_program(VEK2C_BASE64 base64)

if(NOT VEK2C_WASM_CXX OR NOT VEK2C_WASM_LD OR NOT VEK2C_BASE64)
  message(STATUS "workbench: clang++, wasm-ld or base64 not found, the page is not built")
  return()
endif()

vek2c_cross_objects(wasm_objects wasm ${VEK2C_WASM_CXX} "--target=wasm32;-Oz;${VEK2C_CROSS_FLAGS}"
                    ${VEK2C_CORE_FOLDERS} platform/wasm main/wasm)

set(wasm ${PROJECT_BINARY_DIR}/vek2c.wasm)
add_custom_command(OUTPUT ${wasm}
  COMMAND ${VEK2C_WASM_LD} --no-entry --gc-sections --strip-all -o ${wasm} ${wasm_objects}
  DEPENDS ${wasm_objects}
  COMMENT "wasm: linking vek2c.wasm"
  VERBATIM)

# The page: its HTML with the style, the scripts and the module inlined.
file(GLOB workbench_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*)
file(GLOB workbench_examples CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.VEK)
set(page ${PROJECT_BINARY_DIR}/workbench.html)
add_custom_command(OUTPUT ${page}
  COMMAND ${CMAKE_COMMAND} -DWEB_DIR=${PROJECT_SOURCE_DIR}/web -DWASM=${wasm}
          -DEXAMPLES_DIR=${PROJECT_SOURCE_DIR}/examples
          -DBASE64=${VEK2C_BASE64} -DOUTPUT=${page}
          -P ${PROJECT_SOURCE_DIR}/cmake/AssembleWorkbench.cmake
  DEPENDS ${wasm} ${workbench_sources} ${workbench_examples}
          ${PROJECT_SOURCE_DIR}/cmake/AssembleWorkbench.cmake
  COMMENT "Assembling workbench.html"
  VERBATIM)
add_custom_target(workbench ALL DEPENDS ${page})
set_target_properties(workbench PROPERTIES VEK2C_WASM ${wasm} VEK2C_PAGE ${page})
