# The renderer's bytes through a terminal emulator (libvterm), read back as
# the PC screen. Without GoogleTest: the renderer's tests, its fuzz target and
# the pseudo-terminal harness all use it.
if(TARGET tolvari_emulated_terminal)
  return()
endif()
find_package(PkgConfig REQUIRED)
pkg_check_modules(VTERM REQUIRED IMPORTED_TARGET GLOBAL vterm)
add_library(tolvari_emulated_terminal STATIC ${CMAKE_CURRENT_LIST_DIR}/emulated_terminal.cpp)
target_include_directories(tolvari_emulated_terminal PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(tolvari_emulated_terminal PUBLIC tolvari_codec PkgConfig::VTERM PRIVATE tolvari_warnings)
