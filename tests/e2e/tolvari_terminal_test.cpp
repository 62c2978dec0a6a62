// The real tolvari in a pseudo-terminal: what the terminal shows must be the
// screen model cell for cell, and the terminal must be handed back intact.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/handed_back.h"
#include "support/headless_tolvari.h"
#include "support/pty_terminal.h"
#include "support/screen_script.h"

namespace tolvari {
namespace {

using testing::expectHandedBack;
using testing::HeadlessTolvari;
using testing::kTolvari;
using testing::programOptions;
using testing::PtyTerminal;
using testing::ScreenScript;

struct TolvariTerminal : ::testing::Test {
  PtyTerminal terminal{programOptions(kTolvari)};

  // The prompt is awaited before the key is sent, so "x" answers a title screen that is already
  // up. The return type must stay void, because the ASSERT macros leave with a bare return.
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

TEST(TolvariMainMenu, IsTheModelCellForCellAndQuitRestoresTheTerminal) {
  ScreenScript script(programOptions(kTolvari));
  PtyTerminal& terminal = script.terminal();
  script.type("x");
  EXPECT_EQ(terminal.cursor().row, 15);
  // Right after the prompt: it starts at column 23 and is 32 characters long, so 23 + 32 = 55.
  EXPECT_EQ(terminal.cursor().col, 55);
  script.type("9").line("9");  // not an option: the menu comes back
  EXPECT_EQ(terminal.waitForScreen(script.model()), "");

  terminal.send("Q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
}

TEST_F(TolvariTerminal, ArrowAndFunctionKeysDoNotReachTheLine) {
  toMainMenu();
  // Application mode changes what the cursor keys send (Up is ESC O A instead of ESC [ A), so both
  // forms have to be swallowed.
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
  // The prompt's question mark stands in column 54, so "q" in 55 with a blank after it shows that
  // the line was still empty. A character left by an earlier key would have pushed "q" to the
  // right.
  EXPECT_TRUE(terminal.waitForText(15, 54, "?q "));
  terminal.send("\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
}

// Alt-] pressed by accident opens a string (OSC) the program swallows until
// its end. Keys typed after it, however fast, are swallowed only within the
// first moments of the string: here 20 digits, one every 25 ms, of which all
// those typed once the string has run its time show on the line.
TEST_F(TolvariTerminal, AnUnendedStringSwallowsKeysOnlyAtItsStart) {
  toMainMenu();
  terminal.send("\x1b]");
  for (int digit = 0; digit < 20; ++digit) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    terminal.send("7");
  }
  // The program is past the string, and the digits are on the line.
  terminal.send("x");
  ASSERT_TRUE(terminal.waitFor([&] { return terminal.text(15, 55).find('x') != std::string::npos; }))
      << terminal.text(15);
  const std::string typed = terminal.text(15, 55);
  const std::size_t digits = typed.find('x');
  EXPECT_EQ(typed.substr(0, digits), std::string(digits, '7'));
  EXPECT_GE(digits, 10U) << typed;
  terminal.send(std::string(digits + 1, '\x7f') + "q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
}

TEST(TolvariTerminalKinds, TrueColourAndALocaleWithoutUtf8ShowTheSameScreen) {
  HeadlessTolvari app;
  app.run();  // the title screen
  PtyTerminal::Options truecolor = programOptions(kTolvari);
  truecolor.environment.push_back("COLORTERM=truecolor");
  PtyTerminal rgb(truecolor);
  ASSERT_TRUE(rgb.waitForText(15, 32, "Any key to begin"));
  rgb.settle();
  EXPECT_EQ(rgb.waitForScreen(app.screen), "");
  EXPECT_NE(rgb.output().find("38;2;85;85;255"), std::string::npos);  // light blue

  PtyTerminal::Options plain = programOptions(kTolvari);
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

}  // namespace
}  // namespace tolvari
