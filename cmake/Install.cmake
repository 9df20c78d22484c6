# What `cmake --install` and the Debian package put where: the programs, their
# manual pages, the documents, the licence and examples, the workbench page, and
# the CMake package through which other projects convert cursor files as part
# of their build.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
include(cmake/ManPages.cmake)

# The Release and MinSizeRel builds install stripped programs, as
# `cmake --install --strip` does; the other build types keep their debug
# information.
install(CODE [[
  if(CMAKE_INSTALL_CONFIG_NAME MATCHES "^(Release|MinSizeRel)$")
    set(CMAKE_INSTALL_DO_STRIP TRUE)
  endif()
]])
foreach(program vek2c vekart)
  install(TARGETS ${program} EXPORT vek2cTargets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

install(FILES README.md NEWS LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The examples as the source tree holds them, without what the build makes there.
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
  REGEX "\\.([cC]|[pP][nN][gG])$" EXCLUDE)

set(have_workbench FALSE)
if(TARGET workbench)
  set(have_workbench TRUE)
  get_target_property(workbench_page workbench VEK2C_PAGE)
  install(FILES ${workbench_page} DESTINATION ${CMAKE_INSTALL_DATADIR}/vek2c)
endif()

# The manual pages name the installed files by their full paths: the build
# tree's copies in build/man/ name those under the configured prefix, and each
# install writes them again for its own prefix (/usr in the Debian package),
# into a folder of its own, so that installs at the same time do not meet.
set(man_arguments SOURCE_DIR ${PROJECT_SOURCE_DIR} VERSION ${PROJECT_VERSION}
    DOCDIR ${CMAKE_INSTALL_DOCDIR} DATADIR ${CMAKE_INSTALL_DATADIR} WORKBENCH ${have_workbench})
vek2c_configure_man_pages(PREFIX ${CMAKE_INSTALL_PREFIX} DIRECTORY ${PROJECT_BINARY_DIR}/man
                          ${man_arguments})
set(man_dir ${CMAKE_INSTALL_MANDIR}/man1)
if(NOT IS_ABSOLUTE ${man_dir})
  set(man_dir "\${CMAKE_INSTALL_PREFIX}/${man_dir}")
endif()
list(JOIN man_arguments "\" \"" quoted_arguments)
install(CODE "
  include(\"${PROJECT_SOURCE_DIR}/cmake/ManPages.cmake\")
  string(RANDOM LENGTH 16 pages)
  set(pages \"${PROJECT_BINARY_DIR}/man/install-\${pages}\")
  vek2c_configure_man_pages(PREFIX \"\${CMAKE_INSTALL_PREFIX}\" DIRECTORY \"\${pages}\"
                            \"${quoted_arguments}\")
  file(INSTALL DESTINATION \"${man_dir}\" TYPE FILE FILES \"\${pages}/vek2c.1\" \"\${pages}/vekart.1\")
  file(REMOVE_RECURSE \"\${pages}\")
")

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
