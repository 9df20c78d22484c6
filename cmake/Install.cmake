# What `cmake --install` and the Debian package put where: the programs, their
# manual pages, the documents and examples, and the CMake package through which
# other projects convert cursor files as part of their build.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

foreach(page vek2c vekart)
  configure_file(${PROJECT_SOURCE_DIR}/man/${page}.1.in ${PROJECT_BINARY_DIR}/man/${page}.1 @ONLY)
endforeach()

foreach(program vek2c vekart)
  install(TARGETS ${program} EXPORT vek2cTargets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_BINARY_DIR}/man/${program}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

install(FILES README.md NEWS DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The examples as the source tree holds them, without what the build makes there.
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
  REGEX "\\.([cC]|[pP][nN][gG])$" EXCLUDE)

# The CMake package: vek2c::vek2c and vek2c_add_pointers().
set(VEK2C_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/vek2c)
install(EXPORT vek2cTargets NAMESPACE vek2c:: DESTINATION ${VEK2C_PACKAGE_DIR})
configure_package_config_file(cmake/vek2cConfig.cmake.in ${PROJECT_BINARY_DIR}/vek2cConfig.cmake
  INSTALL_DESTINATION ${VEK2C_PACKAGE_DIR})
# The programs run on the build machine, so a project for any target, 16-bit
# DOS included, may use them, whatever its pointer size.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/vek2cConfigVersion.cmake
  COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES ${PROJECT_BINARY_DIR}/vek2cConfig.cmake ${PROJECT_BINARY_DIR}/vek2cConfigVersion.cmake
  cmake/vek2cAddPointers.cmake DESTINATION ${VEK2C_PACKAGE_DIR})
