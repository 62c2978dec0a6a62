// Without a terminal on standard input or output the programs refuse to
// start: a message on standard error, exit status 1, and the terminal they
// were started from untouched. So they do with the terminal opened the wrong
// way: input only for writing, output only for reading.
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
  const std::string name = std::string_view(program) == kTolvari ? "tolvari" : "drlsize";
  EXPECT_EQ(terminal.output(), name + ": standard input and output must be a terminal\r\n");
  expectHandedBack(terminal);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, NotATerminal,
    ::testing::Combine(::testing::Values(kTolvari, kDrlsize),
                       ::testing::Values(Redirected::kInput, Redirected::kOutput, Redirected::kBoth)),
    [](const ::testing::TestParamInfo<NotATerminalCase>& test) {
      const Redirected r = std::get<1>(test.param);
      return std::string(std::string_view(std::get<0>(test.param)) == kTolvari ? "Tolvari" : "Drlsize") +
             (r == Redirected::kInput    ? "_Input"
              : r == Redirected::kOutput ? "_Output"
                                         : "_Both");
    });

using WrongWayCase = std::tuple<const char*, bool>;  // the program, whether input (else output)

class TerminalOpenedTheWrongWay : public ::testing::TestWithParam<WrongWayCase> {};

TEST_P(TerminalOpenedTheWrongWay, RefusesAndLeavesTheTerminalAlone) {
  const auto [program, input] = GetParam();
  PtyTerminal::Options options = programOptions(program);
  options.inChild = [input = input] {
    const int fd = input ? STDIN_FILENO : STDOUT_FILENO;
    dup2(open("/proc/self/fd/2", input ? O_WRONLY : O_RDONLY), fd);
  };
  PtyTerminal terminal(options);
  EXPECT_EQ(terminal.waitForExit(), 1);
  const std::string name = std::string_view(program) == kTolvari ? "tolvari" : "drlsize";
  EXPECT_EQ(terminal.output(), name + (input ? ": standard input must be open for reading\r\n"
                                             : ": standard output must be open for writing\r\n"));
  expectHandedBack(terminal);
}

INSTANTIATE_TEST_SUITE_P(Programs, TerminalOpenedTheWrongWay,
                         ::testing::Combine(::testing::Values(kTolvari, kDrlsize), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<WrongWayCase>& test) {
                           return std::string(std::string_view(std::get<0>(test.param)) == kTolvari
                                                  ? "Tolvari"
                                                  : "Drlsize") +
                                  (std::get<1>(test.param) ? "_InputWriteOnly" : "_OutputReadOnly");
                         });

}  // namespace
}  // namespace tolvari::testing
