// The real tolvari in a pseudo-terminal: what the terminal shows must be the
// screen model cell for cell, and the terminal must be handed back intact.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/headless_tolvari.h"
#include "support/pty_terminal.h"

namespace tolvari {
namespace {

using testing::HeadlessTolvari;
using testing::PtyTerminal;

PtyTerminal::Options tolvariOptions() {
  PtyTerminal::Options options;
  options.program = testing::programFolder() + "/tolvari";
  return options;
}

// The screen the headless program shows after the keys, for comparison.
TextScreen& modelAfter(HeadlessTolvari& app, std::initializer_list<std::string_view> lines,
                       bool title = true) {
  if (title) app.keys.type("k");
  for (const std::string_view line : lines) app.keys.line(line);
  app.run();
  return app.screen;
}

void expectRestored(const PtyTerminal& terminal) {
  const termios t = terminal.settings();
  EXPECT_TRUE(t.c_lflag & ICANON);
  EXPECT_TRUE(t.c_lflag & ECHO);
  EXPECT_TRUE(t.c_lflag & ISIG);
  EXPECT_TRUE(t.c_iflag & ICRNL);
  EXPECT_TRUE(t.c_oflag & OPOST);
  EXPECT_TRUE(terminal.cursorVisible());
  EXPECT_FALSE(terminal.alternateScreen());
  // Colours are reset: the output ends by resetting them and leaving the
  // alternate screen.
  const std::string& out = terminal.output();
  EXPECT_NE(out.rfind("\x1b[0m"), std::string::npos);
  EXPECT_GT(out.rfind("\x1b[?1049l"), out.rfind("\x1b[0m"));
}

struct TolvariTerminal : ::testing::Test {
  PtyTerminal terminal{tolvariOptions()};

  void toMainMenu() {
    ASSERT_TRUE(terminal.waitForText(15, 32, "Any key to begin"));
    terminal.send("x");
    ASSERT_TRUE(terminal.waitForText(15, 23, "Number of choice or (Q) to quit?"));
    terminal.settle();
  }
};

TEST_F(TolvariTerminal, TitleScreenIsTheModelCellForCell) {
  ASSERT_TRUE(terminal.waitForText(15, 32, "Any key to begin"));
  terminal.settle();
  EXPECT_TRUE(terminal.alternateScreen());
  HeadlessTolvari app;
  app.run();  // stops at the title screen's wait
  EXPECT_EQ(terminal.waitForScreen(app.screen), "");
  EXPECT_EQ(terminal.cursor().row, app.screen.cursorRow());
  EXPECT_EQ(terminal.cursor().col, app.screen.cursorColumn());
}

TEST_F(TolvariTerminal, MainMenuIsTheModelCellForCellAndQuitRestoresTheTerminal) {
  toMainMenu();
  HeadlessTolvari app;
  const TextScreen& model = modelAfter(app, {});
  EXPECT_EQ(terminal.waitForScreen(model), "");
  EXPECT_EQ(terminal.cursor().row, 15);
  EXPECT_EQ(terminal.cursor().col, 55);

  terminal.send("9");
  terminal.send("9\r");  // not an option: the menu comes back
  terminal.settle();
  HeadlessTolvari again;
  EXPECT_EQ(terminal.waitForScreen(modelAfter(again, {"99"})), "");

  terminal.send("Q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectRestored(terminal);
}

TEST_F(TolvariTerminal, CtrlCEndsTheProgramAndRestoresTheTerminal) {
  toMainMenu();
  terminal.send("\x03");
  EXPECT_EQ(terminal.waitForExit(), 128 + SIGINT);
  expectRestored(terminal);
}

TEST_F(TolvariTerminal, SignalsEndTheProgramCleanly) {
  for (const int s : {SIGTERM, SIGHUP}) {
    PtyTerminal t(tolvariOptions());
    ASSERT_TRUE(t.waitForText(15, 32, "Any key to begin"));
    kill(t.pid(), s);
    EXPECT_EQ(t.waitForExit(), 128 + s);
    expectRestored(t);
  }
}

TEST_F(TolvariTerminal, TooSmallATerminalShowsANoticeUntilEnlarged) {
  toMainMenu();
  terminal.resize(20, 70);
  ASSERT_TRUE(terminal.waitFor(
      [&] { return terminal.text(0, 0, 40).find("needs a terminal") != std::string::npos; }));
  terminal.send("q\r");  // ignored while too small
  terminal.settle();
  EXPECT_FALSE(terminal.exited());
  terminal.resize(25, 80);
  ASSERT_TRUE(terminal.waitForText(15, 23, "Number of choice or (Q) to quit?"));
  terminal.settle();
  HeadlessTolvari app;
  EXPECT_EQ(terminal.waitForScreen(modelAfter(app, {})), "");
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
}

TEST_F(TolvariTerminal, ArrowAndFunctionKeysDoNotReachTheLine) {
  toMainMenu();
  for (const bool application : {false, true}) {
    terminal.setApplicationCursorKeys(application);
    for (const VTermKey key :
         {VTERM_KEY_UP, VTERM_KEY_DOWN, VTERM_KEY_LEFT, VTERM_KEY_RIGHT, VTERM_KEY_HOME, VTERM_KEY_END,
          VTERM_KEY_PAGEUP, VTERM_KEY_PAGEDOWN, VTERM_KEY_INS, VTERM_KEY_DEL}) {
      terminal.sendKey(key);
      terminal.sendKey(key, VTERM_MOD_CTRL);
    }
    for (int f = 1; f <= 12; ++f) terminal.sendKey(static_cast<VTermKey>(VTERM_KEY_FUNCTION(f)));
  }
  terminal.send("q");
  EXPECT_TRUE(terminal.waitForText(15, 54, "?q "));
  terminal.send("\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
}

TEST(TolvariJob, CtrlZSuspendsWithTheTerminalRestoredAndContinuingRepaints) {
  PtyTerminal::Options options = tolvariOptions();
  options.asJob = true;
  PtyTerminal terminal(options);
  ASSERT_TRUE(terminal.waitForText(15, 32, "Any key to begin"));
  terminal.send("x");
  ASSERT_TRUE(terminal.waitForText(15, 23, "Number of choice or (Q) to quit?"));
  terminal.send("\x1a");
  ASSERT_TRUE(terminal.waitFor([&] { return terminal.output().find("[stopped]") != std::string::npos; }));
  expectRestored(terminal);
  terminal.send("fg\r");
  ASSERT_TRUE(terminal.waitFor([&] { return terminal.alternateScreen(); }));
  ASSERT_TRUE(terminal.waitForText(15, 23, "Number of choice or (Q) to quit?"));
  terminal.settle();
  HeadlessTolvari app;
  EXPECT_EQ(terminal.waitForScreen(modelAfter(app, {})), "");
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
}

TEST(TolvariTerminalKinds, TrueColourAndALocaleWithoutUtf8ShowTheSameScreen) {
  HeadlessTolvari app;
  app.run();  // the title screen
  PtyTerminal::Options truecolor = tolvariOptions();
  truecolor.environment.push_back("COLORTERM=truecolor");
  PtyTerminal rgb(truecolor);
  ASSERT_TRUE(rgb.waitForText(15, 32, "Any key to begin"));
  rgb.settle();
  EXPECT_EQ(rgb.waitForScreen(app.screen), "");
  EXPECT_NE(rgb.output().find("\x1b[38;2;85;85;255m"), std::string::npos);  // light blue

  PtyTerminal::Options plain = tolvariOptions();
  plain.environment = {"TERM=xterm-256color", "LANG=C"};
  PtyTerminal ascii(plain);
  ASSERT_TRUE(ascii.waitForText(15, 32, "Any key to begin"));
  ascii.send("x");
  ASSERT_TRUE(ascii.waitForText(15, 23, "Number of choice or (Q) to quit?"));
  // The frame's double lines drawn as single ones from the line-drawing set.
  EXPECT_EQ(ascii.text(0, 0, 4), "┌───");
  EXPECT_EQ(ascii.text(5, 0, 2), "├─");
  EXPECT_EQ(ascii.text(1, 78, 79), "│");
  for (const char c : ascii.output()) ASSERT_LT(static_cast<unsigned char>(c), 0x80);
}

TEST(TolvariWithoutATerminal, RefusesWithAMessage) {
  const std::string command =
      testing::programFolder() + "/tolvari </dev/null >/dev/null 2>/tmp/tolvari-stderr";
  const int status = std::system(command.c_str());
  EXPECT_EQ(WEXITSTATUS(status), 1);
  std::ifstream error("/tmp/tolvari-stderr");
  std::string line;
  std::getline(error, line);
  EXPECT_NE(line.find("terminal"), std::string::npos);
}

}  // namespace
}  // namespace tolvari
