// Ctrl-Z stops the program with the terminal handed back to the shell; on
// continuing, the program takes the terminal over again and repaints all of
// it, so the screen is what it was, whatever the shell wrote meanwhile.
// Started with no job-control shell (straight in a terminal window, over a
// remote login, in a new window of a terminal multiplexer), the program's
// process group is orphaned and the system refuses to stop it: it takes the
// terminal back at once, and the user sees only a repaint.
#include <gtest/gtest.h>

#include "faults/fault_terminal.h"
#include "support/screen_script.h"

namespace tolvari::testing {
namespace {

PtyTerminal::Options asJob(const char* program) {
  PtyTerminal::Options options = programOptions(program);
  options.asJob = true;
  return options;
}

// Ctrl-Z, then the shell's prompt to continue; the screen must come back as
// the model shows it, cursor included, through a repaint of the whole screen.
void stopAndContinue(PtyTerminal& terminal, const TextScreen& model) {
  const std::size_t before = terminal.output().size();
  terminal.send("\x1a");
  ASSERT_TRUE(
      terminal.waitFor([&] { return terminal.output().find("[stopped]", before) != std::string::npos; }));
  expectHandedBack(terminal);
  const std::size_t stopped = terminal.output().find("[stopped]", before);
  terminal.send("fg\r");
  ASSERT_TRUE(terminal.waitFor([&] { return terminal.alternateScreen(); }));
  EXPECT_EQ(terminal.waitForScreen(model), "");
  EXPECT_EQ(terminal.cursor().row, model.cursorRow());
  EXPECT_EQ(terminal.cursor().col, model.cursorColumn());
  EXPECT_NE(terminal.output().find("\x1b[H\x1b[J", stopped), std::string::npos) << "no full repaint";
}

TEST(StopAndContinue, MainMenuThenAConversionMenuKeepsItsResultTwice) {
  ScreenScript script(asJob(kTolvari));
  PtyTerminal& terminal = script.terminal();
  script.type("x");
  stopAndContinue(terminal, script.model());
  script.line("1").line("1").line("12.5");
  stopAndContinue(terminal, script.model());
  stopAndContinue(terminal, script.model());
  script.line("m");
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
}

TEST(StopAndContinue, ThreadViewerKeepsItsPlace) {
  ScreenScript script(asJob(kTolvari));
  script.type("x").line("10").press(VTERM_KEY_DOWN, kDown, 30);
  stopAndContinue(script.terminal(), script.model());
  script.type("\r");
  script.terminal().send("q\r");
  EXPECT_EQ(script.terminal().waitForExit(), 0);
}

TEST(StopAndContinue, NumberErrorBoxStillWaits) {
  ScreenScript script(asJob(kTolvari));
  script.type("x").line("1").line("1").line("abc");
  stopAndContinue(script.terminal(), script.model());
  script.terminal().send("q");
  EXPECT_EQ(script.terminal().waitForExit(), 0);
  expectHandedBack(script.terminal());
}

// Both programs stop and continue; the main program repaints the screen the
// two share, and the drill program goes on from where it was.
TEST(StopAndContinue, DrillProgramAsChildThenBackToTheMainMenu) {
  ScreenScript script(asJob(kTolvari));
  script.type("x").line("12").line(".25");
  stopAndContinue(script.terminal(), script.model());
  script.type("x").line("2").type("m");
  EXPECT_EQ(script.terminal().waitForScreen(script.model()), "");
  script.terminal().send("q\r");
  EXPECT_EQ(script.terminal().waitForExit(), 0);
  expectHandedBack(script.terminal());
}

TEST(StopAndContinue, DrillProgramAlone) {
  PtyTerminal terminal(asJob(kDrlsize));
  ASSERT_TRUE(reach(terminal, Waiting::kDrillAlone));
  terminal.send(".006\r");
  HeadlessDrill model;
  model.keys.line(".006");
  const TextScreen& screen = model.run();
  ASSERT_EQ(terminal.waitForScreen(screen), "");
  stopAndContinue(terminal, screen);
  terminal.send("M");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
}

// The harness's pseudo-terminal runs the program as its session's leader, with
// no shell: the group is orphaned, as under a terminal window's own command.
void ctrlZRefused(ScreenScript& script) {
  PtyTerminal& terminal = script.terminal();
  const std::size_t before = terminal.output().size();
  terminal.send("\x1a");
  ASSERT_TRUE(terminal.waitFor([&] {
    return terminal.output().find("\x1b[H\x1b[J", before) != std::string::npos;
  })) << "no repaint";
  script.expectSameAsModel();
  EXPECT_TRUE(terminal.alternateScreen());
  EXPECT_FALSE(terminal.settings().c_lflag & (ICANON | ECHO)) << "the terminal was left handed back";
}

TEST(CtrlZWithoutAShell, MainMenuTakesTheTerminalBack) {
  ScreenScript script(programOptions(kTolvari));
  script.type("x");
  ctrlZRefused(script);
  if (::testing::Test::HasFailure()) return;
  script.line("1").line("1").line("12.5").line("m");
  script.terminal().send("q\r");
  EXPECT_EQ(script.terminal().waitForExit(), 0);
  expectHandedBack(script.terminal());
}

TEST(CtrlZWithoutAShell, DrillProgramAsChildGoesOn) {
  ScreenScript script(programOptions(kTolvari));
  script.type("x").line("12").type(".2");
  ctrlZRefused(script);
  if (::testing::Test::HasFailure()) return;
  script.line("5").type("m");
  script.terminal().send("q\r");
  EXPECT_EQ(script.terminal().waitForExit(), 0);
  expectHandedBack(script.terminal());
}

}  // namespace
}  // namespace tolvari::testing
