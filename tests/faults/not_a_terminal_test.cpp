// Without a terminal on standard input or output the programs refuse to
// start: a message on standard error, exit status 1, and the terminal they
// were started from untouched.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <tuple>

#include "faults/fault_terminal.h"

namespace tolvari::testing {
namespace {

enum class Redirected { kInput, kOutput, kBoth };

using NotATerminalCase = std::tuple<const char*, Redirected>;

class NotATerminal : public ::testing::TestWithParam<NotATerminalCase> {};

TEST_P(NotATerminal, RefusesAndLeavesTheTerminalAlone) {
  const auto [program, redirected] = GetParam();
  PtyTerminal::Options options = programOptions(program);
  options.inChild = [redirected = redirected] {
    if (redirected != Redirected::kOutput) dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    if (redirected != Redirected::kInput) dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
  };
  PtyTerminal terminal(options);
  EXPECT_EQ(terminal.waitForExit(), 1);
  // Standard error is still the terminal: the message, and nothing else.
  const std::string name = program == kTolvari ? "tolvari" : "drlsize";
  EXPECT_EQ(terminal.output(), name + ": standard input and output must be a terminal\r\n");
  expectHandedBack(terminal);
}

INSTANTIATE_TEST_SUITE_P(Programs, NotATerminal,
                         ::testing::Combine(::testing::Values(kTolvari, kDrlsize),
                                            ::testing::Values(Redirected::kInput, Redirected::kOutput,
                                                              Redirected::kBoth)),
                         [](const ::testing::TestParamInfo<NotATerminalCase>& test) {
                           const Redirected r = std::get<1>(test.param);
                           return std::string(std::get<0>(test.param) == kTolvari ? "Tolvari" : "Drlsize") +
                                  (r == Redirected::kInput    ? "_Input"
                                   : r == Redirected::kOutput ? "_Output"
                                                              : "_Both");
                         });

}  // namespace
}  // namespace tolvari::testing
