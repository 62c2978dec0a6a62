// A terminal shrunk below 80 x 25 shows a notice and the program ignores the
// keys typed meanwhile; back at 80 x 25 (or larger) the screen is repainted
// as it was, and the program goes on. A signal while it is too small still
// ends it cleanly.
#include <gtest/gtest.h>
#include <signal.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "faults/fault_terminal.h"
#include "support/screen_script.h"

namespace tolvari::testing {
namespace {

// The notice's sentence, as one line.
std::string notice(std::string_view program, int rows, int columns) {
  return std::string(program) + " needs a terminal of at least 80 x 25; this one is " +
         std::to_string(columns) + " x " + std::to_string(rows) + ".";
}

// Shrinks the terminal and waits until it shows the notice, its rows as
// given from the top left and nothing else; types keys that must be
// ignored, and grows it back.
void shrinkAndRestore(PtyTerminal& terminal, int rows, int columns, const std::vector<std::string>& shown) {
  terminal.resize(rows, columns);
  const auto showsNotice = [&] {
    for (int row = 0; row < rows; ++row) {
      std::string wanted = row < static_cast<int>(shown.size()) ? shown[static_cast<std::size_t>(row)] : "";
      wanted.resize(static_cast<std::size_t>(columns), ' ');
      if (terminal.text(row, 0, columns) != wanted) return false;
    }
    return true;
  };
  ASSERT_TRUE(terminal.waitFor(showsNotice)) << "no notice at " << rows << " x " << columns << ":\n"
                                             << terminal.text(0, 0, columns) << "\n"
                                             << terminal.text(1, 0, columns) << "\n"
                                             << terminal.text(2, 0, columns);
  terminal.send("q\r");
  terminal.sendKey(VTERM_KEY_DOWN);
  terminal.settle();
  EXPECT_FALSE(terminal.exited());
  terminal.resize(kScreenRows, kScreenColumns);
}

void shrinkAndRestore(PtyTerminal& terminal, int rows, int columns, std::string_view program) {
  shrinkAndRestore(terminal, rows, columns, std::vector<std::string>{notice(program, rows, columns)});
}

struct Shrink {
  int rows;
  int columns;
  // The notice as it shows, row by row: broken at spaces (a size kept
  // whole) and, on a terminal too small for all of it, as much as fits from
  // its start; the bottom right cell, which would scroll a terminal that
  // wraps at the last column, left alone.
  std::vector<std::string> shown;
};

void PrintTo(const Shrink& size, std::ostream* out) { *out << size.rows << " x " << size.columns; }

class ShrinkThreadViewer : public ::testing::TestWithParam<Shrink> {};

TEST_P(ShrinkThreadViewer, IgnoresKeysAndRepaintsWhenBack) {
  ScreenScript script(programOptions(kTolvari));
  PtyTerminal& terminal = script.terminal();
  script.type("x").line("10").press(VTERM_KEY_DOWN, kDown, 3);
  shrinkAndRestore(terminal, GetParam().rows, GetParam().columns, GetParam().shown);
  EXPECT_EQ(terminal.waitForScreen(script.model()), "");
  script.type("\r");
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ShrinkThreadViewer,
    ::testing::Values(Shrink{24, 80, {notice("tolvari", 24, 80)}},
                      Shrink{25, 79, {notice("tolvari", 25, 79)}},
                      Shrink{20, 70, {notice("tolvari", 20, 70)}},
                      Shrink{
                          20, 60, {"tolvari needs a terminal of at least 80 x 25; this one is", "60 x 20."}},
                      Shrink{3, 20, {"tolvari needs a", "terminal of at least", "80 x 25; this one"}},
                      Shrink{2, 5, {"tolva", "ri"}}, Shrink{1, 1, {}}),
    [](const ::testing::TestParamInfo<Shrink>& size) {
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
