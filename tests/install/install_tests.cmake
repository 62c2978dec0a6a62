# The install tests: the command line, where tolvari finds the drill
# program, the installed tree; and the manual page rendering without a
# warning.
tolvari_test_folder(install tolvari_pty_support tolvari_codec)
target_compile_definitions(install_tests PRIVATE TOLVARI_VERSION="${PROJECT_VERSION}"
                                                 TOLVARI_BUILD_FOLDER="${CMAKE_BINARY_DIR}"
                                                 TOLVARI_SOURCE_FOLDER="${PROJECT_SOURCE_DIR}"
                                                 TOLVARI_CMAKE_COMMAND="${CMAKE_COMMAND}")
add_dependencies(install_tests tolvari drlsize tolvari_man_page tolvari_changelog)

find_program(TOLVARI_GROFF groff)
find_program(TOLVARI_MANDOC mandoc)
mark_as_advanced(TOLVARI_GROFF TOLVARI_MANDOC)
if(NOT TOLVARI_GROFF OR NOT TOLVARI_MANDOC)
  if(TOLVARI_REQUIRE_TESTS)
    message(FATAL_ERROR "The manual page's test needs groff and mandoc (groff-base mandoc)")
  endif()
  message(STATUS "The manual page is not checked: that needs groff and mandoc (groff-base mandoc)")
  return()
endif()
# Each checker must pass the page and say nothing at all about it.
function(tolvari_man_page_check name)
  add_test(NAME ManualPage.RendersWithoutWarnings.${name}
           COMMAND sh -c [[out=$("$@" 2>&1); status=$?; printf '%s' "$out"; [ $status -eq 0 ] && [ -z "$out" ] ]]
                   sh ${ARGN} ${CMAKE_BINARY_DIR}/man/tolvari.1)
endfunction()
tolvari_man_page_check(groff ${TOLVARI_GROFF} -man -ww -z)
tolvari_man_page_check(mandoc ${TOLVARI_MANDOC} -T lint -W style)
