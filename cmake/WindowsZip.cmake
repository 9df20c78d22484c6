# vek2c-VERSION-win64.zip, the distribution for Windows users: `cpack` in the
# Windows build tree. It holds the two programs, stripped, a short guide and
# the licence as Windows text, the examples and the workbench page, in one
# folder.
install(TARGETS vek2c vekart RUNTIME DESTINATION .)
configure_file(${PROJECT_SOURCE_DIR}/dist/windows/README.TXT.in ${PROJECT_BINARY_DIR}/README.TXT
  @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.TXT @ONLY
  NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/README.TXT ${PROJECT_BINARY_DIR}/LICENSE.TXT DESTINATION .)
# The examples as the source tree holds them, without what a build makes there.
install(DIRECTORY examples/ DESTINATION examples REGEX "\\.([cC]|[pP][nN][gG])$" EXCLUDE)
if(TARGET workbench)
  get_target_property(workbench_page workbench VEK2C_PAGE)
  install(FILES ${workbench_page} DESTINATION .)
else()
  message(STATUS "zip: the workbench page is not built, the zip lacks workbench.html")
endif()

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME vek2c)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME vek2c-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
include(CPack)
