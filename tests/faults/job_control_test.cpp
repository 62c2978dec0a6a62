// Ctrl-Z stops the program with the terminal handed back to the shell; on
// continuing, the program takes the terminal over again and repaints all of
// it, so the screen is what it was, whatever the shell wrote meanwhile.
#include <gtest/gtest.h>

#include "faults/fault_terminal.h"

namespace tolvari::testing {
namespace {

PtyTerminal::Options asJob(const char* program) {
  PtyTerminal::Options options = programOptions(program);
  options.asJob = true;
  return options;
}

// Ctrl-Z, then the shell's prompt to continue; the screen must come back as
// the model shows it, through a repaint of the whole screen.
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
  EXPECT_NE(terminal.output().find("\x1b[2J", stopped), std::string::npos) << "no full repaint";
}

TEST(StopAndContinue, MainMenuThenAConversionMenuKeepsItsResultTwice) {
  PtyTerminal terminal(asJob(kTolvari));
  ASSERT_TRUE(reach(terminal, Waiting::kMainMenu));
  HeadlessTolvari menu;
  menu.keys.type("x");
  menu.run();
  stopAndContinue(terminal, menu.screen);
  terminal.send("1\r");
  ASSERT_TRUE(terminal.waitForText(19, 23, "Number of choice or (M)Main Menu?"));
  terminal.send("1\r");
  ASSERT_TRUE(terminal.waitForText(21, 5, "Number of Yards:"));
  terminal.send("12.5\r");
  HeadlessTolvari model;
  model.keys.type("x").line("1").line("1").line("12.5");
  model.run();
  ASSERT_EQ(terminal.waitForScreen(model.screen), "");
  stopAndContinue(terminal, model.screen);
  stopAndContinue(terminal, model.screen);
  terminal.send("m\r");
  ASSERT_TRUE(terminal.waitForText(15, 23, "Number of choice or (Q) to quit?"));
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
}

TEST(StopAndContinue, ThreadViewerKeepsItsPlace) {
  PtyTerminal terminal(asJob(kTolvari));
  ASSERT_TRUE(reach(terminal, Waiting::kThreadViewer));
  HeadlessTolvari model;
  model.keys.type("x").line("10");
  for (int i = 0; i < 30; ++i) {
    terminal.sendKey(VTERM_KEY_DOWN);
    model.keys.press({kDown});
  }
  model.run();
  ASSERT_EQ(terminal.waitForScreen(model.screen), "");
  stopAndContinue(terminal, model.screen);
  terminal.send("\r");
  ASSERT_TRUE(terminal.waitForText(15, 23, "Number of choice or (Q) to quit?"));
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
}

TEST(StopAndContinue, NumberErrorBoxStillWaits) {
  PtyTerminal terminal(asJob(kTolvari));
  ASSERT_TRUE(reach(terminal, Waiting::kNumberErrorBox));
  HeadlessTolvari model;
  model.keys.type("x").line("1").line("1").line("abc");
  model.run();
  stopAndContinue(terminal, model.screen);
  terminal.send("q");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
}

// Both programs stop and continue; the main program repaints the screen the
// two share, and the drill program goes on from where it was.
TEST(StopAndContinue, DrillProgramAsChildThenBackToTheMainMenu) {
  PtyTerminal terminal(asJob(kTolvari));
  ASSERT_TRUE(reach(terminal, Waiting::kDrillChild));
  terminal.send(".25\r");
  HeadlessTolvari model;
  model.withDrillProgram();
  model.keys.type("x").line("12").line(".25");
  const TextScreen& result = model.screenAfterRunning();
  ASSERT_EQ(terminal.waitForScreen(result), "");
  stopAndContinue(terminal, result);
  terminal.send("x");
  HeadlessTolvari again;
  again.withDrillProgram();
  again.keys.type("x").line("12").line(".25").type("x");
  ASSERT_EQ(terminal.waitForScreen(again.screenAfterRunning()), "");
  terminal.send("2\r");
  HeadlessTolvari after;
  after.withDrillProgram();
  after.keys.type("x").line("12").line(".25").type("x").line("2");
  ASSERT_EQ(terminal.waitForScreen(after.screenAfterRunning()), "");
  terminal.send("m");
  HeadlessTolvari back;
  back.withDrillProgram();
  back.keys.type("x").line("12").line(".25").type("x").line("2").type("m");
  EXPECT_EQ(terminal.waitForScreen(back.screenAfterRunning()), "");
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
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

}  // namespace
}  // namespace tolvari::testing
