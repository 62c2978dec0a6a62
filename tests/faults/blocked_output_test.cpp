// A terminal that stops taking output (its window frozen, a stalled
// connection) blocks the program's drawing. A termination signal must still
// end it, by that signal, without waiting for the terminal to read again:
// the drawing gives up, and so does the restoring on the way out after a
// moment (the terminal settings are put back all the same).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "faults/fault_terminal.h"

namespace tolvari::testing {
namespace {

using namespace std::chrono_literals;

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

}  // namespace
}  // namespace tolvari::testing
