# vek2c_configure_man_pages(PREFIX prefix DIRECTORY dir SOURCE_DIR src VERSION v
#                           DOCDIR docdir DATADIR datadir WORKBENCH bool)
# Writes vek2c.1 and vekart.1 into DIRECTORY from SOURCE_DIR/man/*.1.in, naming
# the installed examples and workbench page by their full paths under PREFIX
# (DOCDIR and DATADIR as GNUInstallDirs gives them, relative to PREFIX or
# absolute). WORKBENCH says whether the page is installed. Runs when the project
# is configured, for the build tree's pages, and again when it is installed, for
# the prefix of that install.
function(vek2c_configure_man_pages)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "PREFIX;DIRECTORY;SOURCE_DIR;VERSION;DOCDIR;DATADIR;WORKBENCH"
                        "")
  foreach(dir DOCDIR DATADIR)
    if(NOT IS_ABSOLUTE "${arg_${dir}}")
      set(arg_${dir} "${arg_PREFIX}/${arg_${dir}}")
    endif()
    # As roff text: a backslash is \e, and a hyphen \- so that it stays one.
    string(REPLACE "\\" "\\e" arg_${dir} "${arg_${dir}}")
    string(REPLACE "-" "\\-" arg_${dir} "${arg_${dir}}")
  endforeach()
  set(PROJECT_VERSION ${arg_VERSION})
  set(VEK2C_EXAMPLES_DIR "${arg_DOCDIR}/examples")
  if(arg_WORKBENCH)
    set(VEK2C_WORKBENCH_ENTRY ".TP
.I ${arg_DATADIR}/vek2c/workbench.html
The workbench: a page for drawing a pointer and trying it in a web browser,
offline.
It opens and saves cursor files, text art, PNG images and C sources.")
  else()
    set(VEK2C_WORKBENCH_ENTRY ".\\\" This build installs no workbench page.")
  endif()
  foreach(page vek2c vekart)
    configure_file(${arg_SOURCE_DIR}/man/${page}.1.in ${arg_DIRECTORY}/${page}.1 @ONLY)
  endforeach()
endfunction()
