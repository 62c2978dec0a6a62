#pragma once

#include <signal.h>

namespace tolvari::host {

// Signals reach the program as flags, one for each kind, and a pipe that
// wakes whatever waits (for a key, for a child program, for the terminal to
// take output), so it sees them alongside its input. The handlers only raise a flag and, when it
// was down, write one byte to the pipe: however many signals come, and
// however long nobody reads the pipe, none is lost; many of one kind count
// as one.
namespace signals {

// Makes the pipe that wakes the wait. False (errno set) when the system
// refuses it: the program cannot then run safely.
bool setUp();
// Installs the handlers: every signal whose default action ends a process
// without a crash (INT, TERM, HUP, QUIT, USR1, ALRM, the real-time signals
// and the others) ends the program as a termination; job control (TSTP,
// CONT), WINCH and CHLD are passed on; PIPE is ignored; a crash (SEGV, BUS,
// FPE, ILL, ABRT) restores the terminal, on a stack of its own (the crash may
// be a stack overflow), and dies as it would.
void install();
// Whether the signal asks the program to end: Ctrl-C, Ctrl-\, TERM, HUP and
// every other whose default action ends a process, crashes aside.
bool isTermination(int s);
// The pipe's read end, for poll(): readable once a signal has arrived.
int wakeFd();
// Empties the pipe; the signals that came stay pending until taken.
void drainWakeUps();
// Whether a signal has arrived and not been taken yet.
bool anyPending();
// Takes one signal that has arrived: terminations first, then TSTP, CONT,
// WINCH and CHLD; 0 when none is pending.
int take();
// Forgets a signal of that kind that has arrived and not been taken.
void forget(int s);
// The termination signal that has arrived and not been taken yet, or 0; lets
// a blocked write give up, ending the program by that signal.
int pendingTermination();
// While a child program runs, Ctrl-C and Ctrl-\ are the child's alone.
void ignoreInterrupts(bool ignore);
// Stops the program as Ctrl-Z stops any other (a child program stops with
// it: it got the same Ctrl-Z). Returns once the program is continued, or at
// once when the system refuses the stop, as it does to a process group with
// no job-control shell to continue it (an orphaned group).
void stopProgram();
// Bytes to write to fd and terminal settings to restore if the program
// crashes. Both are copied; the pointer is to a struct termios.
void setCrashRestore(int fd, const char* bytes, unsigned length, const void* terminalSettings);
// Dies by the signal with its default action, as if never handled.
[[noreturn]] void dieBy(int signal);

}  // namespace signals

}  // namespace tolvari::host
