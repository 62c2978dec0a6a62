// A terminal that stops taking output (its window frozen, a stalled
// connection) blocks the program's drawing. A termination signal must still
// end it, by that signal, without waiting for the terminal to read again:
// the drawing gives up, and so does the restoring on the way out after a
// moment (the terminal settings are put back all the same). So does taking
// the terminal at the start and on continuing; and however many signals come
// while the program waits for the terminal, none is lost.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "faults/fault_terminal.h"

namespace tolvari::testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Waits for the program to end while the terminal reads nothing: the end is
// seen without reaping, so the terminal's record of it comes later as usual.
bool endsWithoutReading(pid_t pid, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    siginfo_t info{};
    if (waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

void sendSignal(PtyTerminal& terminal, int signal) {
  if (signal == SIGINT) {
    terminal.send("\x03");  // the terminal still takes keys, and Ctrl-C signals at once
  } else {
    kill(terminal.pid(), signal);
  }
}

class OutputBlocked : public ::testing::TestWithParam<int> {};

// Keys one by one, each drawing the thread table's window anew, until the
// terminal holds all the output it can.
TEST_P(OutputBlocked, SignalEndsTheProgram) {
  PtyTerminal terminal(programOptions(kTolvari));
  ASSERT_TRUE(reach(terminal, Waiting::kThreadViewer));
  for (int i = 0; i < 900; ++i) {
    terminal.sendKey(i % 200 < 100 ? VTERM_KEY_DOWN : VTERM_KEY_UP);
    std::this_thread::sleep_for(500us);
  }
  std::this_thread::sleep_for(200ms);
  sendSignal(terminal, GetParam());
  EXPECT_TRUE(endsWithoutReading(terminal.pid(), 3s)) << "the program waits for the terminal";
  EXPECT_EQ(terminal.waitForExit(), 128 + GetParam());
  const termios settings = terminal.settings();
  EXPECT_TRUE(settings.c_lflag & ICANON);
  EXPECT_TRUE(settings.c_lflag & ECHO);
}

INSTANTIATE_TEST_SUITE_P(BySignal, OutputBlocked, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& test) {
                           return std::string(sigabbrev_np(test.param));
                         });

// Resizes queue their signals while the drawing is blocked; the termination
// that comes after them decides how the program ends.
TEST(OutputBlockedWhileResizing, TheSignalDecidesTheEnd) {
  PtyTerminal terminal(programOptions(kTolvari));
  ASSERT_TRUE(reach(terminal, Waiting::kMainMenu));
  for (int i = 0; i < 200; ++i) {
    terminal.resize(kScreenRows, i % 2 == 0 ? kScreenColumns + 1 : kScreenColumns);
    std::this_thread::sleep_for(3ms);
  }
  kill(terminal.pid(), SIGTERM);
  EXPECT_TRUE(endsWithoutReading(terminal.pid(), 3s)) << "the program waits for the terminal";
  EXPECT_EQ(terminal.waitForExit(), 128 + SIGTERM);
}

void expectEndsBySigtermWithoutReading(PtyTerminal& terminal) {
  kill(terminal.pid(), SIGTERM);
  EXPECT_TRUE(endsWithoutReading(terminal.pid(), 3s)) << "the program waits for the terminal";
  EXPECT_EQ(terminal.waitForExit(), 128 + SIGTERM);
  const termios settings = terminal.settings();
  EXPECT_TRUE(settings.c_lflag & ICANON);
  EXPECT_TRUE(settings.c_lflag & ECHO);
}

// Fills the terminal's output, written as the program writes (without output
// processing, which the system stops sooner), until the terminal takes
// nothing more, even after a moment: the system moves some of what it holds
// on to the reading side.
void fillTheTerminal() {
  termios cooked{};
  tcgetattr(STDOUT_FILENO, &cooked);
  termios plain = cooked;
  plain.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  tcsetattr(STDOUT_FILENO, TCSANOW, &plain);
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
  const std::string block(4096, 'x');
  for (bool took = true; took;) {
    took = false;
    while (write(STDOUT_FILENO, block.data(), block.size()) > 0) took = true;
    std::this_thread::sleep_for(100ms);
  }
  fcntl(STDOUT_FILENO, F_SETFL, flags);
  tcsetattr(STDOUT_FILENO, TCSANOW, &cooked);
}

// The terminal already holds all the output it can when the program starts:
// its first write, which takes the terminal, waits.
TEST(OutputBlockedAtTheStart, SigtermEndsTheProgram) {
  PtyTerminal::Options options = programOptions(kTolvari);
  options.inChild = fillTheTerminal;
  PtyTerminal terminal(options);
  const pid_t pid = terminal.pid();
  // Its handlers installed, then asleep: waiting for the terminal.
  ASSERT_TRUE(waitUntil([&] { return catchesSignal(pid, SIGTERM) && processState(pid) == 'S'; }));
  expectEndsBySigtermWithoutReading(terminal);
}

// A drill program that fills the terminal's output until it takes no more;
// meanwhile the main program is stopped and continued from outside, and
// tries to take the terminal back (asleep again, once it does).
class OutputBlockedByTheDrillProgram : public LoneTolvari {
 protected:
  void SetUp() override {
    writeDrillScript("exec yes garbage");
    terminal_ = std::make_unique<PtyTerminal>(options());
    ASSERT_TRUE(reach(*terminal_, Waiting::kMainMenu));
    terminal_->send("12\r");
    const pid_t pid = terminal_->pid();
    ASSERT_TRUE(waitUntil([&] {
      const std::vector<pid_t> children = childrenOf(pid);
      flooder_ = children.size() == 1 ? children.front() : -1;
      return flooder_ > 0 && commandOf(flooder_) == "yes" && processState(flooder_) == 'S';
    })) << "the drill program never filled the terminal";
    kill(pid, SIGSTOP);
    ASSERT_TRUE(waitUntil([&] { return processState(pid) == 'T'; }));
    kill(pid, SIGCONT);
    ASSERT_TRUE(waitUntil([&] { return processState(pid) == 'S'; }));
  }

  std::unique_ptr<PtyTerminal> terminal_;
  pid_t flooder_ = -1;
};

TEST_F(OutputBlockedByTheDrillProgram, SigtermAfterContinuingEndsBoth) {
  adoptOrphans();
  expectEndsBySigtermWithoutReading(*terminal_);
  EXPECT_FALSE(processExists(flooder_)) << "the drill program still runs";
}

// Resizes by the tens of thousands, each taken before the next is sent: more
// than any pipe carrying one byte for each would hold. Then the drill
// program is killed, and its end must not be lost among them.
TEST_F(OutputBlockedByTheDrillProgram, ManySignalsThenTheChildsEndIsNotLost) {
  const pid_t pid = terminal_->pid();
  for (int i = 0; i < 70000; ++i) {
    kill(pid, SIGWINCH);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (signalPending(pid, SIGWINCH)) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "resize " << i << " never taken";
      sched_yield();
    }
  }
  kill(flooder_, SIGKILL);
  expectMainMenuBack(*terminal_);
  terminal_->send("q\r");
  EXPECT_EQ(terminal_->waitForExit(5s), 0);
  EXPECT_FALSE(processExists(flooder_));
}

// A terminal the program cannot open again, as another user's (after su) or
// one in exclusive use: it writes to standard output, which blocks. Here the
// terminal is put in exclusive use, and (exclusive use does not stop root)
// the program runs as nobody, on root's terminal: a copy of it in a folder
// open to all, since the build's folder may lie in one that nobody cannot
// enter (a checkout in root's home). Under a shell that waits for a line
// once the program has ended, holding the same opening of the terminal, so
// its status flags can be read then.
struct NoReopenCase {
  bool fullAtTheStart;  // else filled at the thread viewer, then stopped and continued
  int signal;
};

std::string nameOf(const NoReopenCase& c) {
  return std::string(c.fullAtTheStart ? "FullAtTheStart_" : "StoppedAndContinued_") + sigabbrev_np(c.signal);
}

void PrintTo(const NoReopenCase& c, std::ostream* out) { *out << nameOf(c); }

class OutputBlockedNoReopen : public ::testing::TestWithParam<NoReopenCase> {};

// Root becomes nobody; any other user stays who it is.
bool becomeNobody() {
  const gid_t nobody = 65534;
  return geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(nobody) == 0 && setuid(nobody) == 0);
}

// Whether the program can be run once root has become nobody.
bool runnableAsNobody(const fs::path& program) {
  const pid_t child = fork();
  if (child == 0) _exit(becomeNobody() && access(program.c_str(), X_OK) == 0 ? 0 : 1);
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_P(OutputBlockedNoReopen, SignalEndsTheProgramAndFlagsArePutBack) {
  const NoReopenCase c = GetParam();
  TemporaryFolder folder;
  const fs::path program = folder.path() / kTolvari;
  fs::copy_file(programFolder() + "/" + kTolvari, program);
  fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
  if (!runnableAsNobody(program)) {
    GTEST_SKIP() << "nobody cannot run " << program << ": a folder above it is closed to others (TMPDIR?)";
  }
  PtyTerminal::Options options;
  options.program = "/bin/sh";
  options.arguments = {"-c", "\"$0\"; status=$?; read line; exit $status", program.string()};
  options.inChild = [c] {
    if (c.fullAtTheStart) fillTheTerminal();
    ioctl(STDOUT_FILENO, TIOCEXCL);
    if (!becomeNobody()) _exit(126);
  };
  PtyTerminal terminal(options);
  pid_t pid = -1;
  ASSERT_TRUE(waitUntil([&] {
    const std::vector<pid_t> children = childrenOf(terminal.pid());
    pid = children.size() == 1 ? children.front() : -1;
    return pid > 0 && catchesSignal(pid, SIGTERM);
  }));
  // The terminal was not opened again: only the standard descriptors lead to it.
  const std::string terminalName = fs::read_symlink("/proc/" + std::to_string(pid) + "/fd/0");
  int openings = 0;
  for (const auto& entry : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
    std::error_code error;
    if (fs::read_symlink(entry.path(), error) == terminalName) ++openings;
  }
  ASSERT_EQ(openings, 3) << "the terminal was opened again: the test does not reach the fallback";
  if (c.fullAtTheStart) {
    ASSERT_TRUE(waitUntil([&] { return processState(pid) == 'S'; }));
  } else {
    ASSERT_TRUE(reach(terminal, Waiting::kThreadViewer));
    for (int i = 0; i < 900; ++i) {
      terminal.sendKey(i % 200 < 100 ? VTERM_KEY_DOWN : VTERM_KEY_UP);
      std::this_thread::sleep_for(500us);
    }
    std::this_thread::sleep_for(200ms);
    kill(pid, SIGSTOP);
    ASSERT_TRUE(waitUntil([&] { return processState(pid) == 'T'; }));
    kill(pid, SIGCONT);
    ASSERT_TRUE(waitUntil([&] { return processState(pid) == 'S'; }));
  }
  kill(pid, c.signal);
  EXPECT_TRUE(waitUntil([&] { return !processExists(pid); }, 3s)) << "the program waits for the terminal";
  // The shell waits for its line: the opening it shares is as it was.
  ASSERT_TRUE(waitUntil([&] { return processState(terminal.pid()) == 'S'; }));
  std::ifstream info("/proc/" + std::to_string(terminal.pid()) + "/fdinfo/0");
  std::string field;
  std::string flags;
  while (info >> field && field != "flags:") {
  }
  info >> flags;
  ASSERT_FALSE(flags.empty());
  EXPECT_EQ(std::stoi(flags, nullptr, 8) & O_NONBLOCK, 0) << "the terminal's opening was left non-blocking";
  const termios settings = terminal.settings();
  EXPECT_TRUE(settings.c_lflag & ICANON);
  EXPECT_TRUE(settings.c_lflag & ECHO);
  terminal.send("\r");
  EXPECT_EQ(terminal.waitForExit(), 128 + c.signal);
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputBlockedNoReopen,
                         ::testing::Values(NoReopenCase{false, SIGTERM}, NoReopenCase{false, SIGHUP},
                                           NoReopenCase{false, SIGSEGV}, NoReopenCase{true, SIGTERM}),
                         [](const ::testing::TestParamInfo<NoReopenCase>& test) {
                           return nameOf(test.param);
                         });

}  // namespace
}  // namespace tolvari::testing
