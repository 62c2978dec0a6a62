#include "host/job_control.h"

#include <poll.h>
#include <signal.h>

#include <cerrno>

#include "host/interruption.h"
#include "host/parent_link.h"
#include "host/signals.h"
#include "host/terminal_session.h"

namespace tolvari::host {

JobControl::Wake JobControl::wait(int fd, int timeout, Events& events) {
  // A negative descriptor is left out of the poll.
  pollfd fds[3] = {{fd, POLLIN, 0}, {signals::wakeFd(), POLLIN, 0}, {watchedParentFd(), POLLIN, 0}};
  // Signals already taken off the pipe (a blocked write empties it) are
  // dispatched without sleeping.
  const bool signalsWaiting = signals::anyPending();
  const int ready = signalsWaiting ? 0 : poll(fds, 3, timeout);
  if (ready < 0 && errno != EINTR) throw ProgramInterrupted{SIGHUP};
  bool signalled = signalsWaiting || ready < 0;
  while (const int s = signals::take()) {
    signalled = true;
    dispatch(s, events);
  }
  // The parent that tied this program to itself is gone: as when the
  // terminal hangs up.
  if (ready > 0 && (fds[2].revents & (POLLIN | POLLHUP | POLLERR)) && parentGone()) {
    throw ProgramInterrupted{SIGHUP};
  }
  if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) return Wake::kInput;
  return signalled || ready > 0 ? Wake::kSignal : Wake::kTimeOut;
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
      stop(events);
      break;
    case SIGCONT:
      continued(events);
      break;
    case SIGCHLD:
      events.childChanged();
      break;
    default:
      break;
  }
}

void JobControl::stop(Events& events) {
  session_.handBack();
  signals::stopProgram();
  // Continued, or never stopped: either way the program takes the terminal
  // back now, and the continue needs no second repaint.
  signals::forget(SIGCONT);
  continued(events);
}

void JobControl::continued(Events& events) {
  session_.resume();
  events.continued();
}

}  // namespace tolvari::host
