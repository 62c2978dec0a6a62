// What a parent hands down besides descriptors: a signal mask, limits, and
// the environment. Both programs start from a known signal mask whatever the
// parent blocked (and give the drill program one), so the end of the drill
// program and a resize are seen; a file-size limit too small for the shared
// page makes tolvari refuse in one line, as for any other set-up failure;
// the variable that ties a drill program to tolvari means nothing when the
// user's shell sets it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "faults/fault_terminal.h"
#include "support/host_path.h"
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

// A TOLVARI_PARENT_FD that the user's shell sets, naming a pipe of the
// user's on descriptor 3: one that never stops carrying data, and one whose
// writer is gone, as in "yes | { TOLVARI_PARENT_FD=3 tolvari 3<&0
// 0</dev/tty; }". Only a drill program that tolvari started is tied to its
// parent: tolvari and the drill program on its own never read the pipe, so
// they wait asleep and are not ended by its end, and tolvari hands the drill
// program its own tie (none on the Linux path), never the user's.
struct LeftoverPipeCase {
  const char* program;
  const char* writer;  // the command that writes the pipe
};

void PrintTo(const LeftoverPipeCase& c, std::ostream* out) { *out << c.program << " " << c.writer; }

class LeftoverParentPipe : public ::testing::TestWithParam<LeftoverPipeCase> {};

TEST_P(LeftoverParentPipe, IsNeitherReadNorHandedOn) {
  const LeftoverPipeCase c = GetParam();
  const bool isTolvari = std::string(c.program) == kTolvari;
  PtyTerminal::Options options = programOptions(c.program);
  options.arguments = {"-c", std::string(c.writer) + " | TOLVARI_PARENT_FD=3 \"$0\" 3<&0 0</dev/tty",
                       options.program};
  options.program = "/bin/sh";
  options.environment.emplace_back("PATH=/usr/bin:/bin");
  PtyTerminal terminal(options);
  ASSERT_TRUE(reach(terminal, isTolvari ? Waiting::kTitle : Waiting::kDrillAlone)) << "it ended at the start";
  pid_t pid = -1;
  for (const pid_t child : childrenOf(terminal.pid())) {
    if (commandOf(child) == c.program) pid = child;
  }
  ASSERT_GT(pid, 0);
  expectIdle(pid);
  if (isTolvari) {
    terminal.send("x");
    ASSERT_TRUE(terminal.waitForText(15, 23, "Number of choice or (Q) to quit?"));
    terminal.send("12\r");
    ASSERT_TRUE(terminal.waitForText(9, 25, "Input decimal size wanted: "));
    const std::vector<pid_t> children = childrenOf(pid);
    ASSERT_EQ(children.size(), 1U);
    const std::optional<std::string> tie = environmentOf(children.front(), "TOLVARI_PARENT_FD");
    EXPECT_EQ(tie.has_value(), kPortablePath);
    EXPECT_NE(tie.value_or(""), "3") << "the user's pipe was handed on";
    expectIdle(children.front());
  }
  terminal.send(".25\r");
  ASSERT_TRUE(terminal.waitForText(11, 22, "            Exact Match!"));
  terminal.send("m");
  if (isTolvari) {
    ASSERT_TRUE(terminal.waitForText(15, 23, "Number of choice or (Q) to quit?"));
    terminal.send("q\r");
  }
  EXPECT_EQ(terminal.waitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, LeftoverParentPipe,
    ::testing::Values(LeftoverPipeCase{kTolvari, "yes"}, LeftoverPipeCase{kTolvari, "true"},
                      LeftoverPipeCase{kDrlsize, "yes"}, LeftoverPipeCase{kDrlsize, "true"}),
    [](const ::testing::TestParamInfo<LeftoverPipeCase>& test) {
      return std::string(test.param.program == std::string(kTolvari) ? "Tolvari" : "Drlsize") +
             (test.param.writer == std::string("yes") ? "_Data" : "_WriterGone");
    });

}  // namespace
}  // namespace tolvari::testing
