# The pseudo-terminal harness: the real programs in a pseudo-terminal, watched
# through libvterm. The end-to-end tests and the benchmarks both use it.
if(TARGET tolvari_pty_support)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/emulated_terminal.cmake)
add_library(tolvari_pty_support STATIC ${CMAKE_CURRENT_LIST_DIR}/pty_terminal.cpp)
target_include_directories(tolvari_pty_support PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_compile_definitions(tolvari_pty_support PRIVATE TOLVARI_PROGRAM_FOLDER="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
target_link_libraries(tolvari_pty_support PUBLIC tolvari_emulated_terminal util PRIVATE tolvari_warnings)
