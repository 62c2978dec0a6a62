#include "terminal/presenter.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>

#include "terminal/interruption.h"
#include "terminal/signals.h"

namespace tolvari::terminal {

namespace {

// Writes all of bytes to the terminal, waiting as long as the terminal
// needs; throws as present() does.
void writeToTerminal(std::string_view bytes) {
  while (!bytes.empty()) {
    // A termination signal ends the drawing, whether the write it cut short
    // got part of the bytes out or none. Other signals may be queued before
    // it: the termination decides how the program ends.
    if (const int s = signals::pendingTermination()) throw ProgramInterrupted{s};
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EAGAIN) {
      pollfd out{STDOUT_FILENO, POLLOUT, 0};
      poll(&out, 1, -1);
    } else if (n == 0 || errno != EINTR) {
      throw ProgramInterrupted{SIGHUP};  // the terminal is gone
    }
  }
}

}  // namespace

Presenter::Presenter(const TextScreen& screen, const TerminalTraits& traits, const char* programName,
                     ScreenRole role)
    : screen_(screen), traits_(traits), renderer_(traits), programName_(programName), role_(role) {
  checkSize();
  if (role_ == ScreenRole::kGuest && !tooSmall_) renderer_.assumeShown(screen_.contents());
}

void Presenter::present() {
  if (tooSmall_) return;
  output_.clear();
  renderer_.render(screen_.contents(), output_);
  if (bellPending_) output_ += '\a';
  bellPending_ = false;
  writeToTerminal(output_);
}

void Presenter::checkSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    size.ws_col = kScreenColumns;
    size.ws_row = kScreenRows;
  }
  traits_.columns = size.ws_col;
  traits_.rows = size.ws_row;
  renderer_.setTraits(traits_);  // a new size repaints everything
  tooSmall_ = size.ws_col < kScreenColumns || size.ws_row < kScreenRows;
  if (tooSmall_) {
    char notice[160];
    std::snprintf(notice, sizeof notice,
                  "\x1b[0m\x1b(B\x1b[H\x1b[2J%s needs a terminal of at least %d x %d; this one is %d x %d.",
                  programName_, kScreenColumns, kScreenRows, size.ws_col, size.ws_row);
    writeToTerminal(notice);
  }
}

void Presenter::afterStop() {
  if (role_ == ScreenRole::kGuest) {
    assumeShown();
  } else {
    checkSize();
  }
}

void Presenter::assumeShown() { renderer_.assumeShown(screen_.contents()); }

void Presenter::cancelForeignSequence() { writeToTerminal("\x18"); }

}  // namespace tolvari::terminal
