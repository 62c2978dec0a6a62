#include "host/terminal_output.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "host/interruption.h"
#include "host/monotonic_clock.h"
#include "host/parent_link.h"
#include "host/signals.h"

namespace tolvari::host::terminal_output {

namespace {

// How long the way out waits for a terminal that has stopped taking output.
constexpr int kPatienceMilliseconds = 500;

int own = -1;  // the terminal opened again, non-blocking; -1 when refused

// While a brief write has made a shared opening non-blocking: the opening,
// and the status flags it had, to put back (a crash during the write puts
// them back too).
volatile sig_atomic_t changedFd = -1;
volatile sig_atomic_t flagsFound = 0;

constexpr int kOwnFlags = O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;

#ifndef TOLVARI_PORTABLE
// Linux: standard output's file opened again, as a file of its own (its
// status flags are its own, not standard output's); -1 when refused.
int openAgain() { return open("/proc/self/fd/1", kOwnFlags); }
#else
// Portable: the terminal opened again by its name; -1 when refused.
int openAgain() {
  const char* name = ttyname(STDOUT_FILENO);
  return name != nullptr ? open(name, kOwnFlags) : -1;
}
#endif

// Makes fd non-blocking for the brief write, noting the flags to put back;
// again should another process sharing the opening have put them back.
void keepNonBlocking(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || (flags & O_NONBLOCK)) return;
  if (changedFd < 0) {
    flagsFound = flags;
    changedFd = fd;
  }
  fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

}  // namespace

void setUp() {
  if (own < 0) own = openAgain();
}

int descriptor() { return own >= 0 ? own : STDOUT_FILENO; }

void writeAll(std::string_view bytes) {
  const int fd = descriptor();
  while (!bytes.empty()) {
    // A termination signal ends the writing, whether the write it cut short
    // got part of the bytes out or none. Other signals may be pending before
    // it: the termination decides how the program ends.
    if (const int s = signals::pendingTermination()) throw ProgramInterrupted{s};
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EAGAIN) {
      // Until the terminal takes output again, or a signal comes, or the
      // parent that tied this program to itself is gone (as when the
      // terminal hangs up).
      pollfd fds[3] = {{fd, POLLOUT, 0}, {signals::wakeFd(), POLLIN, 0}, {watchedParentFd(), POLLIN, 0}};
      if (poll(fds, 3, -1) > 0) {
        if (fds[1].revents & POLLIN) signals::drainWakeUps();
        if ((fds[2].revents & (POLLIN | POLLHUP | POLLERR)) && parentGone()) throw ProgramInterrupted{SIGHUP};
      }
    } else if (n == 0 || errno != EINTR) {
      throw ProgramInterrupted{SIGHUP};  // the terminal is gone
    }
  }
}

void writeQuietly(std::string_view bytes) {
  // Where the terminal could not be opened again at the start, perhaps it
  // can now; else standard output, made non-blocking meanwhile.
  const int late = own < 0 ? openAgain() : -1;
  writeBriefly(late >= 0 ? late : descriptor(), bytes.data(), bytes.size());
  if (late >= 0) close(late);
}

void writeBriefly(int fd, const char* bytes, std::size_t length) {
  const std::int64_t start = monotonicMilliseconds();
  while (length > 0) {
    const std::int64_t waited = monotonicMilliseconds() - start;
    if (waited >= kPatienceMilliseconds) break;
    keepNonBlocking(fd);
    const ssize_t n = write(fd, bytes, length);
    if (n > 0) {
      bytes += n;
      length -= static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EAGAIN) {
      pollfd out{fd, POLLOUT, 0};
      poll(&out, 1, static_cast<int>(kPatienceMilliseconds - waited));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  if (changedFd >= 0) {
    fcntl(changedFd, F_SETFL, flagsFound);
    changedFd = -1;
  }
}

}  // namespace tolvari::host::terminal_output
