# vek2c_add_pointers(<target> <cursor.VEK>...)
#
# Converts each cursor file into a C source at build time, and again whenever
# the cursor file changes, and adds the sources to <target>. The sources are
# written into the build tree, never beside the cursor files; each defines the
# MouPtrT variable cursor<NAME> and includes <TCXLmou.h>, which <target> must
# find. The converter is the package's own vek2c::vek2c, a program of the build
# machine: it runs there also when the project is cross-compiled, for DOS or
# any other system.
function(vek2c_add_pointers target)
  if(NOT TARGET ${target})
    message(FATAL_ERROR "vek2c_add_pointers: ${target} is not a target")
  endif()
  if(ARGC LESS 2)
    message(FATAL_ERROR "vek2c_add_pointers: no cursor files for ${target}")
  endif()
  get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
  if(NOT "C" IN_LIST languages)
    message(FATAL_ERROR "vek2c_add_pointers: the generated sources are C; enable the C language")
  endif()

  # vek2c writes NAME.C beside NAME.VEK: it converts a copy in a folder of the
  # target's own, where one DOS name stands for one cursor file.
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/vek2c_pointers/${target})
  file(MAKE_DIRECTORY ${folder})
  set(sources)
  set(dos_names)
  foreach(cursor IN LISTS ARGN)
    get_filename_component(cursor ${cursor} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(name ${cursor} NAME)
    set(stem "")
    if(name MATCHES "^([A-Za-z0-9!#$%&'()@^_`{}~-]+)\\.[Vv][Ee][Kk]$")
      set(stem ${CMAKE_MATCH_1})
    endif()
    string(LENGTH "${stem}" length)
    if(length EQUAL 0 OR length GREATER 8)
      message(FATAL_ERROR "vek2c_add_pointers: ${cursor} needs a DOS 8.3 name ending in .VEK "
                          "(1 to 8 letters, digits or ! # $ % & ' ( ) @ ^ _ ` { } ~ -)")
    endif()
    string(TOUPPER ${name} dos_name)
    if(dos_name IN_LIST dos_names)
      message(FATAL_ERROR "vek2c_add_pointers: two cursor files of ${target} are named ${dos_name}")
    endif()
    list(APPEND dos_names ${dos_name})

    set(source ${folder}/${stem}.C)
    add_custom_command(OUTPUT ${source}
      COMMAND ${CMAKE_COMMAND} -E copy ${cursor} ${folder}/${name}
      COMMAND vek2c::vek2c ${name}
      WORKING_DIRECTORY ${folder}
      DEPENDS ${cursor} vek2c::vek2c
      COMMENT "Converting ${name} into ${stem}.C"
      VERBATIM)
    list(APPEND sources ${source})
  endforeach()
  # On a case-sensitive host CMake takes .C for C++; these are C.
  set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES LANGUAGE C)
  target_sources(${target} PRIVATE ${sources})
endfunction()
