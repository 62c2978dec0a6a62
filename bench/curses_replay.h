#pragma once

#include <cstddef>
#include <vector>

#include "codec/terminal_traits.h"
#include "console/text_screen.h"

namespace tolvari::bench {

struct CursesBytes {
  std::size_t total = 0;             // from newterm to endwin
  std::vector<std::size_t> screens;  // written by each screen's doupdate
  // Whether the terminal then showed the screen, cell for cell in its
  // rendition, read back through a terminal emulator (ncurses gives a
  // terminal of 8 colours other ones, with bold).
  std::vector<bool> shown;
};

// Shows the screens one after the other through ncurses on a pseudo-terminal
// of 80 x 25 (the given TERM, UTF-8): each screen's cells in its PC colours
// given as tolvari gives them (the 256-colour palette's entries, or the 16
// ANSI colours; on a terminal of 8 colours the bright foregrounds as bold),
// its cursor, one doupdate per screen; counts every byte written. The colour
// of blank light grey on black cells is the window's background, so ncurses
// may clear with it.
CursesBytes renderThroughCurses(const std::vector<ScreenCells>& screens, const char* term,
                                codec::ColorMode colors);

}  // namespace tolvari::bench
