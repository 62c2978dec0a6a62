// The ways out of tolvari on a terminal without an alternate screen (GNU
// screen as it ships, altscreen off), where what the program leaves stays:
// its own quit leaves the cleared screen with the cursor at the top left;
// every other way out leaves the frame with the cursor on the last row, so
// the shell's prompt comes below it. The terminal's settings are the ones
// found, and the colours reset (the prompt shows in the terminal's own).
#include <gtest/gtest.h>
#include <signal.h>

#include "real_terminals/real_script.h"
#include "support/screen_text.h"

namespace tolvari {
namespace {

using codec::ColorMode;
using codec::GlyphSet;
using testing::RealScript;
using testing::Rendition;
using testing::ScreenPicture;
using testing::TmuxTerminal;

constexpr Rendition kScreenRendition{GlyphSet::kUtf8, ColorMode::kPalette256};

RealScript inGnuScreen() {
  return RealScript(testing::tolvariIn(TmuxTerminal::Host::kGnuScreen, "screen"), kScreenRendition);
}

// What the terminal shows once the shell's prompt ("$ ", in the terminal's
// own colours) follows the program's last picture.
ScreenPicture withPrompt(const TextScreen& last, int row) {
  ScreenPicture picture(last);
  picture.write(row, 0, "$ ", kDefaultAttribute);
  return picture;
}

TEST(WayOutWithoutAnAlternateScreen, QuittingLeavesTheClearedScreenWithTheCursorAtTheTopLeft) {
  const struct {
    const char* name;
    std::vector<const char*> lines;  // to where the last key quits
    const char* quit;
  } cases[] = {
      {"main menu", {}, "q"},
      {"number entry error box", {"1", "1", "x"}, "Q"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RealScript script = inGnuScreen();
    script.type("x");
    for (const char* line : c.lines) script.line(line);
    script.terminal().type(c.quit, std::string_view(c.quit) == "q");
    EXPECT_EQ(script.terminal().waitForExit(), 0);
    const TextScreen cleared;
    EXPECT_EQ(script.terminal().waitForModel(withPrompt(cleared, 0).screen(), kScreenRendition), "");
    EXPECT_EQ(script.terminal().settingsAfter(), script.terminal().settingsBefore());
  }
}

// On a larger terminal the cleared screen is only its centre: quitting
// clears the whole terminal in its default colours, and the prompt comes at
// its top left.
TEST(WayOutWithoutAnAlternateScreen, QuittingALargerTerminalLeavesItBlankWithThePromptAtTheTop) {
  TmuxTerminal::Options options = testing::tolvariIn(TmuxTerminal::Host::kGnuScreen, "screen");
  options.rows = 40;
  options.columns = 120;
  RealScript script(options, kScreenRendition);
  script.type("x");
  script.terminal().type("q", true);
  EXPECT_EQ(script.terminal().waitForExit(), 0);
  const TextScreen cleared;
  testing::ShownScreen last;
  const bool blank = script.terminal().waitFor(
      [&](const testing::ShownScreen& shown) {
        // The prompt's "$" is the one mark left, at the terminal's top left.
        return testing::differencesFrom(shown, cleared, kScreenRendition) ==
               "cursor at -7,-18, want 0,0\n"
               "terminal row 0 col 0, outside the picture, is not blank in the default colours\n";
      },
      &last);
  EXPECT_TRUE(blank) << testing::differencesFrom(last, cleared, kScreenRendition);
  EXPECT_EQ(last.originRow, 7);
  EXPECT_EQ(last.originColumn, 20);
  EXPECT_EQ(script.terminal().settingsAfter(), script.terminal().settingsBefore());
}

TEST(WayOutWithoutAnAlternateScreen, InterruptionsLeaveThePromptBelowTheFrame) {
  const struct {
    const char* name;
    int signal;
    bool typed;  // Ctrl-C at the keyboard, else sent to the program
  } cases[] = {
      {"Ctrl-C", SIGINT, true},
      {"SIGTERM", SIGTERM, false},
      {"SIGHUP", SIGHUP, false},
      {"a crash", SIGSEGV, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RealScript script = inGnuScreen();
    script.type("x").line("1");  // the Standard Math menu over the main menu
    const ScreenPicture expected = withPrompt(script.model(), kScreenRows - 1);
    if (c.typed) {
      script.terminal().sendKeys({"C-c"});
    } else {
      kill(script.terminal().programPid(), c.signal);
    }
    EXPECT_EQ(script.terminal().waitForExit(), 128 + c.signal);
    EXPECT_EQ(script.terminal().waitForModel(expected.screen(), kScreenRendition), "");
    EXPECT_EQ(script.terminal().settingsAfter(), script.terminal().settingsBefore());
  }
}

}  // namespace
}  // namespace tolvari
