#pragma once

#include <termios.h>

#include <string_view>

namespace tolvari::terminal {

// Owns the terminal's state for as long as a program runs: raw input (keys
// one at a time, no echo, Ctrl-C, Ctrl-Z and Ctrl-\ still signals), and,
// when the program has the terminal to itself, the alternate screen. The
// destructor puts everything back: the settings found, colours and
// character set reset, the cursor visible and the normal screen; a crash
// does the same. On a terminal without an alternate screen the picture
// stays, so the way out first takes the cursor to the last row, as curses
// programs do: the shell's prompt comes below the picture, not inside it.
class TerminalSession {
 public:
  // ownScreen: switch to the alternate screen and back. A program drawing
  // on a screen it shares with its parent leaves the screen as it is.
  explicit TerminalSession(bool ownScreen);
  ~TerminalSession();
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // Hands the terminal back to the shell and stops the program (Ctrl-Z);
  // returns once the program is continued, still in the shell's state.
  void suspend();
  // Takes the terminal over again after a stop.
  void resume();
  // Puts the raw settings back (after a child program may have changed them).
  void applyRawMode();
  // The program ends on a cleared screen, the screens' own way out: the
  // cursor stays where the clearing put it.
  void leaveCursorInPlace() { cursorInPlace_ = true; }

 private:
  void restore();

  bool ownScreen_;
  bool cursorInPlace_ = false;
  bool haveSettings_ = false;
  struct termios saved_ {};
  struct termios raw_ {};
};

// Writes all of bytes to the terminal, waiting as long as the terminal
// needs. Throws ProgramInterrupted when a termination signal arrives while
// the terminal does not take the output, and when the terminal is gone.
void writeToTerminal(std::string_view bytes);

}  // namespace tolvari::terminal
