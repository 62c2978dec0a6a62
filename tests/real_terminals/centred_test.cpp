// The picture in real terminals of the screen's size and larger: at the
// centre (the halves rounded down), every cell of every screen the model's,
// the rest of the terminal blank in its default colours; a resize clears
// once and paints the picture at the new centre.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "real_terminals/real_script.h"

namespace tolvari {
namespace {

using codec::ColorMode;
using codec::GlyphSet;
using testing::kDown;
using testing::kEnter;
using testing::kEscape;
using testing::kUp;
using testing::RealScript;
using testing::Rendition;
using testing::TmuxTerminal;

struct Size {
  int rows;
  int columns;
};

std::string nameOf(Size size) { return std::to_string(size.columns) + "x" + std::to_string(size.rows); }
void PrintTo(const Size& size, std::ostream* out) { *out << nameOf(size); }

constexpr Rendition kTmuxRendition{GlyphSet::kUtf8, ColorMode::kPalette256};

// Every screen once: title, main menu, a conversion and its error box, both
// viewers, Roman numerals, the drill lookup over the main menu.
void throughEveryScreen(RealScript& script) {
  script.press("Escape", kEscape).line("99");
  script.line("3").line("1").line("12.5").line("M");
  script.line("1").line("1").line("abc").type("M");
  script.line("10").press("Down", kDown).press("Down", kDown).press("Up", kUp).press("Enter", kEnter);
  script.line("11").press("Down", kDown).press("Space", Key{' ', false}).press("Enter", kEnter);
  script.line("14").line("2").line("1994").line("m");
  script.line("12").line(".25").type("M");
}

class CentredInTmux : public ::testing::TestWithParam<Size> {};

TEST_P(CentredInTmux, EveryScreenAtTheCentre) {
  TmuxTerminal::Options options = testing::tolvariIn(TmuxTerminal::Host::kTmux, "tmux-256color");
  options.rows = GetParam().rows;
  options.columns = GetParam().columns;
  RealScript script(options, kTmuxRendition);
  throughEveryScreen(script);
  if (script.failed()) return;
  script.terminal().type("q", true);
  EXPECT_EQ(script.terminal().waitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CentredInTmux,
                         ::testing::Values(Size{25, 80}, Size{26, 81}, Size{40, 120}, Size{60, 200},
                                           Size{30, 2100}),
                         [](const ::testing::TestParamInfo<Size>& size) { return nameOf(size.param); });

// GNU screen has no erasing in colour: the picture's blanks are written, and
// the surround must still be left alone.
TEST(CentredInGnuScreen, EveryScreenAtTheCentre) {
  TmuxTerminal::Options options = testing::tolvariIn(TmuxTerminal::Host::kGnuScreen, "screen");
  options.rows = 40;
  options.columns = 120;
  RealScript script(options, Rendition{GlyphSet::kUtf8, ColorMode::kPalette256});  // GNU screen shows 256
  throughEveryScreen(script);
  if (script.failed()) return;
  script.terminal().type("q", true);
  EXPECT_EQ(script.terminal().waitForExit(), 0);
}

// Between the sizes, in a conversion menu and while the drill program runs
// as the child: one clear each time, and the picture at the new centre.
TEST(CentredInTmux, AResizeRepaintsOnceAtTheNewCentre) {
  RealScript script(testing::tolvariIn(TmuxTerminal::Host::kTmux, "tmux-256color"), kTmuxRendition);
  TmuxTerminal& terminal = script.terminal();
  const auto resizeTo = [&](Size size) {
    SCOPED_TRACE(nameOf(size));
    const int before = terminal.clears();
    terminal.resize(size.rows, size.columns);
    // Where the centre stays where it was (81 x 26), the old picture already
    // looks like the model: the repaint is told by its clear.
    terminal.waitFor([&](const testing::ShownScreen&) { return terminal.clears() > before; });
    script.expectSameAsModel();
    EXPECT_EQ(terminal.clears(), before + 1);
  };
  script.press("Escape", kEscape).line("1").line("1").line("1760");
  for (const Size size : {Size{26, 81}, Size{40, 120}, Size{60, 200}, Size{25, 80}, Size{40, 120}}) {
    resizeTo(size);
  }
  script.line("m").line("12");
  resizeTo({60, 200});
  script.line(".25").type("M");
  if (script.failed()) return;
  terminal.type("q", true);
  EXPECT_EQ(terminal.waitForExit(), 0);
}

// Smaller than the screen, the notice breaks its lines at spaces, a size
// kept whole, and shows as much of itself as fits from its start; the screen
// comes back whole. In tmux and in GNU screen.
TEST(TooSmall, TheNoticeBreaksAtSpacesAndKeepsItsStart) {
  const struct {
    TmuxTerminal::Host host;
    const char* term;
  } hosts[] = {{TmuxTerminal::Host::kTmux, "tmux-256color"}, {TmuxTerminal::Host::kGnuScreen, "screen"}};
  const struct {
    Size size;
    std::vector<std::string> shown;
  } sizes[] = {
      {{20, 60}, {"tolvari needs a terminal of at least 80 x 25; this one is", "60 x 20."}},
      {{3, 20}, {"tolvari needs a", "terminal of at least", "80 x 25; this one"}},
  };
  for (const auto& host : hosts) {
    SCOPED_TRACE(host.term);
    RealScript script(testing::tolvariIn(host.host, host.term), kTmuxRendition);
    TmuxTerminal& terminal = script.terminal();
    script.press("Escape", kEscape);
    for (const auto& c : sizes) {
      SCOPED_TRACE(nameOf(c.size));
      terminal.resize(c.size.rows, c.size.columns);
      const auto showsNotice = [&](const testing::ShownScreen& shown) {
        for (int row = 0; row < c.size.rows; ++row) {
          std::string wanted =
              row < static_cast<int>(c.shown.size()) ? c.shown[static_cast<std::size_t>(row)] : "";
          wanted.resize(static_cast<std::size_t>(c.size.columns), ' ');
          if (shown.text(row, 0, c.size.columns) != wanted) return false;
        }
        return true;
      };
      testing::ShownScreen last;
      EXPECT_TRUE(terminal.waitFor(showsNotice, &last)) << last.text(0, 0, c.size.columns) << "\n"
                                                        << last.text(1, 0, c.size.columns) << "\n"
                                                        << last.text(2, 0, c.size.columns);
    }
    terminal.resize(kScreenRows, kScreenColumns);
    script.expectSameAsModel();
    if (script.failed()) return;
    terminal.type("q", true);
    EXPECT_EQ(terminal.waitForExit(), 0);
  }
}

}  // namespace
}  // namespace tolvari
