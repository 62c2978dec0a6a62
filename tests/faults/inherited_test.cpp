// What a parent hands down besides descriptors: a signal mask, and limits.
// Both programs start from a known signal mask whatever the parent blocked
// (and give the drill program one), so the end of the drill program and a
// resize are seen; a file-size limit too small for the shared page makes
// tolvari refuse in one line, as for any other set-up failure.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <string>

#include "faults/fault_terminal.h"
#include "support/screen_script.h"

namespace tolvari::testing {
namespace {

// The program started with every signal that can be blocked blocked, as a
// parent's mask is kept across exec.
PtyTerminal::Options withEverySignalBlocked(const char* program) {
  PtyTerminal::Options options = programOptions(program);
  options.inChild = [] {
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_SETMASK, &all, nullptr);
  };
  return options;
}

TEST(InheritedSignalMask, TheDrillProgramsEndIsSeen) {
  ScreenScript script(withEverySignalBlocked(kTolvari));
  PtyTerminal& terminal = script.terminal();
  script.type("x").line("12");
  const std::vector<pid_t> children = childrenOf(terminal.pid());
  ASSERT_EQ(children.size(), 1U);
  EXPECT_FALSE(blocksAnySignal(terminal.pid()));
  EXPECT_FALSE(blocksAnySignal(children.front()));
  script.line(".5").type("m");
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(std::chrono::seconds(5)), 0);
  expectHandedBack(terminal);
}

class InheritedSignalMaskResize : public ::testing::TestWithParam<Waiting> {};

TEST_P(InheritedSignalMaskResize, TheNoticeShows) {
  const Waiting state = GetParam();
  PtyTerminal terminal(withEverySignalBlocked(programFor(state)));
  ASSERT_TRUE(reach(terminal, state));
  const std::size_t before = terminal.output().size();
  terminal.resize(20, 70);
  const std::string notice = std::string(state == Waiting::kMainMenu ? "tolvari" : "drlsize") +
                             " needs a terminal of at least 80 x 25; this one is 70 x 20.";
  EXPECT_TRUE(terminal.waitFor([&] { return terminal.output().find(notice, before) != std::string::npos; }))
      << "the resize was never seen";
  kill(terminal.pid(), SIGTERM);
  EXPECT_EQ(terminal.waitForExit(), 128 + SIGTERM);
  expectHandedBack(terminal);
}

INSTANTIATE_TEST_SUITE_P(Programs, InheritedSignalMaskResize,
                         ::testing::Values(Waiting::kMainMenu, Waiting::kDrillChild, Waiting::kDrillAlone),
                         [](const ::testing::TestParamInfo<Waiting>& test) { return nameOf(test.param); });

// A file-size limit below the shared page's size (as "ulimit -f 2" sets).
TEST(FileSizeLimit, TolvariRefusesInOneLine) {
  PtyTerminal::Options options = programOptions(kTolvari);
  options.inChild = [] {
    const rlimit small{1024, 1024};
    setrlimit(RLIMIT_FSIZE, &small);
  };
  PtyTerminal terminal(options);
  EXPECT_EQ(terminal.waitForExit(std::chrono::seconds(5)), 1);
  EXPECT_EQ(terminal.output(), "tolvari: cannot set up its shared screen: File too large\r\n");
  expectHandedBack(terminal);
}

}  // namespace
}  // namespace tolvari::testing
