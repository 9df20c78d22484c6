# Run by CPack on the staged files of the Debian package, before it packs them
# (CPACK_PRE_BUILD_SCRIPTS): what Debian asks of a package beyond the install
# rules. The programs lose their symbols and the sections nothing reads, as
# dh_strip does it; the manual pages and the changelog are compressed without
# names or times, so the same sources give the same package; the copyright file
# (machine-readable format) is written from LICENSE and the changelog (a native
# package's) from NEWS, so that neither is kept twice; the copyright file
# takes the place of LICENSE.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
foreach(tool STRIP GZIP)
  if(NOT CPACK_VEK2C_${tool})
    string(TOLOWER ${tool} name)
    message(FATAL_ERROR "The Debian package needs ${name}: install it and configure the build again.")
  endif()
endforeach()
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})
set(source ${CPACK_VEK2C_SOURCE_DIR})

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "The Debian package cannot be made: ${command} failed (${status}).")
  endif()
endfunction()

function(write_document path text)
  file(WRITE ${path} "${text}")
  file(CHMOD ${path} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

file(GLOB programs ${root}/bin/*)
foreach(program IN LISTS programs)
  run(${CPACK_VEK2C_STRIP} --remove-section=.comment --remove-section=.note ${program})
endforeach()
file(GLOB pages ${root}/share/man/man*/*)
list(FILTER pages EXCLUDE REGEX "\\.gz$")
if(pages)
  run(${CPACK_VEK2C_GZIP} -9nf ${pages})
endif()

# The copyright file: the licence's notice and its text as one Expat paragraph,
# the text indented by a space and an empty line written as a dot.
file(READ ${source}/LICENSE license)
if(NOT license MATCHES "Copyright \\(c\\) ([^\n]+)\n+(.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE holds no line \"Copyright (c) YEAR HOLDER\" before the licence text.")
endif()
set(copyright ${CMAKE_MATCH_1})
string(REGEX REPLACE "\n\n" "\n.\n" license "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " license " ${license}")
file(READ ${source}/dist/debian/copyright.in template)
string(CONFIGURE "${template}" text @ONLY)
write_document(${doc}/copyright "${text}")
# In the package the licence's place is the copyright file, as Debian has it.
file(REMOVE ${doc}/LICENSE)

# The workbench page is a program's data, not a document, as lintian would take it.
if(EXISTS ${root}/share/vek2c/workbench.html)
  file(READ ${source}/dist/debian/lintian-overrides overrides)
  file(MAKE_DIRECTORY ${root}/share/lintian/overrides)
  write_document(${root}/share/lintian/overrides/${CPACK_PACKAGE_NAME} "${overrides}")
endif()

# The changelog: one entry for each release of NEWS, newest first as there.
# A release is a heading "vek2c VERSION (YYYY-MM-DD)" underlined with "=";
# its paragraphs and items "- " become items "  * ", continued four spaces in.
file(READ ${source}/NEWS news)
set(heading "vek2c ([^ \n]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)\n=+\n")
string(REGEX MATCHALL "${heading}" headings "${news}")
list(LENGTH headings releases)
if(releases EQUAL 0)
  message(FATAL_ERROR "NEWS holds no release: the Debian changelog is made from it.")
endif()
list(GET headings 0 newest)
string(REGEX MATCH "${heading}" parts "${newest}")
if(NOT CMAKE_MATCH_1 STREQUAL CPACK_PACKAGE_VERSION)
  message(FATAL_ERROR "NEWS begins with vek2c ${CMAKE_MATCH_1}, the package is ${CPACK_PACKAGE_VERSION}: "
                      "add the release to NEWS, from which the Debian changelog is made.")
endif()
file(READ ${source}/dist/debian/changelog-entry.in template)
set(weekdays Sun Mon Tue Wed Thu Fri Sat)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
# Added to the day for each month in Sakamoto's day of the week.
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
set(changelog "")
math(EXPR last "${releases} - 1")
foreach(index RANGE ${last})
  list(GET headings ${index} release)
  string(FIND "${news}" "${release}" start)
  string(LENGTH "${release}" length)
  math(EXPR start "${start} + ${length}")
  string(SUBSTRING "${news}" ${start} -1 changes)
  if(index LESS last)
    math(EXPR next "${index} + 1")
    list(GET headings ${next} next_release)
    string(FIND "${changes}" "${next_release}" end)
    string(SUBSTRING "${changes}" 0 ${end} changes)
  endif()

  string(REGEX MATCH "${heading}" parts "${release}")
  set(version ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_2})
  # The month from 0 and the day, without leading zeros.
  math(EXPR month "1${CMAKE_MATCH_3} - 101")
  math(EXPR day "1${CMAKE_MATCH_4} - 100")
  list(GET month_offsets ${month} offset)
  set(y ${year})
  if(month LESS 2)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
  list(GET weekdays ${weekday} weekday_name)
  list(GET months ${month} month_name)
  set(date "${weekday_name}, ${day} ${month_name} ${year} 12:00:00 +0000")

  # Items and their continuations first, then the paragraphs and theirs.
  set(changes "\n\n${changes}")
  string(REPLACE "\n  " "\n    " changes "${changes}")
  string(REPLACE "\n- " "\n  * " changes "${changes}")
  string(REGEX REPLACE "\n\n([^ \n])" "\n\n  * \\1" changes "${changes}")
  string(REGEX REPLACE "\n([^ \n])" "\n    \\1" changes "${changes}")
  string(REGEX REPLACE "\n\n+" "\n" changes "${changes}")
  string(REGEX REPLACE "^\n|\n$" "" changes "${changes}")
  string(CONFIGURE "${template}" entry @ONLY)
  string(APPEND changelog "${entry}")
endforeach()
string(REGEX REPLACE "\n+$" "\n" changelog "${changelog}")
write_document(${doc}/changelog "${changelog}")
run(${CPACK_VEK2C_GZIP} -9nf ${doc}/changelog)
