# Compiling the core for a platform that the host compiler does not target (DOS,
# wasm): clang called directly, one object per source under build/<platform>/.

# The flags every such build of the core shares: freestanding C++17 without a
# C++ library; each platform adds its own configuration folder.
set(VEK2C_CROSS_FLAGS
  -std=c++17 ${VEK2C_FREESTANDING_FLAGS} -nostdlib -fno-threadsafe-statics -ffunction-sections -fdata-sections
  -Wall -Wextra -Wpedantic
  -I${CMAKE_SOURCE_DIR}/src
  -isystem ${CMAKE_SOURCE_DIR}/src/freestanding/include)

# vek2c_cross_objects(OUT PLATFORM COMPILER FLAGS source...): compiles each
# source with COMPILER and the list FLAGS; OUT gets the objects.
function(vek2c_cross_objects out platform compiler flags)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/${platform})
  set(objects)
  foreach(source ${ARGN})
    string(REPLACE "/" "_" object ${source})
    set(object ${CMAKE_BINARY_DIR}/${platform}/${object}.o)
    add_custom_command(OUTPUT ${object}
      COMMAND ${compiler} ${flags} -MD -MF ${object}.d -c ${CMAKE_SOURCE_DIR}/${source} -o ${object}
      DEPENDS ${CMAKE_SOURCE_DIR}/${source}
      DEPFILE ${object}.d
      COMMENT "${platform}: compiling ${source}"
      VERBATIM)
    list(APPEND objects ${object})
  endforeach()
  set(${out} ${objects} PARENT_SCOPE)
endfunction()
