#pragma once

#include <termios.h>

#include <string>

#include "codec/terminal_traits.h"
#include "host/screen_role.h"

namespace tolvari::host {

// Owns the terminal's state for as long as a program runs: raw input (keys
// one at a time, no echo, Ctrl-C, Ctrl-Z and Ctrl-\ still signals), and,
// for the owner of the screen, the alternate screen. The destructor puts
// everything back: the settings found, the colours and character set reset,
// the cursor visible, and for the owner the normal screen; a crash does the
// same. A guest leaves the screen as it is, to its parent. On a terminal
// without an alternate screen the picture stays, so the owner's way out
// first takes the cursor to the last row, as curses programs do: the shell's
// prompt comes below the picture, not inside it.
class TerminalSession {
 public:
  // traits: the terminal's, for the way out.
  TerminalSession(ScreenRole role, const codec::TerminalTraits& traits);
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
  // The program ends on a cleared screen, the screens' own way out: the
  // cursor stays where the clearing put it.
  void leaveCursorInPlace() { cursorInPlace_ = true; }

 private:
  void restore();

  ScreenRole role_;
  // What the ways out write (the crash handler is given the one of the
  // role: they stay where they are for as long as the session).
  const std::string ownerLeaves_;
  const std::string ownerLeavesCleared_;
  const std::string guestLeaves_;
  bool cursorInPlace_ = false;
  bool haveSettings_ = false;
  bool handedBack_ = true;  // nothing written to take the terminal since it was handed back
  struct termios saved_ {};
  struct termios raw_ {};
};

}  // namespace tolvari::host
