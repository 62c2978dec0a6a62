# The real-terminal harness: the real programs in real tmux and GNU screen,
# read back through tmux's capture-pane.
if(TARGET tolvari_tmux_support)
  return()
endif()
add_library(tolvari_tmux_support STATIC ${CMAKE_CURRENT_LIST_DIR}/tmux_terminal.cpp
                                        ${CMAKE_CURRENT_LIST_DIR}/shell_script.cpp)
target_include_directories(tolvari_tmux_support PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_compile_definitions(tolvari_tmux_support PRIVATE TOLVARI_PROGRAM_FOLDER="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
target_link_libraries(tolvari_tmux_support PUBLIC tolvari_codec PRIVATE tolvari_warnings)
tolvari_test_batches(tolvari_tmux_support)
