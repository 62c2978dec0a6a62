# The real graphical terminals: the real programs in xterm and rxvt-unicode
# on a virtual X server, read back from its framebuffer.
if(TARGET tolvari_x_support)
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/tmux_support.cmake)
add_library(tolvari_x_support STATIC ${CMAKE_CURRENT_LIST_DIR}/x_terminal.cpp ${CMAKE_CURRENT_LIST_DIR}/cell_pixels.cpp
                                     ${CMAKE_CURRENT_LIST_DIR}/x_script.cpp ${CMAKE_CURRENT_LIST_DIR}/font_joins.cpp)
target_include_directories(tolvari_x_support PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(tolvari_x_support PUBLIC tolvari_tmux_support tolvari_test_support PRIVATE tolvari_warnings)
tolvari_test_batches(tolvari_x_support)
