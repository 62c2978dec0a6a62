// One session through every kind of screen in real graphical terminals:
// xterm under the TERM values its users give it, and rxvt-unicode under its
// own. After every step each character cell's pixels must be the model's
// colours in the form that terminal is to get: the VGA values exactly in
// 24-bit colour, the program's 256-colour entries as the terminal's palette
// shows them, reverse video of the terminal's own colours in the plain
// rendering; and ink only where the glyph has some.
#include <gtest/gtest.h>

#include "support/x_script.h"

namespace tolvari {
namespace {

using codec::ColorMode;
using testing::XScript;
using testing::XTerminal;

struct XCase {
  const char* name;
  XTerminal::Kind kind;
  const char* term;        // "" for the terminal's own
  const char* terminalId;  // "" for the terminal's own
  ColorMode colors;        // what the terminal must show
};

void PrintTo(const XCase& c, std::ostream* out) { *out << c.name; }

class SessionInAnXTerminal : public ::testing::TestWithParam<XCase> {};

TEST_P(SessionInAnXTerminal, EveryCellShowsTheModelsColours) {
  const XCase& c = GetParam();
  XScript script(testing::tolvariInX(c.kind, c.term, c.terminalId), c.colors);
  testing::throughEveryScreen(script);
}

constexpr XTerminal::Kind kXterm = XTerminal::Kind::kXterm;

INSTANTIATE_TEST_SUITE_P(
    Terminals, SessionInAnXTerminal,
    ::testing::Values(XCase{"xterm_direct", kXterm, "xterm-direct", "", ColorMode::kTrueColor},
                      XCase{"xterm_256color", kXterm, "xterm-256color", "", ColorMode::kPalette256},
                      XCase{"xterm_xterm", kXterm, "xterm", "", ColorMode::kPalette256},
                      XCase{"xterm_vt100", kXterm, "vt100", "vt100", ColorMode::kPlain},
                      // Its own TERM, rxvt-unicode-256color.
                      XCase{"rxvt_unicode", XTerminal::Kind::kRxvtUnicode, "", "", ColorMode::kPalette256}),
    [](const ::testing::TestParamInfo<XCase>& terminal) { return std::string(terminal.param.name); });

}  // namespace
}  // namespace tolvari
