/*
 * Brings the terminal up to date with the screen model. checkSize decides whether the model fits;
 * while it doesn't, a notice stands in its place and present writes nothing. The renderer keeps
 * its own idea of what the terminal shows, which assumeShown sets to the model without any output.
 */
#include "terminal/presenter.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>

#include "terminal/terminal_output.h"

namespace tolvari::terminal {

Presenter::Presenter(const TextScreen& screen, const TerminalTraits& traits, const char* programName,
                     ScreenRole role)
    : screen_(screen), traits_(traits), renderer_(traits), programName_(programName), role_(role) {
  checkSize();
  // Comes after checkSize, whose setTraits call would otherwise make the renderer repaint a
  // picture that is already there.
  if (role_ == ScreenRole::kGuest && !tooSmall_) renderer_.assumeShown(screen_.contents());
}

void Presenter::present() {
  // A pending bell stays pending until the screen fits again.
  if (tooSmall_) return;
  output_.clear();
  renderer_.render(screen_.contents(), output_);
  if (bellPending_) output_ += '\a';
  bellPending_ = false;
  terminal_output::writeAll(output_);
}

void Presenter::checkSize() {
  winsize size{};
  // An unknown size, failed or zero, counts as exactly large enough.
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
    terminal_output::writeAll(notice);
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

// Byte 0x18 (CAN) makes a terminal drop an escape sequence it has received only in part.
void Presenter::cancelForeignSequence() { terminal_output::writeAll("\x18"); }

}  // namespace tolvari::terminal
