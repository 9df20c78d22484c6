# The folders of src/ as the floors of one layered program. Each folder is one
# library that may use only the folders it names, all of them lower floors.
# A folder's headers are reachable only through its own include root under
# build/include/ (a link to the folder there), and a library sees the roots of
# its own folder and of the folders it uses, so an include of any other folder
# fails to build, in the host build and in the DOS and wasm builds alike.

# The flags of every build of the core: freestanding C++ without the C++
# library, against src/freestanding/include only.
set(VEK2C_FREESTANDING_FLAGS -ffreestanding -nostdinc++ -fno-exceptions -fno-rtti)

# vek2c_folder(FOLDER [FREESTANDING] [HOST host] [USES folder...]
#              [SOURCES file...] [BARE_SOURCES file...])
# Declares the folder src/FOLDER (FOLDER may hold a slash: platform/posix).
# FREESTANDING: its sources are compiled without the C++ library, as the core
# is. HOST: the folder serves that host only. USES: the folders it includes.
# SOURCES: its sources, relative to the folder. BARE_SOURCES: sources compiled
# only where there is no C library (DOS, wasm).
function(vek2c_folder folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "FREESTANDING" "HOST" "USES;SOURCES;BARE_SOURCES")
  string(REPLACE "/" "_" id ${folder})
  set(root ${PROJECT_BINARY_DIR}/include/${id})
  get_filename_component(link_parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  list(TRANSFORM arg_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/src/${folder}/)
  list(TRANSFORM arg_BARE_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/src/${folder}/)
  add_library(vek2c_folder_${id} INTERFACE)
  set_target_properties(vek2c_folder_${id} PROPERTIES
    VEK2C_ROOT ${root}
    VEK2C_USES "${arg_USES}"
    VEK2C_HOST "${arg_HOST}"
    VEK2C_SOURCES "${arg_SOURCES}"
    VEK2C_BARE_SOURCES "${arg_BARE_SOURCES}"
    VEK2C_FREESTANDING "${arg_FREESTANDING}")
endfunction()

# vek2c_folder_property(OUT FOLDER PROPERTY): one property of a declared folder.
function(vek2c_folder_property out folder property)
  string(REPLACE "/" "_" id ${folder})
  if(NOT TARGET vek2c_folder_${id})
    message(FATAL_ERROR "src/${folder} is used before it is declared: declare the lower floors first")
  endif()
  get_target_property(value vek2c_folder_${id} VEK2C_${property})
  if(NOT value)
    set(value "")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# vek2c_library_name(OUT FOLDER HOST): the host build's library of FOLDER:
# vek2c_<folder>_<host> for the core's folders, which every host builds with
# its own configuration, vek2c_<folder> for a folder of one host.
function(vek2c_library_name out folder host)
  string(REPLACE "/" "_" id ${folder})
  vek2c_folder_property(own_host ${folder} HOST)
  if(own_host)
    set(${out} vek2c_${id} PARENT_SCOPE)
  else()
    set(${out} vek2c_${id}_${host} PARENT_SCOPE)
  endif()
endfunction()

# vek2c_folder_library(FOLDER HOST): makes the library of FOLDER for HOST with
# the host compiler, and those of the folders it uses, once each. Its include
# roots and links reach only those folders; the config folder adds HOST's
# own src/config/HOST/.
function(vek2c_folder_library folder host)
  vek2c_library_name(target ${folder} ${host})
  if(TARGET ${target})
    return()
  endif()
  vek2c_folder_property(root ${folder} ROOT)
  vek2c_folder_property(uses ${folder} USES)
  vek2c_folder_property(sources ${folder} SOURCES)
  vek2c_folder_property(freestanding ${folder} FREESTANDING)
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${root})
  if(folder STREQUAL "config")
    target_include_directories(${target} ${scope} ${PROJECT_SOURCE_DIR}/src/config/${host})
  endif()
  foreach(use IN LISTS uses)
    vek2c_folder_library(${use} ${host})
    vek2c_library_name(used ${use} ${host})
    target_link_libraries(${target} ${scope} ${used})
  endforeach()
  if(sources AND freestanding)
    target_include_directories(${target} SYSTEM PRIVATE ${PROJECT_SOURCE_DIR}/src/freestanding/include)
    target_compile_options(${target} PRIVATE ${VEK2C_FREESTANDING_FLAGS})
  elseif(sources)
    # Host code throws nothing either and needs no unwinding.
    target_compile_options(${target} PRIVATE -fno-exceptions -fno-rtti)
  endif()
endfunction()

# vek2c_include_flags(OUT FOLDER HOST): the -I flags of FOLDER's sources in a
# build outside CMake's compiler (DOS, wasm): its root and those of its uses,
# transitively, and HOST's configuration.
function(vek2c_include_flags out folder host)
  set(pending ${folder})
  set(seen)
  set(flags -I${PROJECT_SOURCE_DIR}/src/config/${host})
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    vek2c_folder_property(root ${current} ROOT)
    vek2c_folder_property(uses ${current} USES)
    list(APPEND flags -I${root})
    list(APPEND pending ${uses})
  endwhile()
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

# vek2c_cross_sources(OUT HOST COMPILER FLAGS FOLDER source...): compiles each
# source (a full path in the source tree) with COMPILER, the list FLAGS,
# FOLDER's include roots and HOST's configuration, one object each under
# build/HOST/; OUT gets the objects.
function(vek2c_cross_sources out host compiler flags folder)
  vek2c_include_flags(includes ${folder} ${host})
  set(objects)
  foreach(source IN LISTS ARGN)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
    set(object ${PROJECT_BINARY_DIR}/${host}/${relative}.o)
    get_filename_component(object_dir ${object} DIRECTORY)
    file(MAKE_DIRECTORY ${object_dir})
    add_custom_command(OUTPUT ${object}
      COMMAND ${compiler} ${flags} ${includes} -MD -MF ${object}.d -c ${source} -o ${object}
      DEPENDS ${source}
      DEPFILE ${object}.d
      COMMENT "${host}: compiling ${relative}"
      VERBATIM)
    list(APPEND objects ${object})
  endforeach()
  set(${out} ${objects} PARENT_SCOPE)
endfunction()

# vek2c_cross_objects(OUT HOST COMPILER FLAGS FOLDER...): every source of the
# FOLDERs, bare ones included, compiled by vek2c_cross_sources.
function(vek2c_cross_objects out host compiler flags)
  set(objects)
  foreach(folder IN LISTS ARGN)
    vek2c_folder_property(sources ${folder} SOURCES)
    vek2c_folder_property(bare_sources ${folder} BARE_SOURCES)
    vek2c_cross_sources(folder_objects ${host} ${compiler} "${flags}" ${folder} ${sources}
                        ${bare_sources})
    list(APPEND objects ${folder_objects})
  endforeach()
  set(${out} ${objects} PARENT_SCOPE)
endfunction()

# The flags of every build with clang for a platform that the host compiler
# does not target: freestanding C++17 without any library.
set(VEK2C_CROSS_FLAGS
  -std=c++17 ${VEK2C_FREESTANDING_FLAGS} -nostdlib -fno-threadsafe-statics -ffunction-sections
  -fdata-sections -Wall -Wextra -Wpedantic
  -isystem ${PROJECT_SOURCE_DIR}/src/freestanding/include)

# The core's folders, bottom to top: what every host builds.
set(VEK2C_CORE_FOLDERS freestanding config os filename textio pointer convert cli)
