// The terminal goes away under the program (its window is closed): the
// program ends at once, by SIGHUP, and does not spin on the dead terminal.
// Its processor time stays near nothing: a generous limit catches a program
// that loops on failing reads or writes, without timing anything finely.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>

#include <chrono>
#include <ostream>

#include "faults/fault_terminal.h"

namespace tolvari::testing {
namespace {

using namespace std::chrono_literals;

// Processor time of the ended children reaped so far (the program, and the
// drill program it waited for).
std::chrono::microseconds childrenProcessorTime() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto total = [](const timeval& t) {
    return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
  };
  return total(usage.ru_utime) + total(usage.ru_stime);
}

struct HangUpCase {
  Waiting state;
  bool tooSmall = false;  // the terminal was shrunk first
  bool blocksSigHup =
      false;  // SIGHUP never arrives (not the controlling terminal): only the dead terminal tells
};

std::string nameOf(const HangUpCase& c) {
  return testing::nameOf(c.state) + (c.tooSmall ? "_TooSmall" : "") + (c.blocksSigHup ? "_NoSigHup" : "");
}

void PrintTo(const HangUpCase& c, std::ostream* out) { *out << nameOf(c); }

class HangUp : public ::testing::TestWithParam<HangUpCase> {};

TEST_P(HangUp, EndsAtOnceWithoutSpinning) {
  adoptOrphans();
  const HangUpCase c = GetParam();
  PtyTerminal::Options options = programOptions(programFor(c.state));
  if (c.blocksSigHup) {
    options.inChild = [] {
      // The terminal stays the program's standard descriptors but is no
      // longer its controlling terminal: closing it sends no SIGHUP. (Giving
      // it up signals the group it leads: SIGHUP is ignored meanwhile.)
      signal(SIGHUP, SIG_IGN);
      ioctl(STDIN_FILENO, TIOCNOTTY);
      signal(SIGHUP, SIG_DFL);
    };
  }
  PtyTerminal terminal(options);
  ASSERT_TRUE(reach(terminal, c.state));
  if (c.tooSmall) {
    terminal.resize(20, 60);
    terminal.settle();
  }
  const std::vector<pid_t> children = childrenOf(terminal.pid());
  const auto processorBefore = childrenProcessorTime();

  terminal.hangUp();
  EXPECT_EQ(terminal.waitForExit(5s), 128 + SIGHUP);
  EXPECT_LT(childrenProcessorTime() - processorBefore, 500ms) << "the program spun on the dead terminal";
  for (const pid_t child : children) EXPECT_FALSE(processExists(child)) << "drlsize still runs";
}

INSTANTIATE_TEST_SUITE_P(
    Places, HangUp,
    ::testing::Values(HangUpCase{Waiting::kTitle}, HangUpCase{Waiting::kMainMenu},
                      HangUpCase{Waiting::kNumberErrorBox}, HangUpCase{Waiting::kThreadViewer},
                      HangUpCase{Waiting::kRomanErrorBox}, HangUpCase{Waiting::kDrillChild},
                      HangUpCase{Waiting::kDrillAlone}, HangUpCase{Waiting::kMainMenu, true},
                      HangUpCase{Waiting::kDrillChild, true}, HangUpCase{Waiting::kMainMenu, false, true},
                      HangUpCase{Waiting::kGaugeViewer, false, true},
                      HangUpCase{Waiting::kDrillChild, false, true},
                      HangUpCase{Waiting::kDrillAlone, false, true}),
    [](const ::testing::TestParamInfo<HangUpCase>& test) { return nameOf(test.param); });

}  // namespace
}  // namespace tolvari::testing
