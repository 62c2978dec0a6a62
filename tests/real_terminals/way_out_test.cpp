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
