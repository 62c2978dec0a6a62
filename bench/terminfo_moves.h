#pragma once

#include "codec/terminal_traits.h"
#include "lower_bound.h"

namespace tolvari::bench {

// The terminal of that TERM as the lower bound takes it: the colours and the
// erasing in colour that tolvari gives it (its rules and terminfo entry), and
// the moves its terminfo entry declares, read through ncurses.
BoundTerminal boundTerminalFor(const char* term);

// How tolvari draws on a terminal of that TERM (outside tmux and GNU screen,
// in UTF-8): its rules and terminfo entry.
codec::TerminalTraits traitsOfTolvari(const char* term);

}  // namespace tolvari::bench
