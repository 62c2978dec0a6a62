// What the programs are given to start with: standard descriptors closed at
// the start are no place for what the program opens (the drill program still
// shares the screen); too few descriptors to run safely make the program
// refuse in one line before it touches the terminal, and too few to start the
// drill program leave the main menu as any failed start does.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <tuple>

#include "faults/fault_terminal.h"
#include "support/screen_script.h"

namespace tolvari::testing {
namespace {

TEST(StandardErrorClosed, TheDrillProgramStillSharesTheScreen) {
  PtyTerminal::Options options = programOptions(kTolvari);
  options.inChild = [] { close(STDERR_FILENO); };
  ScreenScript script(options);
  script.type("x").line("12").line(".25").type("m");
  script.terminal().send("q\r");
  EXPECT_EQ(script.terminal().waitForExit(), 0);
  expectHandedBack(script.terminal());
}

// The program with at most limit descriptors, the standard three among them
// (nothing else inherited). A sanitizer's leak check at the end would need
// descriptors of its own: it is left out.
PtyTerminal::Options withDescriptors(const char* program, int limit) {
  PtyTerminal::Options options = programOptions(program);
  options.environment.push_back("ASAN_OPTIONS=detect_leaks=0");
  options.inChild = [limit] {
    close_range(STDERR_FILENO + 1, ~0U, 0);
    const rlimit few{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    setrlimit(RLIMIT_NOFILE, &few);
  };
  return options;
}

using TooFewCase = std::tuple<const char*, int>;

class TooFewDescriptors : public ::testing::TestWithParam<TooFewCase> {};

TEST_P(TooFewDescriptors, RefusesInOneLineBeforeTouchingTheTerminal) {
  const auto [program, limit] = GetParam();
  PtyTerminal terminal(withDescriptors(program, limit));
  EXPECT_EQ(terminal.waitForExit(std::chrono::seconds(5)), 1);
  const std::string name = std::string_view(program) == kTolvari ? "tolvari" : "drlsize";
  const std::string& said = terminal.output();
  EXPECT_EQ(said.rfind(name + ": cannot set up ", 0), 0U) << said;
  EXPECT_EQ(said.find("\r\n"), said.size() - 2) << said;
  EXPECT_NE(said.find("Too many open files"), std::string::npos) << said;
  expectHandedBack(terminal);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, TooFewDescriptors,
    ::testing::Values(TooFewCase{kTolvari, 4}, TooFewCase{kTolvari, 5}, TooFewCase{kDrlsize, 4}),
    [](const ::testing::TestParamInfo<TooFewCase>& test) {
      return std::string(std::string_view(std::get<0>(test.param)) == kTolvari ? "Tolvari" : "Drlsize") +
             "_" + std::to_string(std::get<1>(test.param));
    });

// The descriptors run out while tolvari runs (its limit lowered from outside
// to those it holds, once the drill program has run: a sanitizer's checks of
// the paths taken so far need no more), so the next start of the drill
// program finds none for itself: the main menu comes back, and tolvari goes
// on.
TEST(DescriptorsRunOut, TheDrillProgramsStartGivesBackTheMainMenu) {
  PtyTerminal::Options options = programOptions(kTolvari);
  options.environment.push_back("ASAN_OPTIONS=detect_leaks=0");
  options.inChild = [] { close_range(STDERR_FILENO + 1, ~0U, 0); };  // it holds only its own
  PtyTerminal terminal(options);
  ASSERT_TRUE(reach(terminal, Waiting::kDrillChild));
  terminal.send("2\r");
  ASSERT_TRUE(terminal.waitForText(11, 22, "            Exact Match!"));
  terminal.send("m");
  expectMainMenuBack(terminal);

  int highest = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator("/proc/" + std::to_string(terminal.pid()) + "/fd")) {
    highest = std::max(highest, std::stoi(entry.path().filename().string()));
  }
  const rlimit held{static_cast<rlim_t>(highest) + 1, static_cast<rlim_t>(highest) + 1};
  ASSERT_EQ(prlimit(terminal.pid(), RLIMIT_NOFILE, &held, nullptr), 0);
  terminal.send("12");
  ASSERT_TRUE(terminal.waitForText(15, 55, "12"));
  terminal.send("\r");
  ASSERT_TRUE(terminal.waitForText(15, 55, "  "));
  expectMainMenuBack(terminal);
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
}

}  // namespace
}  // namespace tolvari::testing
