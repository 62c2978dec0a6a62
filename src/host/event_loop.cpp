#include "host/event_loop.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "host/interruption.h"
#include "host/monotonic_clock.h"

namespace tolvari::host {

Key EventLoop::waitKey() {
  for (;;) {
    if (const auto key = decoder_.next()) return *key;
    presenter_.present();
    // A lone Escape, or a sequence or string cut off, is waited for only so
    // long from its start.
    const int wait = decoder_.waitingForMore() ? decoder_.millisecondsToWait(monotonicMilliseconds()) : -1;
    if (wait == 0) {
      decoder_.timeOut();
    } else {
      readInput(wait);
    }
  }
}

void EventLoop::discardTypeAhead() {
  // Read everything that has arrived, so a sequence cut in two by the
  // discard still decodes as one key later, then forget the keys.
  for (;;) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (poll(&in, 1, 0) <= 0 || !(in.revents & POLLIN)) break;
    readInput(0);
  }
  decoder_.dropDecodedKeys();
}

void EventLoop::readInput(int timeout) {
  switch (jobs_.wait(STDIN_FILENO, timeout, *this)) {
    case JobControl::Wake::kTimeOut:
      if (timeout > 0) decoder_.timeOut();
      return;
    case JobControl::Wake::kSignal:
      return;
    case JobControl::Wake::kInput:
      break;
  }
  char bytes[4096];
  const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
  if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) throw ProgramInterrupted{SIGHUP};
  if (n > 0) {
    decoder_.feed({bytes, static_cast<std::size_t>(n)}, monotonicMilliseconds());
    // Keys typed while the terminal is too small are ignored.
    if (presenter_.tooSmall()) decoder_.dropDecodedKeys();
  }
}

}  // namespace tolvari::host
