#include "terminal/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string_view>
#include <vector>

#include "terminal/interruption.h"
#include "terminal/signals.h"

extern char** environ;

namespace tolvari::terminal {

namespace {

// How long a lone Escape waits for the rest of a possible key sequence.
constexpr int kEscapeWaitMilliseconds = 50;

bool isTermination(int s) { return s == SIGINT || s == SIGTERM || s == SIGHUP || s == SIGQUIT; }

// This program's environment with setting ("NAME=value") in place of the
// variable's own entry, or added; ends with a null pointer.
std::vector<char*> childEnvironment(const std::string& setting) {
  const std::string_view name = std::string_view(setting).substr(0, setting.find('=') + 1);
  std::vector<char*> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (name.empty() || std::string_view(*entry).substr(0, name.size()) != name) entries.push_back(*entry);
  }
  if (!name.empty()) entries.push_back(const_cast<char*>(setting.c_str()));
  entries.push_back(nullptr);
  return entries;
}

// Starts the program file as a child with every signal as a new program has
// it (default actions, none blocked). Returns its process id, or -1 when it
// could not be started: the child reports a failed exec through a pipe that
// a successful exec closes.
pid_t startProgram(const char* path, char* const* arguments, char* const* environment) {
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return -1;
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  // No handler of ours may run in the child before the exec.
  sigprocmask(SIG_SETMASK, &all, &before);
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    for (int s = 1; s < NSIG; ++s) signal(s, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(path, arguments, environment);
    const int error = errno;
    [[maybe_unused]] const ssize_t n = write(report[1], &error, sizeof error);
    _exit(127);
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  close(report[1]);
  if (child < 0) {
    close(report[0]);
    return -1;
  }
  int error = 0;
  ssize_t n = 0;
  while ((n = read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  if (n > 0) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return -1;
  }
  return child;
}

// A child program never outlives its parent: it ends by the signal that ends
// the parent (continued first, should it be stopped) and is waited for.
void endChild(pid_t child, int signal) {
  kill(child, signal);
  kill(child, SIGCONT);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

Terminal::Terminal(TextScreen& screen, TerminalSession& session, const TerminalTraits& traits,
                   const char* programName, bool shared)
    : screen_(screen),
      session_(session),
      traits_(traits),
      renderer_(traits),
      programName_(programName),
      shared_(shared) {
  checkSize();
  // A shared screen already shows what the model holds: the parent drew it.
  if (shared_ && !tooSmall_) renderer_.assumeShown(screen_.contents());
}

void Terminal::checkSize() {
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

void Terminal::present() {
  if (tooSmall_) return;
  output_.clear();
  renderer_.render(screen_.contents(), output_);
  if (bellPending_) output_ += '\a';
  bellPending_ = false;
  writeToTerminal(output_);
}

void Terminal::handleSignal(int s) {
  if (isTermination(s)) throw ProgramInterrupted{s};
  if (s == SIGWINCH) {
    checkSize();
  } else if (s == SIGTSTP) {
    session_.suspend();
  } else if (s == SIGCONT) {
    session_.resume();
    if (shared_) {
      // The parent repaints the shared screen; only our idea of the
      // terminal's colours and cursor is out of date.
      renderer_.assumeShown(screen_.contents());
    } else {
      checkSize();
    }
  }
}

void Terminal::readInput(bool wait, int timeout) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {signals::pipeFd(), POLLIN, 0}};
  const int ready = poll(fds, 2, wait ? timeout : 0);
  if (ready < 0) {
    if (errno == EINTR) return;
    throw ProgramInterrupted{SIGHUP};
  }
  if (ready == 0) {
    if (wait) decoder_.timeOut();
    return;
  }
  if (fds[1].revents & POLLIN) {
    while (const int s = signals::take()) handleSignal(s);
  }
  if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
    char bytes[4096];
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) throw ProgramInterrupted{SIGHUP};
    if (n > 0) {
      decoder_.feed({bytes, static_cast<std::size_t>(n)});
      // Keys typed while the terminal is too small are ignored.
      if (tooSmall_) decoder_.dropDecodedKeys();
    }
  }
}

std::optional<Key> Terminal::pollKey() {
  present();
  readInput(false, 0);
  return decoder_.next();
}

Key Terminal::waitKey() {
  for (;;) {
    if (const auto key = decoder_.next()) return *key;
    present();
    readInput(true, decoder_.waitingForMore() ? kEscapeWaitMilliseconds : -1);
  }
}

void Terminal::discardTypeAhead() {
  // Read everything that has arrived, so a sequence cut in two by the
  // discard still decodes as one key later, then forget the keys.
  for (;;) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (poll(&in, 1, 0) <= 0 || !(in.revents & POLLIN)) break;
    readInput(false, 0);
  }
  decoder_.dropDecodedKeys();
}

std::optional<int> Terminal::runChild(const std::string& path, const char* name, const std::string& setting) {
  present();
  char* const arguments[] = {const_cast<char*>(name), nullptr};
  const std::vector<char*> environment = childEnvironment(setting);

  // Ctrl-C and Ctrl-\ end the child only, as with a shell running a command.
  signals::ignoreInterrupts(true);
  const pid_t child = startProgram(path.c_str(), arguments, environment.data());
  if (child < 0) {
    signals::ignoreInterrupts(false);
    return std::nullopt;
  }

  int status = 0;
  bool resized = false;
  bool ended = false;
  try {
    while (!ended) {
      pollfd events{signals::pipeFd(), POLLIN, 0};
      if (poll(&events, 1, -1) < 0 && errno != EINTR) break;
      while (const int s = signals::take()) {
        if (s == SIGCHLD) {
          ended = ended || waitpid(child, &status, WNOHANG) == child;
        } else if (s == SIGWINCH) {
          resized = true;
        } else if (s == SIGTSTP) {
          session_.suspend();  // the child stops with us: it got the same Ctrl-Z
        } else if (s == SIGCONT) {
          session_.resume();
          renderer_.invalidate();
          present();  // throws when the terminal is gone
          kill(child, SIGCONT);
        } else if (s == SIGTERM || s == SIGHUP) {
          throw ProgramInterrupted{s};
        }
      }
    }
  } catch (const ProgramInterrupted& interruption) {
    // However this program ends, the child ends first.
    if (!ended) endChild(child, interruption.signal);
    signals::ignoreInterrupts(false);
    throw;
  }
  signals::ignoreInterrupts(false);
  afterChild(status, resized);
  return status;
}

void Terminal::afterChild(int status, bool resized) {
  session_.applyRawMode();
  if (resized) checkSize();
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !resized) {
    // The terminal shows what the shared screen holds: the child drew it.
    renderer_.assumeShown(screen_.contents());
  } else {
    // A child that ended abnormally may have left anything, even half an
    // escape sequence (cancelled here): paint everything from the model.
    writeToTerminal("\x18");
    renderer_.invalidate();
  }
}

}  // namespace tolvari::terminal
