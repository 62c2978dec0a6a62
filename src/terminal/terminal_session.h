#pragma once

#include <termios.h>

#include "terminal/screen_role.h"

namespace tolvari::terminal {

// Owns the terminal's state for as long as a program runs: raw input (keys
// one at a time, no echo, Ctrl-C, Ctrl-Z and Ctrl-\ still signals), and,
// for the owner of the screen, the alternate screen. The destructor puts
// everything back: the settings found, the cursor visible, and for the owner
// the colours reset and the normal screen; a crash does the same. A guest
// leaves the screen as it is, to its parent, with the colours reset.
class TerminalSession {
 public:
  explicit TerminalSession(ScreenRole role);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Hands the terminal back to the shell as it was found: for a stop, or
  // ahead of the end while a child program is being ended (the destructor
  // then only puts the settings back once more). A guest leaves that to its
  // parent, which stops and ends with it.
  void handBack();
  // Takes the terminal over again after a stop. Throws ProgramInterrupted
  // as the terminal's writes do.
  void resume();
  // Puts the raw settings back (after a child program may have changed them).
  void applyRawMode();

 private:
  void restore();

  ScreenRole role_;
  bool haveSettings_ = false;
  bool handedBack_ = true;  // nothing written to take the terminal since it was handed back
  struct termios saved_ {};
  struct termios raw_ {};
};

}  // namespace tolvari::terminal
