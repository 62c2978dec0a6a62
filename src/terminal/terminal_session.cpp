#include "terminal/terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "terminal/signals.h"

namespace tolvari::terminal {

namespace {

constexpr std::string_view kOwnerEnters = "\x1b[?1049h\x1b[?25h";
// The cursor to the last row (a row past the bottom stops there), colours
// and character set reset, the cursor shown, the normal screen.
constexpr std::string_view kOwnerLeaves = "\x1b[999H\x1b[0m\x1b(B\x1b[?25h\x1b[?1049l";
// The same from a cleared screen, whose cursor stays at the top left.
constexpr std::string_view kOwnerLeavesCleared = "\x1b[0m\x1b(B\x1b[?25h\x1b[?1049l";
constexpr std::string_view kGuestLeaves = "\x1b(B\x1b[?25h";

// How long the way out waits for a terminal that has stopped taking output.
constexpr int kPatienceMilliseconds = 500;

// Best effort, on the way in: a terminal that is gone is noticed at the
// first drawing.
void writeSimply(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Best effort, for the way out: the terminal may already be gone, or may no
// longer take output; then this gives up after a moment instead of waiting
// for ever. It writes through a non-blocking opening of its own, so the
// terminal's shared one (the shell's too) keeps its flags.
void writeQuietly(std::string_view bytes) {
  const int own = open("/proc/self/fd/1", O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  const int fd = own >= 0 ? own : STDOUT_FILENO;
  timespec start{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) break;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long waited = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
    if (waited >= kPatienceMilliseconds) break;
    pollfd out{fd, POLLOUT, 0};
    poll(&out, 1, static_cast<int>(kPatienceMilliseconds - waited));
  }
  if (own >= 0) close(own);
}

}  // namespace

TerminalSession::TerminalSession(ScreenRole role) : role_(role) {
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
  const std::string_view leave = role_ == ScreenRole::kOwner ? kOwnerLeaves : kGuestLeaves;
  signals::setCrashRestore(leave.data(), static_cast<unsigned>(leave.size()),
                           haveSettings_ ? &saved_ : nullptr);
  resume();
}

TerminalSession::~TerminalSession() { restore(); }

void TerminalSession::applyRawMode() {
  if (haveSettings_) tcsetattr(STDIN_FILENO, TCSANOW, &raw_);
}

void TerminalSession::resume() {
  applyRawMode();
  if (role_ == ScreenRole::kOwner) writeSimply(kOwnerEnters);
}

void TerminalSession::restore() {
  writeQuietly(role_ == ScreenRole::kGuest ? kGuestLeaves
               : cursorInPlace_            ? kOwnerLeavesCleared
                                           : kOwnerLeaves);
  // Keys typed for this program do not spill into the shell.
  if (haveSettings_) tcsetattr(STDIN_FILENO, role_ == ScreenRole::kOwner ? TCSAFLUSH : TCSADRAIN, &saved_);
}

void TerminalSession::handBack() {
  if (role_ == ScreenRole::kOwner) restore();
}

}  // namespace tolvari::terminal
