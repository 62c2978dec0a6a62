#pragma once

#include "support/pty_terminal.h"

namespace tolvari::testing {

// The terminal is as the program found it: the pseudo-terminal's settings as
// a fresh one has them (cooked: line editing, echo, signals, CR/NL mapping,
// output processing), the cursor shown and the normal screen. The colours
// are left reset: the last colour change, if any, is a reset, and a program
// that took the alternate screen reset them before it left it.
void expectHandedBack(const PtyTerminal& terminal);

}  // namespace tolvari::testing
