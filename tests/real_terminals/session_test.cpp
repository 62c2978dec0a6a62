// One session through every screen of tolvari in real terminals: tmux under
// the TERM values its users give it, and GNU screen (altscreen off, as it
// ships) under its own. Every step must leave the terminal showing the model
// cell for cell, in the colours and glyphs that terminal is to get; the keys
// are tmux's own encoding of them.
#include <gtest/gtest.h>

#include "real_terminals/real_script.h"
#include "support/conversion_steps.h"

namespace tolvari {
namespace {

using codec::ColorMode;
using codec::GlyphSet;
using testing::kDown;
using testing::kEnter;
using testing::kEscape;
using testing::kF1;
using testing::kPageDown;
using testing::kUp;
using testing::RealScript;
using testing::Rendition;
using testing::TmuxTerminal;

struct RealTerminalCase {
  const char* name;
  TmuxTerminal::Host host;
  const char* term;
  const char* colorTerm;     // "" for none
  ColorMode colors;          // what the terminal must show
  const char* setting = "";  // one more of the environment, "" for none
  const char* option = "";   // tolvari's option, "" for none
};

void PrintTo(const RealTerminalCase& c, std::ostream* out) { *out << c.name; }

class SessionInARealTerminal : public ::testing::TestWithParam<RealTerminalCase> {};

TEST_P(SessionInARealTerminal, EveryScreenIsTheModelCellForCell) {
  const RealTerminalCase& c = GetParam();
  std::vector<std::string> environment = {"LANG=C.UTF-8"};
  if (*c.colorTerm != '\0') environment.push_back(std::string("COLORTERM=") + c.colorTerm);
  if (*c.setting != '\0') environment.emplace_back(c.setting);
  TmuxTerminal::Options options = testing::tolvariIn(c.host, c.term, environment);
  if (*c.option != '\0') options.command.emplace_back(c.option);
  RealScript script(std::move(options), Rendition{GlyphSet::kUtf8, c.colors});

  script.press("Escape", kEscape);  // any key leaves the title screen
  script.line("99");                // not an option: the menu again
  for (const testing::ConversionStep& conversion : testing::kOneConversionInEachMenu) {
    script.line(conversion.menu).line(conversion.choice).line(conversion.number).line("M");
  }

  // The number-entry error box: other keys are ignored, M goes back.
  script.line("1").line("1").line("abc");
  script.type("x").press("F1", kF1).type("M");

  // The thread viewer, scrolled down past its window and back.
  script.line("10");
  for (int i = 0; i < 8; ++i) script.press("Down", kDown);
  script.press("Up", kUp).press("Up", kUp);
  script.press("PageDown", kPageDown);  // reads as "Q": only a redraw
  script.press("Enter", kEnter);

  // The wire gauge viewer, with a gauge's diameters.
  script.line("11");
  for (int i = 0; i < 5; ++i) script.press("Down", kDown);
  script.press("Space", Key{' ', false}).press("Up", kUp).press("Space", Key{' ', false});
  script.press("Enter", kEnter);

  // Roman numerals both ways, and the error box that any key closes.
  script.line("14").line("1").line("mcmxciv").line("2").line("1994");
  script.line("2").line("10001").press("F1", kF1);
  script.line("m");

  // The drill program over the main menu, and back.
  script.line("12").line(".25").press("Escape", kEscape).line("0.15625").type("M");

  if (script.failed()) return;
  script.terminal().type("q", true);
  EXPECT_EQ(script.terminal().waitForExit(), 0);
}

using enum ColorMode;
constexpr TmuxTerminal::Host kTmux = TmuxTerminal::Host::kTmux;
constexpr TmuxTerminal::Host kGnuScreen = TmuxTerminal::Host::kGnuScreen;

// Each drawn as the rule table says: 256 colours for every terminal that
// shows them whatever its name, 24-bit for COLORTERM and direct-colour
// names, 16 for the Linux console, the plain rendering without colour.
INSTANTIATE_TEST_SUITE_P(
    Terminals, SessionInARealTerminal,
    ::testing::Values(RealTerminalCase{"tmux_tmux256color", kTmux, "tmux-256color", "", kPalette256},
                      RealTerminalCase{"tmux_screen256color", kTmux, "screen-256color", "", kPalette256},
                      RealTerminalCase{"tmux_xterm256color", kTmux, "xterm-256color", "", kPalette256},
                      RealTerminalCase{"tmux_xterm", kTmux, "xterm", "", kPalette256},
                      RealTerminalCase{"tmux_alacritty", kTmux, "alacritty", "", kPalette256},
                      RealTerminalCase{"tmux_xtermkitty", kTmux, "xterm-kitty", "", kPalette256},
                      RealTerminalCase{"tmux_foot", kTmux, "foot", "", kPalette256},
                      RealTerminalCase{"tmux_linux", kTmux, "linux", "", kSixteen},
                      // 24-bit colour, the exact VGA values, with tmux's RGB feature on.
                      RealTerminalCase{"tmux_truecolor", kTmux, "tmux-256color", "truecolor", kTrueColor},
                      RealTerminalCase{"tmux_xtermdirect", kTmux, "xterm-direct", "", kTrueColor},
                      RealTerminalCase{"tmux_tmuxdirect", kTmux, "tmux-direct", "", kTrueColor},
                      // No colour: reverse video for what colour alone sets apart.
                      RealTerminalCase{"tmux_vt100", kTmux, "vt100", "", kPlain},
                      RealTerminalCase{"tmux_vt220", kTmux, "vt220", "", kPlain},
                      RealTerminalCase{"tmux_nocolor", kTmux, "tmux-256color", "truecolor", kPlain,
                                       "NO_COLOR=1"},
                      RealTerminalCase{"tmux_option", kTmux, "tmux-256color", "", kPlain, "", "-C"},
                      // GNU screen has no 24-bit colour, whatever COLORTERM says.
                      RealTerminalCase{"screen_screen", kGnuScreen, "screen", "truecolor", kPalette256},
                      RealTerminalCase{"screen_xterm256color", kGnuScreen, "screen.xterm-256color",
                                       "truecolor", kPalette256},
                      RealTerminalCase{"screen_option", kGnuScreen, "screen", "", kPlain, "", "--no-color"}),
    [](const ::testing::TestParamInfo<RealTerminalCase>& terminal) {
      return std::string(terminal.param.name);
    });

}  // namespace
}  // namespace tolvari
