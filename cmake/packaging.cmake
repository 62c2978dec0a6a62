# The documents installed with the programs, and the packages made of the
# installed tree: `cpack` (or `make package`) makes a Debian package and a
# tarball. The tree (prefix /usr in the Debian package):
#   bin/tolvari, bin/drlsize (a link to the drill program)
#   libexec/tolvari/drlsize.ovl
#   share/man/man1/tolvari.1.gz, drlsize.1.gz (a link to it)
#   share/doc/tolvari/README.md, copyright (the licence), changelog.gz
#   share/bash-completion/completions/tolvari, drlsize (a link to it)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)
# The changelog is compressed as Debian has it, like the manual page.
if(TOLVARI_GZIP)
  set(changelog ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.gz)
  add_custom_command(OUTPUT ${changelog}
                     COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/CHANGELOG.md
                             ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog
                     COMMAND ${TOLVARI_GZIP} -9nf ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog
                     DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md VERBATIM)
else()
  set(changelog ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog)
  configure_file(${PROJECT_SOURCE_DIR}/CHANGELOG.md ${changelog} COPYONLY)
endif()
add_custom_target(tolvari_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The last install rule: the folders the install made get the usual mode
# (noted by the first rule, in the top CMakeLists.txt).
install(CODE [[
  foreach(folder IN LISTS tolvari_new_folders)
    if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
      file(CHMOD "${folder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                         WORLD_READ WORLD_EXECUTE)
    endif()
  endforeach()
]])

set(CPACK_PACKAGE_NAME tolvari)
set(CPACK_PACKAGE_VENDOR "the tolvari authors")
set(CPACK_PACKAGE_CONTACT "the tolvari authors <tolvari@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "From one full-screen main menu in the terminal, tolvari converts quantities
between customary, metric, avoirdupois, apothecaries' and troy units (137
conversions in fixed point, truncated to five decimals), converts
temperatures and Roman numerals, scrolls a table of 114 screw threads with
their tap drills, shows 47 wire gauges under six standards, and looks up
twist drills by decimal size in its child program drlsize.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/packages)
set(CPACK_PACKAGE_FILE_NAME tolvari-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
# Folders with the usual mode whatever the umask, packaged as installed.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_folder_modes.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are read from the programs (the C library: the C++
# runtime is linked in).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
