#pragma once

#include <cstdint>

namespace tolvari::host {

class TerminalSession;

// Where a program waits for a key or for its child program, and what it does
// with the signals that arrive meanwhile: a termination signal ends the
// program (ProgramInterrupted is thrown), Ctrl-Z hands the terminal back and
// stops the program as it would any other, and on continuing the program
// takes the terminal over again; when the system refuses the stop (no shell
// to continue the program), it takes the terminal back at once. A resize,
// the continuing and a child's change of state are passed on to whoever
// waits, which knows what they mean to it. The program's other waits take
// no part in job control: a write waiting for the terminal to take output
// gives way to a termination only, and the way out's writes give up after a
// moment (terminal_output); a child asked to end gets a moment's grace
// (child_program).
class JobControl {
 public:
  // What the one waiting does on the signals it is told of.
  class Events {
   public:
    // The terminal changed size.
    virtual void resized() = 0;
    // The program was continued after a stop and has the terminal again.
    virtual void continued() = 0;
    // A child program ended (or stopped or continued).
    virtual void childChanged() {}

   protected:
    ~Events() = default;
  };

  // Why a wait returned.
  enum class Wake : std::uint8_t {
    kInput,    // input is waiting to be read
    kSignal,   // signals came, or one cut the wait short, and no input
    kTimeOut,  // nothing came in time
  };

  explicit JobControl(TerminalSession& session) : session_(session) {}

  // Waits up to timeout milliseconds (-1: for ever, 0: not at all) for input
  // on fd (-1: no input awaited) or a signal, and dispatches every signal
  // that has arrived before it returns. A wait that fails (the system
  // refuses it) leaves the program unable to go on: it ends as when the
  // terminal is gone (ProgramInterrupted with SIGHUP), as it does when the
  // parent that tied it to itself is seen gone (see ParentLink).
  Wake wait(int fd, int timeout, Events& events);
  // While a child program runs, Ctrl-C and Ctrl-\ are the child's alone, as
  // with a shell running a command: they neither reach nor end this program.
  void giveInterruptsToChild(bool toChild);

 private:
  void dispatch(int signal, Events& events);
  void stop(Events& events);
  void continued(Events& events);

  TerminalSession& session_;
  bool childHasInterrupts_ = false;
};

}  // namespace tolvari::host
