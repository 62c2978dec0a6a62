/*
 * Writes either the screen model or a too-small notice to the terminal, as the last size check
 * decided. The notice goes out at once from checkSize, the picture only from present, which writes
 * nothing while tooSmall_ is set.
 */
#include "host/presenter.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include "codec/control_sequences.h"
#include "codec/too_small_notice.h"
#include "host/terminal_output.h"

namespace tolvari::host {

Presenter::Presenter(const TextScreen& screen, const codec::TerminalTraits& traits, const char* programName,
                     ScreenRole role)
    : screen_(screen), traits_(traits), renderer_(traits), programName_(programName), role_(role) {
  checkSize();
  // Must follow checkSize, whose resize asks for a full repaint and would undo this.
  if (role_ == ScreenRole::kGuest && !tooSmall_) renderer_.assumeShown(screen_.contents());
}

void Presenter::present() {
  // Leaves bellPending_ set, so a bell rung meanwhile sounds with the first picture shown again.
  if (tooSmall_) return;
  output_.clear();
  renderer_.render(screen_.contents(), output_);
  if (bellPending_) output_ += codec::control::kBell;
  bellPending_ = false;
  terminal_output::writeAll(output_);
}

void Presenter::checkSize() {
  winsize size{};
  // An unknown or zero size counts as exactly large enough, so no notice appears.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    size.ws_col = kScreenColumns;
    size.ws_row = kScreenRows;
  }
  renderer_.resize({size.ws_row, size.ws_col});  // a new size repaints everything
  tooSmall_ = size.ws_col < kScreenColumns || size.ws_row < kScreenRows;
  if (tooSmall_) {
    terminal_output::writeAll(
        codec::tooSmallNotice(programName_, kScreenColumns, kScreenRows, size.ws_col, size.ws_row, traits_));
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

void Presenter::cancelForeignSequence() { terminal_output::writeAll(codec::control::kCancelSequence); }

}  // namespace tolvari::host
