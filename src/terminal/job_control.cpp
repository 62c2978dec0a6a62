#include "terminal/job_control.h"

#include <poll.h>
#include <signal.h>

#include <cerrno>

#include "terminal/interruption.h"
#include "terminal/signals.h"
#include "terminal/terminal_session.h"

namespace tolvari::terminal {

JobControl::Wake JobControl::wait(int fd, int timeout, Events& events) {
  // A negative descriptor is left out of the poll.
  pollfd fds[2] = {{fd, POLLIN, 0}, {signals::pipeFd(), POLLIN, 0}};
  const int ready = poll(fds, 2, timeout);
  if (ready < 0) return errno == EINTR ? Wake::kSignal : Wake::kFailure;
  if (ready == 0) return Wake::kTimeOut;
  if (fds[1].revents & POLLIN) {
    while (const int s = signals::take()) dispatch(s, events);
  }
  return fds[0].revents & (POLLIN | POLLHUP | POLLERR) ? Wake::kInput : Wake::kSignal;
}

void JobControl::giveInterruptsToChild(bool toChild) {
  signals::ignoreInterrupts(toChild);
  childHasInterrupts_ = toChild;
}

void JobControl::dispatch(int s, Events& events) {
  if (signals::isTermination(s)) {
    // Ctrl-C or Ctrl-\ that came just before the child took them over goes
    // with them.
    if (childHasInterrupts_ && (s == SIGINT || s == SIGQUIT)) return;
    throw ProgramInterrupted{s};
  }
  switch (s) {
    case SIGWINCH:
      events.resized();
      break;
    case SIGTSTP:
      stop();
      break;
    case SIGCONT:
      session_.resume();
      events.continued();
      break;
    case SIGCHLD:
      events.childChanged();
      break;
    default:
      break;
  }
}

void JobControl::stop() {
  session_.handBack();
  // Stop as Ctrl-Z would have stopped us (a child program stops with us: it
  // got the same Ctrl-Z); the handler is back on continue.
  signal(SIGTSTP, SIG_DFL);
  raise(SIGTSTP);
  signals::install();
}

}  // namespace tolvari::terminal
