// The drill program as the main program's child, ended or stopped from
// outside: when the child ends in any way, the main menu comes back complete
// and the main program goes on; when the main program is ended, the child
// ends with it, even a stopped child. A child that cannot be started leaves
// the main menu as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "faults/fault_terminal.h"

namespace tolvari::testing {
namespace {

// The main menu, as the screen model shows it after leaving for item 12.
void expectMainMenuBack(PtyTerminal& terminal) {
  HeadlessTolvari model;
  model.keys.type("x").line("12");
  model.run();
  EXPECT_EQ(terminal.waitForScreen(model.screen), "");
}

// Then the main program still answers: another trip to the drill program and
// back, and "q".
void expectStillWorking(PtyTerminal& terminal) {
  terminal.send("12\r");
  ASSERT_TRUE(terminal.waitForText(9, 25, "Input decimal size wanted: "));
  terminal.send("2\r");
  ASSERT_TRUE(terminal.waitForText(11, 22, "            Exact Match!"));
  terminal.send("M");
  expectMainMenuBack(terminal);
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
}

pid_t drillChild(const PtyTerminal& terminal) {
  const std::vector<pid_t> children = childrenOf(terminal.pid());
  return children.size() == 1 ? children.front() : -1;
}

class ChildEnded : public ::testing::TestWithParam<int> {};

TEST_P(ChildEnded, MainMenuComesBackComplete) {
  PtyTerminal::Options options = programOptions(kTolvari);
  options.inChild = [] {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);  // the crashed drill program leaves no core file
  };
  PtyTerminal terminal(options);
  ASSERT_TRUE(reach(terminal, Waiting::kDrillChild));
  terminal.send(".006\r");  // a result on the screen, half of its cells changed
  ASSERT_TRUE(terminal.waitForText(11, 27, "   Closest smaller size:    "));
  const pid_t child = drillChild(terminal);
  ASSERT_GT(child, 0);
  kill(child, GetParam());
  expectMainMenuBack(terminal);
  EXPECT_FALSE(processExists(child));
  expectStillWorking(terminal);
}

INSTANTIATE_TEST_SUITE_P(BySignal, ChildEnded, ::testing::Values(SIGKILL, SIGTERM, SIGHUP, SIGINT, SIGSEGV),
                         [](const ::testing::TestParamInfo<int>& test) {
                           return std::string(sigabbrev_np(test.param));
                         });

// A child stopped on its own (not by Ctrl-Z, which stops both) must not keep
// the main program from ending.
TEST(ChildStopped, EndsWithTheMainProgram) {
  adoptOrphans();
  for (const int signal : {SIGTERM, SIGHUP}) {
    PtyTerminal terminal(programOptions(kTolvari));
    ASSERT_TRUE(reach(terminal, Waiting::kDrillChild));
    const pid_t child = drillChild(terminal);
    ASSERT_GT(child, 0);
    kill(child, SIGSTOP);
    kill(terminal.pid(), signal);
    EXPECT_EQ(terminal.waitForExit(), 128 + signal);
    EXPECT_FALSE(processExists(child));
    expectHandedBack(terminal);
  }
}

// Stopped and continued from outside: the drill program goes on as before.
TEST(ChildStopped, ContinuesWhereItWas) {
  PtyTerminal terminal(programOptions(kTolvari));
  ASSERT_TRUE(reach(terminal, Waiting::kDrillChild));
  const pid_t child = drillChild(terminal);
  ASSERT_GT(child, 0);
  kill(child, SIGSTOP);
  terminal.send(".25\r");  // typed while it is stopped
  terminal.settle();
  kill(child, SIGCONT);
  HeadlessTolvari model;
  model.withDrillProgram();
  model.keys.type("x").line("12").line(".25");
  EXPECT_EQ(terminal.waitForScreen(model.screenAfterRunning()), "");
  terminal.send("m");
  expectMainMenuBack(terminal);
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
}

// The main program alone in a folder of its own: no drill program beside
// it, then one that is not executable.
TEST(ChildCannotStart, MainMenuComesBack) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tolvari-alone-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(programFolder() + "/tolvari", folder / "tolvari",
                             std::filesystem::copy_options::overwrite_existing);
  for (const bool present : {false, true}) {
    if (present) {
      std::filesystem::copy_file(programFolder() + "/drlsize.ovl", folder / "drlsize.ovl",
                                 std::filesystem::copy_options::overwrite_existing);
      chmod((folder / "drlsize.ovl").c_str(), 0644);
    }
    PtyTerminal::Options options;
    options.program = folder / "tolvari";
    PtyTerminal terminal(options);
    ASSERT_TRUE(reach(terminal, Waiting::kMainMenu));
    terminal.send("12\r");
    terminal.settle();
    expectMainMenuBack(terminal);
    terminal.send("q\r");
    EXPECT_EQ(terminal.waitForExit(), 0);
    expectHandedBack(terminal);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tolvari::testing
