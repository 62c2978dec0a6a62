/*
 * Turns signals into bytes on a pipe that ordinary code reads with take, outside any handler. A
 * termination signal is also kept in a flag, so code that isn't reading the pipe can notice it.
 * Crash signals bypass the pipe: their handler restores the terminal from data stored beforehand
 * by setCrashRestore, then lets the signal kill the program.
 */
#include "terminal/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tolvari::terminal::signals {

namespace {

int pipeEnds[2] = {-1, -1};
volatile sig_atomic_t terminationSignal = 0;  // arrived and not taken yet

char crashBytes[64];
unsigned crashLength = 0;
struct termios crashSettings;
volatile sig_atomic_t haveCrashSettings = 0;

constexpr int kQueued[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH, SIGCHLD};
constexpr int kFatal[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void onQueued(int s) {
  // The interrupted code may be about to read errno, which write can change.
  const int saved = errno;
  if (isTermination(s)) terminationSignal = s;
  const auto byte = static_cast<unsigned char>(s);
  // The pipe doesn't block, so a full one loses the byte rather than hanging the handler.
  [[maybe_unused]] const ssize_t n = write(pipeEnds[1], &byte, 1);
  errno = saved;
}

void onFatal(int s) {
  if (crashLength > 0) {
    [[maybe_unused]] const ssize_t n = write(STDOUT_FILENO, crashBytes, crashLength);
  }
  if (haveCrashSettings) tcsetattr(STDIN_FILENO, TCSAFLUSH, &crashSettings);
  // With the default action back and SA_NODEFER leaving the signal unblocked, raise ends the
  // program at once.
  signal(s, SIG_DFL);
  raise(s);
}

void handle(int s, void (*handler)(int), int flags) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(s, &action, nullptr);
}

}  // namespace

void install() {
  // The pipe is made only once, so calling install again, as after a stop, keeps its descriptors
  // and any waiting bytes.
  if (pipeEnds[0] < 0 && pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) pipeEnds[0] = pipeEnds[1] = -1;
  // No SA_RESTART: a blocked call returns, so a termination is seen at once.
  for (const int s : kQueued) handle(s, onQueued, 0);
  for (const int s : kFatal) handle(s, onFatal, SA_RESETHAND | SA_NODEFER);
  handle(SIGPIPE, SIG_IGN, 0);
}

int pipeFd() { return pipeEnds[0]; }

int take() {
  unsigned char byte = 0;
  // An empty pipe fails the read at once, which gives 0; no signal has that number.
  if (read(pipeEnds[0], &byte, 1) != 1) return 0;
  if (isTermination(byte)) terminationSignal = 0;
  return byte;
}

int pendingTermination() { return terminationSignal; }

void ignoreInterrupts(bool ignore) {
  for (const int s : {SIGINT, SIGQUIT}) handle(s, ignore ? SIG_IGN : onQueued, 0);
}

void setCrashRestore(const char* bytes, unsigned length, const void* terminalSettings) {
  crashLength = std::min<unsigned>(length, sizeof crashBytes);
  std::memcpy(crashBytes, bytes, crashLength);
  if (terminalSettings != nullptr) {
    std::memcpy(&crashSettings, terminalSettings, sizeof crashSettings);
    // Set after the copy, so a crash in between doesn't apply half-written settings.
    haveCrashSettings = 1;
  }
}

void dieBy(int s) {
  signal(s, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, s);
  // A blocked signal would only stay pending after raise.
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(s);
  // Reached only if the signal's default action doesn't end the process.
  _exit(128 + s);
}

}  // namespace tolvari::terminal::signals
