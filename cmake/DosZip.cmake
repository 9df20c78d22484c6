# VEK2C.ZIP, the distribution for DOS users: `cmake --build build --target dos-zip`.
# It holds the DOS programs, a short guide, the licence, the workbench page and
# the examples, each under a valid DOS 8.3 name. The target's property
# VEK2C_IMAGE names the zip.

find_program(VEK2C_ZIP zip)
if(NOT TARGET vek2c_com OR NOT TARGET workbench OR NOT VEK2C_ZIP)
  message(STATUS "VEK2C.ZIP: VEK2C.COM, the workbench page or zip is missing, the DOS zip cannot be made")
  return()
endif()

set(dos_program_targets vek2c_com vekart_com)
set(dos_programs)
foreach(program IN LISTS dos_program_targets)
  get_target_property(image ${program} VEK2C_IMAGE)
  list(APPEND dos_programs ${image})
endforeach()

# The workbench page as WORKBNCH.HTM, for a browser on another machine.
get_target_property(workbench_page workbench VEK2C_PAGE)

set(zip_folder ${CMAKE_BINARY_DIR}/dos-zip)
configure_file(${PROJECT_SOURCE_DIR}/dist/dos/README.TXT.in ${zip_folder}/README.TXT @ONLY
  NEWLINE_STYLE CRLF)
# LICENSE as DOS text.
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${zip_folder}/LICENSE.TXT @ONLY NEWLINE_STYLE CRLF)

# The cursor files and art as the source tree holds them, without what the build makes there.
file(GLOB examples ${PROJECT_SOURCE_DIR}/examples/*)
list(FILTER examples EXCLUDE REGEX "\\.([cC]|[pP][nN][gG])$")
foreach(example IN LISTS examples)
  get_filename_component(name ${example} NAME)
  set(valid FALSE)
  if(name MATCHES "^([A-Z0-9_-]+)(\\.([A-Z0-9_-]+))?$")
    string(LENGTH "${CMAKE_MATCH_1}" base_length)
    string(LENGTH "${CMAKE_MATCH_3}" extension_length)
    if(base_length LESS_EQUAL 8 AND extension_length LESS_EQUAL 3)
      set(valid TRUE)
    endif()
  endif()
  if(NOT valid)
    message(FATAL_ERROR "VEK2C.ZIP: examples/${name} is not an upper-case DOS 8.3 name")
  endif()
endforeach()

set(dos_zip ${CMAKE_BINARY_DIR}/VEK2C.ZIP)
add_custom_command(OUTPUT ${dos_zip}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_folder}/files ${dos_zip}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_folder}/files/EXAMPLES
  COMMAND ${CMAKE_COMMAND} -E copy ${dos_programs} ${zip_folder}/README.TXT ${zip_folder}/LICENSE.TXT
          ${zip_folder}/files
  COMMAND ${CMAKE_COMMAND} -E copy ${examples} ${zip_folder}/files/EXAMPLES
  COMMAND ${CMAKE_COMMAND} -E copy ${workbench_page} files/WORKBNCH.HTM
  COMMAND ${CMAKE_COMMAND} -E chdir files ${VEK2C_ZIP} -q -X -D -r ${dos_zip} .
  WORKING_DIRECTORY ${zip_folder}
  DEPENDS ${dos_programs} ${dos_program_targets} ${zip_folder}/README.TXT ${zip_folder}/LICENSE.TXT
          workbench ${workbench_page} ${examples}
  COMMENT "DOS: packing VEK2C.ZIP"
  VERBATIM)
add_custom_target(dos-zip DEPENDS ${dos_zip})
set_target_properties(dos-zip PROPERTIES VEK2C_IMAGE ${dos_zip})
