// Ctrl-C, SIGTERM and SIGHUP wherever the programs wait: each ends the
// program by that signal with the terminal handed back, except Ctrl-C while
// tolvari runs drlsize: that ends drlsize only, as a shell's Ctrl-C ends the
// command it runs, and the main menu comes back complete. Every other signal
// whose default action ends a process ends it as SIGTERM does, and a crash
// hands the terminal back too, even one for want of stack.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <chrono>
#include <string>
#include <tuple>

#include "faults/fault_terminal.h"

namespace tolvari::testing {
namespace {

using SignalCase = std::tuple<Waiting, int>;

class SignalWhileWaiting : public ::testing::TestWithParam<SignalCase> {};

TEST_P(SignalWhileWaiting, EndsCleanly) {
  adoptOrphans();
  const auto [state, signal] = GetParam();
  PtyTerminal terminal(programOptions(programFor(state)));
  ASSERT_TRUE(reach(terminal, state));
  const std::vector<pid_t> children = childrenOf(terminal.pid());
  if (state == Waiting::kDrillChild) {
    ASSERT_EQ(children.size(), 1U);
    terminal.send(".5");  // halfway through typing a size
    ASSERT_TRUE(terminal.waitForText(9, 52, ".5 "));
  }

  if (signal == SIGINT) {
    terminal.send("\x03");  // typed: the terminal signals its foreground programs
  } else {
    kill(terminal.pid(), signal);
  }

  if (state == Waiting::kDrillChild && signal == SIGINT) {
    // The main menu, painted in full over the interrupted panel.
    HeadlessTolvari model;
    model.keys.type("x").line("12");
    model.run();
    EXPECT_EQ(terminal.waitForScreen(model.screen), "");
    EXPECT_FALSE(processExists(children.front()));
    terminal.send("q\r");
    EXPECT_EQ(terminal.waitForExit(), 0);
  } else {
    EXPECT_EQ(terminal.waitForExit(), 128 + signal);
  }
  for (const pid_t child : children) EXPECT_FALSE(processExists(child)) << "drlsize still runs";
  expectHandedBack(terminal);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWaitingState, SignalWhileWaiting,
    ::testing::Combine(::testing::Values(Waiting::kTitle, Waiting::kMainMenu, Waiting::kConversionMenu,
                                         Waiting::kNumberErrorBox, Waiting::kThreadViewer,
                                         Waiting::kGaugeViewer, Waiting::kRomanMenu, Waiting::kRomanErrorBox,
                                         Waiting::kDrillChild, Waiting::kDrillAlone),
                       ::testing::Values(SIGINT, SIGTERM, SIGHUP)),
    [](const ::testing::TestParamInfo<SignalCase>& test) {
      const int signal = std::get<1>(test.param);
      return nameOf(std::get<0>(test.param)) + (signal == SIGINT    ? "_CtrlC"
                                                : signal == SIGTERM ? "_SIGTERM"
                                                                    : "_SIGHUP");
    });

// No core files from the signals whose default action dumps one.
void noCoreFiles() {
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
}

using OtherSignalCase = std::tuple<Waiting, int>;

class OtherEndingSignal : public ::testing::TestWithParam<OtherSignalCase> {};

TEST_P(OtherEndingSignal, EndsAsSigtermDoes) {
  adoptOrphans();
  const auto [state, signal] = GetParam();
  PtyTerminal::Options options = programOptions(programFor(state));
  options.inChild = noCoreFiles;
  PtyTerminal terminal(options);
  ASSERT_TRUE(reach(terminal, state));
  const std::vector<pid_t> children = childrenOf(terminal.pid());
  kill(terminal.pid(), signal);
  EXPECT_EQ(terminal.waitForExit(std::chrono::seconds(5)), 128 + signal);
  for (const pid_t child : children) EXPECT_FALSE(processExists(child)) << "drlsize still runs";
  expectHandedBack(terminal);
}

std::string signalName(int signal) {
  if (signal > SIGRTMIN && signal < SIGRTMAX) return "RTMIN_" + std::to_string(signal - SIGRTMIN);
  if (signal == SIGRTMIN) return "RTMIN";
  if (signal == SIGRTMAX) return "RTMAX";
  return sigabbrev_np(signal);
}

INSTANTIATE_TEST_SUITE_P(EveryOther, OtherEndingSignal,
                         ::testing::Combine(::testing::Values(Waiting::kMainMenu, Waiting::kDrillChild),
                                            ::testing::Values(SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
                                                              SIGXCPU, SIGXFSZ, SIGSYS, SIGTRAP, SIGIO,
                                                              SIGPWR, SIGSTKFLT, SIGRTMIN, SIGRTMIN + 1,
                                                              SIGRTMAX)),
                         [](const ::testing::TestParamInfo<OtherSignalCase>& test) {
                           return nameOf(std::get<0>(test.param)) + "_" + signalName(std::get<1>(test.param));
                         });

// A crash for want of stack, certain and with the terminal taken: the
// program's stack overflows at its first read of a key (faults/preload/).
// The crash handler, on a stack of its own, hands the terminal back, and the
// program dies by the crash.
TEST(StackOverflow, TheCrashHandsTheTerminalBack) {
  PtyTerminal::Options options = programOptions(kTolvari);
  options.environment.push_back(std::string("LD_PRELOAD=") + TOLVARI_STACK_OVERFLOW);
  options.environment.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
  options.inChild = noCoreFiles;
  PtyTerminal terminal(options);
  ASSERT_TRUE(terminal.waitForText(15, 32, "Any key to begin"));
  terminal.send("x");
  EXPECT_EQ(terminal.waitForExit(std::chrono::seconds(5)), 128 + SIGSEGV);
  expectHandedBack(terminal);
}

}  // namespace
}  // namespace tolvari::testing
