# The Debian package: `cpack -G DEB` in the build tree makes
# vek2c_<version>_<arch>.deb from the install rules, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vek2c)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "vek2c developers <dev@vek2c.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "convert mouse-pointer cursor files into C sources for DOS programs")
set(CPACK_PACKAGE_DESCRIPTION
  "vek2c turns .VEK cursor files, as a pointer-drawing tool saves them, into C
sources that define one MouPtrT variable each, for programs built with the
TCXL text-UI library for MS-DOS. It writes the same bytes on every host.
vekart shows a cursor file as text art or PNG and makes
one from art, PNG, a Windows cursor or a C source. A CMake package converts
cursor files as part of a build, also when the project is cross-compiled.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
# The libraries the programs link (libc, and libpng once vekart reads PNG)
# become the dependencies, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# What Debian asks of a package beyond the install rules, done on the staged
# files (cmake/DebianStage.cmake): the programs stripped, the manual pages
# compressed, the copyright file and the changelog written from LICENSE and NEWS.
find_program(VEK2C_GZIP gzip)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianStage.cmake)
set(CPACK_VEK2C_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_VEK2C_STRIP ${CMAKE_STRIP})
set(CPACK_VEK2C_GZIP ${VEK2C_GZIP})
include(CPack)
