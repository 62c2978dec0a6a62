#include "host/child_program.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <vector>

#include "console/text_screen.h"
#include "host/child_program_path.h"
#include "host/interruption.h"
#include "host/job_control.h"
#include "host/monotonic_clock.h"
#include "host/parent_link.h"
#include "host/pipe.h"
#include "host/presenter.h"
#include "host/shared_screen.h"
#include "host/signals.h"
#include "host/terminal_session.h"

extern char** environ;

namespace tolvari::host {

namespace {

// This program's environment without the variables that hand a child its
// page and its tie to this program (the user's shell may have left either:
// the child gets only those this program sets), with the settings
// ("NAME=value") of those added; an empty setting adds nothing. Ends with a
// null pointer; points into settings, which must outlive it.
std::vector<char*> childEnvironment(const std::vector<std::string>& settings) {
  const std::string page = std::string(SharedScreen::kVariable) + "=";
  const std::string tie = std::string(ParentLink::kVariable) + "=";
  std::vector<char*> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view inherited(*entry);
    if (!inherited.starts_with(page) && !inherited.starts_with(tie)) entries.push_back(*entry);
  }
  for (const std::string& setting : settings) {
    if (!setting.empty()) entries.push_back(const_cast<char*>(setting.c_str()));
  }
  entries.push_back(nullptr);
  return entries;
}

// How long a child program asked to end may take before it is killed.
constexpr int kGraceMilliseconds = 1000;

// Starts the program file as a child with every signal as a new program has
// it (default actions, none blocked). Returns its process id, or -1 when it
// could not be started (no descriptors left for the report, no process):
// the child reports a failed exec through a pipe that a successful exec
// closes. The child is tied to this program by link: it ends when this
// program dies, by anything.
pid_t startProgram(const char* path, char* const* arguments, char* const* environment, ParentLink& link) {
  int report[2];
  if (!openPipe(report, false)) return -1;
  const pid_t parent = getpid();
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  // No handler of ours may run in the child before the exec.
  sigprocmask(SIG_SETMASK, &all, &before);
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    if (!link.tieChild(parent)) _exit(127);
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
  link.childStarted();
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

// Whether the child ended (and was waited for) within the time given; sleeps
// until a signal comes or the time is up.
bool endsWithin(pid_t child, int milliseconds) {
  const std::int64_t start = monotonicMilliseconds();
  for (;;) {
    // Forgotten first: the child's end then wakes the poll below.
    signals::forget(SIGCHLD);
    const pid_t waited = waitpid(child, nullptr, WNOHANG);
    if (waited == child || (waited < 0 && errno != EINTR)) return true;
    const std::int64_t left = milliseconds - (monotonicMilliseconds() - start);
    if (left <= 0) return false;
    pollfd wake{signals::wakeFd(), POLLIN, 0};
    poll(&wake, 1, static_cast<int>(left));
    signals::drainWakeUps();
  }
}

// A child program never outlives its parent: it ends by the signal that ends
// the parent (continued first, should it be stopped) and is waited for; one
// that has not ended after a moment's grace (it ignores the signal) is
// killed.
void endChild(pid_t child, int signal) {
  kill(child, signal);
  kill(child, SIGCONT);
  if (endsWithin(child, kGraceMilliseconds)) return;
  kill(child, SIGKILL);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

// The exit status of an ended child from its wait status: 0-255, or 128 +
// the signal that ended it; nothing when it did neither.
std::optional<int> exitStatus(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return (128 + WTERMSIG(waitStatus)) & 0xFF;
  return std::nullopt;
}

// What the wait for a child does with the signals it is told of.
class ChildWait final : public JobControl::Events {
 public:
  ChildWait(pid_t child, SharedScreen* shared, Presenter& presenter)
      : child_(child), shared_(shared), presenter_(presenter) {}

  bool ended() const { return ended_; }
  // Whether the child has ended, asked of the system: on every wake-up of
  // the wait, so an end is never missed.
  void check() { ended_ = ended_ || waitpid(child_, &status_, WNOHANG) == child_; }
  // The wait status once ended.
  int status() const { return status_; }
  bool sawResize() const { return resized_; }

 private:
  // The child reads the new size itself; ours is read once it has ended.
  void resized() override { resized_ = true; }
  // The child stopped with us and is continued after the repaint of what it
  // drew.
  void continued() override {
    if (shared_ != nullptr) shared_->takeBack();
    presenter_.assumeUnknown();
    presenter_.present();  // throws when the terminal is gone
    kill(child_, SIGCONT);
  }
  void childChanged() override { check(); }

  pid_t child_;
  SharedScreen* shared_;
  Presenter& presenter_;
  int status_ = 0;
  bool ended_ = false;
  bool resized_ = false;
};

}  // namespace

std::optional<int> ChildProgram::run(std::string_view fileName) {
  const std::optional<std::string> path = findChildProgram(fileName);
  if (!path) return std::nullopt;
  const std::string name(fileName);
  const std::optional<int> status = startAndWait(*path, name);
  // The cursor is where the child left it, on the screen both share.
  screen_.takeCursor();
  return status;
}

std::optional<int> ChildProgram::startAndWait(const std::string& path, const std::string& name) {
  presenter_.present();
  // The child finds the shared screen and its tie to this program through
  // its environment.
  ParentLink link;
  if ((shared_ != nullptr && !shared_->offer()) || !link.open()) return std::nullopt;
  char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
  const std::vector<std::string> settings = {shared_ != nullptr ? shared_->environmentEntry() : std::string(),
                                             link.environmentEntry()};
  const std::vector<char*> environment = childEnvironment(settings);

  jobs_.giveInterruptsToChild(true);
  const pid_t child = startProgram(path.c_str(), arguments, environment.data(), link);
  if (child < 0) {
    jobs_.giveInterruptsToChild(false);
    return std::nullopt;
  }
  ChildWait wait(child, shared_, presenter_);
  try {
    while (!wait.ended()) {
      jobs_.wait(-1, -1, wait);
      wait.check();
    }
  } catch (const ProgramInterrupted& interruption) {
    // However this program ends, the child ends first, once the terminal is
    // handed back: the user need not wait for a child slow to end.
    if (!wait.ended()) {
      session_.handBack();
      endChild(child, interruption.signal);
    }
    jobs_.giveInterruptsToChild(false);
    throw;
  }
  jobs_.giveInterruptsToChild(false);
  const std::optional<int> status = exitStatus(wait.status());
  const bool drewOnPage = shared_ != nullptr && shared_->takeBack() && shared_->joined();
  afterChild(status, wait.sawResize(), drewOnPage);
  return status;
}

void ChildProgram::afterChild(std::optional<int> status, bool resized, bool drewOnPage) {
  // The child may have left the terminal's settings changed.
  session_.applyRawMode();
  if (resized) presenter_.checkSize();
  if (status == 0 && !resized && drewOnPage) {
    // The terminal shows what the shared screen holds: the child drew it.
    presenter_.assumeShown();
    return;
  }
  // A child that ended abnormally may have left anything, even half an
  // escape sequence: paint everything from the model. One that did not
  // join the page, or changed its size, drew on a screen of its own as the
  // terminal's owner, and may have left the alternate screen at its end:
  // take the terminal over again first.
  presenter_.cancelForeignSequence();
  if (!drewOnPage) session_.resume();
  presenter_.assumeUnknown();
}

}  // namespace tolvari::host
