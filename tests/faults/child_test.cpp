// The drill program as the main program's child, ended or stopped from
// outside: when the child ends in any way, the main menu comes back complete
// and the main program goes on; when the main program is ended, the child
// ends with it, even a stopped child, one that ignores the signal, and when
// the main program is killed outright. A child that cannot be started leaves
// the main menu as it was, and one that paints garbage and ends badly leaves
// it repainted in full.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "faults/fault_terminal.h"

namespace tolvari::testing {
namespace {

// Then the main program still answers: another trip to the drill program and
// back, and "q".
void expectStillWorking(PtyTerminal& terminal) {
  lookUpThroughItem12(terminal);
  if (::testing::Test::HasFatalFailure()) return;
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
}

pid_t drillChild(pid_t tolvari) {
  const std::vector<pid_t> children = childrenOf(tolvari);
  return children.size() == 1 ? children.front() : -1;
}

pid_t drillChild(const PtyTerminal& terminal) { return drillChild(terminal.pid()); }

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

// tolvari started by a shell that goes on after it ends.
PtyTerminal::Options underAShellThatGoesOn() {
  PtyTerminal::Options options;
  options.program = "/bin/sh";
  options.arguments = {"-c", "\"$0\"; read line", programFolder() + "/" + kTolvari};
  return options;
}

// tolvari under a shell that goes on after it ends, at the drill program:
// the terminal, tolvari and its child.
class MainProgramKilled : public ::testing::Test {
 protected:
  void SetUp() override {
    adoptOrphans();
    terminal_ = std::make_unique<PtyTerminal>(underAShellThatGoesOn());
    ASSERT_TRUE(reach(*terminal_, Waiting::kDrillChild));
    const std::vector<pid_t> tolvari = childrenOf(terminal_->pid());
    ASSERT_EQ(tolvari.size(), 1U);
    tolvari_ = tolvari.front();
    child_ = drillChild(tolvari_);
    ASSERT_GT(child_, 0);
  }

  std::unique_ptr<PtyTerminal> terminal_;
  pid_t tolvari_ = -1;
  pid_t child_ = -1;
};

// Killed outright (no handler runs) under a shell that goes on, the main
// program cannot end its child: the system does, rather than leave it on the
// terminal. The child, adopted by the test, is waited for here.
TEST_F(MainProgramKilled, TheDrillProgramEndsWithIt) {
  kill(tolvari_, SIGKILL);
  EXPECT_TRUE(waitUntil([&] { return waitpid(child_, nullptr, WNOHANG) == child_; }, std::chrono::seconds(5)))
      << "drlsize outlived tolvari";
  kill(child_, SIGKILL);
}

// The same with the drill program's drawing held up by a terminal that takes
// no more output: it ends all the same.
TEST_F(MainProgramKilled, TheDrillProgramWaitingForTheTerminalEndsWithIt) {
  const std::string descriptors = "/proc/" + std::to_string(child_) + "/fd/";
  const int output = open((descriptors + "1").c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK);
  const int input = open((descriptors + "0").c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(output, 0);
  ASSERT_GE(input, 0);
  // The terminal filled until it takes nothing more, even after a moment;
  // then lookups until the drill program waits to draw: the keys after it
  // stay unread.
  const std::string block(4096, ' ');
  for (bool took = true; took;) {
    took = false;
    while (write(output, block.data(), block.size()) > 0) took = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  terminal_->send("2\r");
  int unread = 0;
  for (int key = 0; key < 40 && unread == 0; ++key) {
    terminal_->send(key % 2 == 0 ? "x" : "2\r");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ioctl(input, FIONREAD, &unread);
  }
  close(output);
  close(input);
  ASSERT_GT(unread, 0) << "the drill program never waited for the terminal";
  kill(tolvari_, SIGKILL);
  EXPECT_TRUE(waitUntil([&] { return waitpid(child_, nullptr, WNOHANG) == child_; }, std::chrono::seconds(5)))
      << "drlsize outlived tolvari";
  kill(child_, SIGKILL);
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

TEST_F(LoneTolvari, NoDrillProgramBesideItGivesBackTheMainMenu) {
  // A drill program in the current directory is never run.
  const std::filesystem::path elsewhere = folder_.path() / "elsewhere";
  std::filesystem::create_directories(elsewhere);
  writeFile(elsewhere / kDrlsize, "#!/bin/sh\necho ran >ran\n", 0755);
  PtyTerminal::Options o = options();
  o.workingDirectory = elsewhere;
  expectMainMenuAfterItem12(o);
  EXPECT_FALSE(std::filesystem::exists(elsewhere / "ran"));
}

TEST_F(LoneTolvari, ADrillProgramThatCannotStartGivesBackTheMainMenu) {
  // The drill program itself, not executable.
  const std::filesystem::path drill = folder_.path() / kDrlsize;
  std::filesystem::copy_file(programFolder() + "/" + kDrlsize, drill);
  chmod(drill.c_str(), 0644);
  expectMainMenuAfterItem12(options());
  // A file that is no program, executable or not.
  for (const mode_t mode : {0644, 0755}) {
    std::filesystem::remove(drill);
    writeFile(drill, "not a program\n", mode);
    expectMainMenuAfterItem12(options());
  }
}

// A drill program that paints garbage and half an escape sequence over the
// screen, then ends badly: by a signal, or with a status that is not 0. The
// screen is no longer the one tolvari left, so the whole of it is the main
// menu again, repainted from the model.
struct BadEnd {
  const char* name;
  const char* command;  // how the script ends
};

void PrintTo(const BadEnd& end, std::ostream* out) { *out << end.name; }

class DrillProgramEndsBadly : public LoneTolvari, public ::testing::WithParamInterface<BadEnd> {};

TEST_P(DrillProgramEndsBadly, GivesBackACorrectMainMenu) {
  writeFile(folder_.path() / kDrlsize,
            std::string("#!/bin/sh\nprintf 'garbage\\033[2J\\033[31;4' ; ") + GetParam().command + "\n",
            0755);
  expectMainMenuAfterItem12(options());
}

INSTANTIATE_TEST_SUITE_P(Ends, DrillProgramEndsBadly,
                         ::testing::Values(BadEnd{"KilledHalfway", "kill -9 $$"},
                                           BadEnd{"NonZeroStatus", "exit 3"}),
                         [](const ::testing::TestParamInfo<BadEnd>& test) {
                           return std::string(test.param.name);
                         });

// A drill program that ignores every signal that would end it: when the main
// program is ended (SIGTERM, SIGHUP, its terminal closed: 0 here), the
// terminal is handed back, the child killed after a moment's grace, and the
// main program ends by its signal.
class StubbornDrillProgram : public LoneTolvari, public ::testing::WithParamInterface<int> {};

TEST_P(StubbornDrillProgram, IsKilledAfterAGrace) {
  adoptOrphans();
  writeDrillScript("trap '' TERM INT HUP QUIT\nexec sleep 1000");
  PtyTerminal terminal(options());
  ASSERT_TRUE(reach(terminal, Waiting::kMainMenu));
  terminal.send("12\r");
  pid_t child = -1;
  ASSERT_TRUE(terminal.waitFor([&] {
    child = drillChild(terminal);
    return child > 0 && commandOf(child) == "sleep";  // the signals are ignored by now
  }));
  const int signal = GetParam() == 0 ? SIGHUP : GetParam();
  if (GetParam() == 0) {
    terminal.hangUp();
  } else {
    kill(terminal.pid(), signal);
  }
  EXPECT_EQ(terminal.waitForExit(std::chrono::seconds(5)), 128 + signal);
  EXPECT_FALSE(processExists(child)) << "the drill program still runs";
  if (GetParam() != 0) expectHandedBack(terminal);
  kill(child, SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(Ends, StubbornDrillProgram, ::testing::Values(SIGTERM, SIGHUP, 0),
                         [](const ::testing::TestParamInfo<int>& test) {
                           return test.param == 0 ? std::string("TerminalClosed") : sigabbrev_np(test.param);
                         });

}  // namespace
}  // namespace tolvari::testing
