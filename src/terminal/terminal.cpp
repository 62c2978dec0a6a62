#include "terminal/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

#include "terminal/interruption.h"
#include "terminal/signals.h"

extern char** environ;

namespace tolvari::terminal {

namespace {

// How long a lone Escape waits for the rest of a possible key sequence.
constexpr int kEscapeWaitMilliseconds = 50;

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

// What the wait for a child program does with the signals it is told of.
class ChildWait final : public JobControl::Events {
 public:
  ChildWait(pid_t child, Presenter& presenter) : child_(child), presenter_(presenter) {}

  bool ended() const { return ended_; }
  int status() const { return status_; }
  bool sawResize() const { return resized_; }

 private:
  // The size is read once the child has ended.
  void resized() override { resized_ = true; }
  void continued() override {
    presenter_.repaintAll();
    presenter_.present();  // throws when the terminal is gone
    kill(child_, SIGCONT);
  }
  void childChanged() override { ended_ = ended_ || waitpid(child_, &status_, WNOHANG) == child_; }

  pid_t child_;
  Presenter& presenter_;
  int status_ = 0;
  bool ended_ = false;
  bool resized_ = false;
};

}  // namespace

Terminal::Terminal(Presenter& presenter, TerminalSession& session, JobControl& jobs)
    : presenter_(presenter), session_(session), jobs_(jobs) {}

void Terminal::readInput(int timeout) {
  switch (jobs_.wait(STDIN_FILENO, timeout, *this)) {
    case JobControl::Wake::kFailure:
      throw ProgramInterrupted{SIGHUP};
    case JobControl::Wake::kTimeOut:
      if (timeout != 0) decoder_.timeOut();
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
    decoder_.feed({bytes, static_cast<std::size_t>(n)});
    // Keys typed while the terminal is too small are ignored.
    if (presenter_.tooSmall()) decoder_.dropDecodedKeys();
  }
}

Key Terminal::waitKey() {
  for (;;) {
    if (const auto key = decoder_.next()) return *key;
    presenter_.present();
    readInput(decoder_.waitingForMore() ? kEscapeWaitMilliseconds : -1);
  }
}

void Terminal::discardTypeAhead() {
  // Read everything that has arrived, so a sequence cut in two by the
  // discard still decodes as one key later, then forget the keys.
  for (;;) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (poll(&in, 1, 0) <= 0 || !(in.revents & POLLIN)) break;
    readInput(0);
  }
  decoder_.dropDecodedKeys();
}

std::optional<int> Terminal::runChild(const std::string& path, const char* name, const std::string& setting) {
  presenter_.present();
  char* const arguments[] = {const_cast<char*>(name), nullptr};
  const std::vector<char*> environment = childEnvironment(setting);

  jobs_.giveInterruptsToChild(true);
  const pid_t child = startProgram(path.c_str(), arguments, environment.data());
  if (child < 0) {
    jobs_.giveInterruptsToChild(false);
    return std::nullopt;
  }

  ChildWait wait(child, presenter_);
  try {
    while (!wait.ended()) {
      if (jobs_.wait(-1, -1, wait) == JobControl::Wake::kFailure) break;
    }
  } catch (const ProgramInterrupted& interruption) {
    // However this program ends, the child ends first.
    if (!wait.ended()) endChild(child, interruption.signal);
    jobs_.giveInterruptsToChild(false);
    throw;
  }
  jobs_.giveInterruptsToChild(false);
  afterChild(wait.status(), wait.sawResize());
  return wait.status();
}

void Terminal::afterChild(int status, bool resized) {
  session_.applyRawMode();
  if (resized) presenter_.checkSize();
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && !resized) {
    // The terminal shows what the shared screen holds: the child drew it.
    presenter_.assumeShown();
  } else {
    // A child that ended abnormally may have left anything, even half an
    // escape sequence: paint everything from the model.
    presenter_.cancelForeignSequence();
    presenter_.repaintAll();
  }
}

}  // namespace tolvari::terminal
