// Ctrl-C, SIGTERM and SIGHUP wherever the programs wait: each ends the
// program by that signal with the terminal handed back, except Ctrl-C while
// tolvari runs drlsize: that ends drlsize only, as a shell's Ctrl-C ends the
// command it runs, and the main menu comes back complete.
#include <gtest/gtest.h>
#include <signal.h>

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

}  // namespace
}  // namespace tolvari::testing
