# The tests of the core, on the DOS build's limits and the in-memory platform
# (support/memory_os.cpp): the same on every host that runs them.
set(VEK2C_CORE_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/art_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/convert_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cursor_file_reader_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dos_names_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_name_parts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/format_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/image_pointer_reader_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pointer_file_reader_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pointer_source_reader_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/input_precedence_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pointer_pixels_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pointer_shape_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_stream_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vek2c_main_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vekart_main_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/whole_file_writer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windows_cursor_reader_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/windows_cursor_writer_test.cpp
)
