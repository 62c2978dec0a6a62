#pragma once

#include <signal.h>

namespace tolvari::terminal {

// Signals reach the program as bytes on a pipe, so the one place that waits
// (for a key, or for a child program) sees them alongside its input and the
// handlers themselves do nothing but write one byte.
namespace signals {

// Installs the handlers: termination (INT, TERM, HUP, QUIT), job control
// (TSTP, CONT), WINCH and CHLD go to the pipe; PIPE is ignored; a crash
// (SEGV, BUS, FPE, ILL, ABRT) restores the terminal and dies as it would.
void install();
// Whether the signal asks the program to end: Ctrl-C, Ctrl-\, TERM, HUP.
constexpr bool isTermination(int s) { return s == SIGINT || s == SIGQUIT || s == SIGTERM || s == SIGHUP; }
// The pipe's read end, for poll().
int pipeFd();
// The next signal that arrived, or 0 when none is waiting.
int take();
// The termination signal that has arrived and not been taken yet, or 0; lets
// a blocked write give up, ending the program by that signal.
int pendingTermination();
// While a child program runs, Ctrl-C and Ctrl-\ are the child's alone.
void ignoreInterrupts(bool ignore);
// Bytes to write and terminal settings to restore if the program crashes.
// Both are copied; the pointer is to a struct termios.
void setCrashRestore(const char* bytes, unsigned length, const void* terminalSettings);
// Dies by the signal with its default action, as if never handled.
[[noreturn]] void dieBy(int signal);

}  // namespace signals

}  // namespace tolvari::terminal
