// A terminal shrunk below 80 x 25 shows a notice and the program ignores the
// keys typed meanwhile; back at 80 x 25 (or larger) the screen is repainted
// as it was, and the program goes on. A signal while it is too small still
// ends it cleanly.
#include <gtest/gtest.h>
#include <signal.h>

#include <ostream>
#include <string>

#include "faults/fault_terminal.h"
#include "support/screen_script.h"

namespace tolvari::testing {
namespace {

// Shrinks the terminal, types keys that must be ignored, and grows it back.
void shrinkAndRestore(PtyTerminal& terminal, int rows, int columns, std::string_view program) {
  const std::size_t before = terminal.output().size();
  terminal.resize(rows, columns);
  const std::string notice = std::string(program) + " needs a terminal of at least 80 x 25; this one is " +
                             std::to_string(columns) + " x " + std::to_string(rows) + ".";
  ASSERT_TRUE(terminal.waitFor([&] { return terminal.output().find(notice, before) != std::string::npos; }))
      << "no notice at " << rows << " x " << columns;
  if (columns >= static_cast<int>(notice.size())) {
    EXPECT_EQ(terminal.text(0, 0, static_cast<int>(notice.size())), notice) << "the notice is not shown";
  }
  terminal.send("q\r");
  terminal.sendKey(VTERM_KEY_DOWN);
  terminal.settle();
  EXPECT_FALSE(terminal.exited());
  terminal.resize(kScreenRows, kScreenColumns);
}

struct Size {
  int rows;
  int columns;
};

void PrintTo(const Size& size, std::ostream* out) { *out << size.rows << " x " << size.columns; }

class ShrinkThreadViewer : public ::testing::TestWithParam<Size> {};

TEST_P(ShrinkThreadViewer, IgnoresKeysAndRepaintsWhenBack) {
  ScreenScript script(programOptions(kTolvari));
  PtyTerminal& terminal = script.terminal();
  script.type("x").line("10").press(VTERM_KEY_DOWN, kDown, 3);
  shrinkAndRestore(terminal, GetParam().rows, GetParam().columns, "tolvari");
  EXPECT_EQ(terminal.waitForScreen(script.model()), "");
  script.type("\r");
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShrinkThreadViewer,
                         ::testing::Values(Size{24, 80}, Size{25, 79}, Size{20, 70}, Size{1, 1}),
                         [](const ::testing::TestParamInfo<Size>& size) {
                           return std::to_string(size.param.rows) + "x" + std::to_string(size.param.columns);
                         });

TEST(Resize, LargerThanNeededShowsTheScreenAtTheCentre) {
  ScreenScript script(programOptions(kTolvari));
  PtyTerminal& terminal = script.terminal();
  script.type("x");
  terminal.resize(40, 100);
  terminal.settle();
  EXPECT_EQ(terminal.waitForScreen(script.model()), "");
  terminal.resize(kScreenRows, kScreenColumns);
  EXPECT_EQ(terminal.waitForScreen(script.model()), "");
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
}

// The repaint after the terminal is back writes runs of one character with
// one repeat where the terminal has it; a run that ends next to the last
// column must leave the last column's character in its place.
TEST(Resize, RepaintsATypedChoiceThatReachesTheLastColumn) {
  ScreenScript script(programOptions(kTolvari));
  script.type("x").type(std::string(24, 'a') + "b");  // columns 55-78, then 79
  shrinkAndRestore(script.terminal(), 24, 80, "tolvari");
  EXPECT_EQ(script.terminal().waitForScreen(script.model()), "");
}

// Both programs see the terminal shrink; the drill program shows the notice
// and repaints its panel when the terminal is back, and the main program
// repaints its menu when the drill program ends.
TEST(Resize, WhileTheDrillProgramRunsAsChild) {
  ScreenScript script(programOptions(kTolvari));
  PtyTerminal& terminal = script.terminal();
  script.type("x").line("12");
  shrinkAndRestore(terminal, 20, 70, "drlsize");
  EXPECT_EQ(terminal.waitForScreen(script.model()), "");
  script.line(".25").type("m");
  EXPECT_EQ(terminal.waitForScreen(script.model()), "");
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
}

TEST(Resize, DrillProgramAlone) {
  PtyTerminal terminal(programOptions(kDrlsize));
  ASSERT_TRUE(reach(terminal, Waiting::kDrillAlone));
  shrinkAndRestore(terminal, 24, 80, "drlsize");
  HeadlessDrill model;
  EXPECT_EQ(terminal.waitForScreen(model.run()), "");
  terminal.send("2\r");
  ASSERT_TRUE(terminal.waitForText(11, 22, "            Exact Match!"));
  terminal.send("m");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
}

TEST(Resize, SignalWhileTooSmallStillHandsTheTerminalBack) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    PtyTerminal terminal(programOptions(kTolvari));
    ASSERT_TRUE(reach(terminal, Waiting::kNumberErrorBox));
    terminal.resize(10, 40);
    terminal.settle();
    kill(terminal.pid(), signal);
    EXPECT_EQ(terminal.waitForExit(), 128 + signal);
    expectHandedBack(terminal);
  }
}

}  // namespace
}  // namespace tolvari::testing
