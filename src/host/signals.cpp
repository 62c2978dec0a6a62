#include "host/signals.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

#include "host/pipe.h"
#include "host/terminal_output.h"

namespace tolvari::host::signals {

namespace {

int pipeEnds[2] = {-1, -1};
// One flag for each signal number: arrived and not taken yet.
volatile sig_atomic_t pending[NSIG] = {};

int crashFd = STDOUT_FILENO;
char crashBytes[64];
unsigned crashLength = 0;
struct termios crashSettings;
volatile sig_atomic_t haveCrashSettings = 0;
// The crash handler's own stack: a stack overflow leaves none on the usual one.
alignas(16) char crashStack[64 * 1024];

// The signals whose default action ends a process without a crash (the
// real-time signals too, from SIGRTMIN to SIGRTMAX, where the system has
// them).
constexpr int kTerminations[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,
    SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGSYS,  SIGTRAP, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
// The others the wait is told of, in the order they are taken.
constexpr int kPassedOn[] = {SIGTSTP, SIGCONT, SIGWINCH, SIGCHLD};
constexpr int kFatal[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void onSignal(int s) {
  if (pending[s]) return;  // its byte is in the pipe, or it is being taken
  const int saved = errno;
  pending[s] = 1;
  const unsigned char byte = 0;
  [[maybe_unused]] const ssize_t n = write(pipeEnds[1], &byte, 1);
  errno = saved;
}

void onFatal(int s) {
  terminal_output::writeBriefly(crashFd, crashBytes, crashLength);
  if (haveCrashSettings) {
    tcflush(STDIN_FILENO, TCIFLUSH);
    tcsetattr(STDIN_FILENO, TCSANOW, &crashSettings);
  }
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

// Calls f with each termination signal.
template <typename F>
void forEachTermination(F f) {
  for (const int s : kTerminations) f(s);
#if defined(SIGRTMIN) && defined(SIGRTMAX)
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) f(s);
#endif
}

}  // namespace

bool setUp() { return pipeEnds[0] >= 0 || openPipe(pipeEnds, true); }

void install() {
  // No SA_RESTART: a blocked call returns, so a termination is seen at once.
  forEachTermination([](int s) { handle(s, onSignal, 0); });
  for (const int s : kPassedOn) handle(s, onSignal, 0);
  stack_t stack{};
  stack.ss_sp = crashStack;
  stack.ss_size = sizeof crashStack;
  sigaltstack(&stack, nullptr);
  for (const int s : kFatal) handle(s, onFatal, SA_RESETHAND | SA_NODEFER | SA_ONSTACK);
  handle(SIGPIPE, SIG_IGN, 0);
}

bool isTermination(int s) {
  bool found = false;
  forEachTermination([s, &found](int t) { found = found || t == s; });
  return found;
}

int wakeFd() { return pipeEnds[0]; }

void drainWakeUps() {
  unsigned char bytes[64];
  while (read(pipeEnds[0], bytes, sizeof bytes) > 0) {
  }
}

bool anyPending() {
  if (pendingTermination() != 0) return true;
  return std::any_of(std::begin(kPassedOn), std::end(kPassedOn), [](int s) { return pending[s] != 0; });
}

int take() {
  // Emptied first: a signal that comes after it writes its byte again.
  drainWakeUps();
  int taken = pendingTermination();
  for (const int s : kPassedOn) {
    if (taken == 0 && pending[s]) taken = s;
  }
  if (taken != 0) pending[taken] = 0;
  return taken;
}

void forget(int s) { pending[s] = 0; }

int pendingTermination() {
  int found = 0;
  forEachTermination([&found](int s) {
    if (found == 0 && pending[s]) found = s;
  });
  return found;
}

void ignoreInterrupts(bool ignore) {
  for (const int s : {SIGINT, SIGQUIT}) handle(s, ignore ? SIG_IGN : onSignal, 0);
}

void stopProgram() {
  handle(SIGTSTP, SIG_DFL, 0);
  raise(SIGTSTP);
  handle(SIGTSTP, onSignal, 0);
}

void setCrashRestore(int fd, const char* bytes, unsigned length, const void* terminalSettings) {
  crashFd = fd;
  crashLength = std::min<unsigned>(length, sizeof crashBytes);
  std::memcpy(crashBytes, bytes, crashLength);
  if (terminalSettings != nullptr) {
    std::memcpy(&crashSettings, terminalSettings, sizeof crashSettings);
    haveCrashSettings = 1;
  }
}

void dieBy(int s) {
  signal(s, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, s);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(s);
  _exit(128 + s);
}

}  // namespace tolvari::host::signals
