#include "host/terminal_session.h"

#include <unistd.h>

#include "codec/control_sequences.h"
#include "host/signals.h"
#include "host/terminal_output.h"

namespace tolvari::host {

TerminalSession::TerminalSession(ScreenRole role, const codec::TerminalTraits& traits)
    : role_(role),
      ownerLeaves_(codec::control::ownerLeaves(traits)),
      ownerLeavesCleared_(codec::control::ownerLeavesCleared(traits)),
      guestLeaves_(codec::control::guestLeaves(traits)) {
  signals::install();
  if (tcgetattr(STDIN_FILENO, &saved_) == 0) {
    haveSettings_ = true;
    raw_ = saved_;
    // Keys arrive one by one and unchanged: no line editing, no echo, no
    // CR-to-LF translation, no flow control (Ctrl-S and Ctrl-Q are keys),
    // no Ctrl-V quoting. ISIG stays on: Ctrl-C, Ctrl-Z and Ctrl-\ are signals.
    raw_.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | IXOFF | ISTRIP | INPCK | BRKINT);
    raw_.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | IEXTEN);
    raw_.c_lflag |= ISIG;
    // Output is sent as it is: a line feed moves down and nothing else.
    raw_.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw_.c_cflag |= CS8;
    raw_.c_cc[VMIN] = 1;
    raw_.c_cc[VTIME] = 0;
  }
  const std::string& leave = role_ == ScreenRole::kOwner ? ownerLeaves_ : guestLeaves_;
  signals::setCrashRestore(terminal_output::descriptor(), leave.data(), static_cast<unsigned>(leave.size()),
                           haveSettings_ ? &saved_ : nullptr);
  try {
    resume();
  } catch (...) {
    // A termination signal while the terminal took no output: the
    // destructor does not run for a constructor that throws.
    restore();
    throw;
  }
}

TerminalSession::~TerminalSession() { restore(); }

void TerminalSession::applyRawMode() {
  if (haveSettings_) tcsetattr(STDIN_FILENO, TCSANOW, &raw_);
}

void TerminalSession::resume() {
  handedBack_ = false;
  applyRawMode();
  if (role_ == ScreenRole::kOwner) terminal_output::writeAll(codec::control::kOwnerEnters);
}

void TerminalSession::restore() {
  if (!handedBack_) {
    terminal_output::writeQuietly(role_ == ScreenRole::kGuest ? guestLeaves_
                                  : cursorInPlace_            ? ownerLeavesCleared_
                                                              : ownerLeaves_);
  }
  handedBack_ = true;
  if (!haveSettings_) return;
  // Keys typed for this program do not spill into the shell. The settings
  // change at once: waiting for the output to drain would wait for ever on
  // a terminal that takes none, or on a child program blocked writing to it.
  if (role_ == ScreenRole::kOwner) tcflush(STDIN_FILENO, TCIFLUSH);
  tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
}

void TerminalSession::handBack() {
  if (role_ == ScreenRole::kOwner) restore();
}

}  // namespace tolvari::host
