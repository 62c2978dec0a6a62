#include "codec/terminal_traits.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvari::codec {
namespace {

TEST(LocaleIsUtf8, ReadsTheCodesetOfTheFirstVariableSet) {
  const struct {
    const char* lcAll;
    const char* lcCtype;
    const char* lang;
    bool utf8;
  } cases[] = {
      {"", "", "en_GB.UTF-8", true},
      {"", "", "C.utf8", true},
      {"", "", "de_DE.utf-8@euro", true},
      {"", "", "C.UTF_8", true},
      {"", "", "en_US.ISO-8859-1", false},
      {"", "", "en_US", false},
      {"", "", "C", false},
      {"", "", "", false},
      {"", "", "en_US.UTF-16", false},
      {"", "", "en_US.UTF-8x", false},
      {"", "", "en_US.utf", false},
      // LC_ALL wins over LC_CTYPE, which wins over LANG; an empty one does
      // not count.
      {"C", "en_GB.UTF-8", "en_GB.UTF-8", false},
      {"", "C", "en_GB.UTF-8", false},
      {"", "en_GB.UTF-8", "C", true},
      {"fr_FR.UTF-8", "", "C", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(localeIsUtf8(c.lcAll, c.lcCtype, c.lang), c.utf8)
        << "LC_ALL=" << c.lcAll << " LC_CTYPE=" << c.lcCtype << " LANG=" << c.lang;
  }
}

TEST(TerminalTraits, ReadFromTheEnvironment) {
  using enum ColorMode;
  using enum GlyphSet;
  constexpr const char* kTmux = "/tmp/tmux-0/default,1234,0";
  constexpr const char* kSty = "4321.pts-0.host";
  const struct {
    TerminalEnvironment environment;
    ColorMode colors;
    GlyphSet glyphs;
    bool repeat, erase, backgroundErase;
  } cases[] = {
      {{"xterm-256color", "", "", "", true}, kPalette256, kUtf8, true, true, true},
      {{"xterm", "", "", "", true}, kSixteen, kUtf8, true, true, true},
      {{"xterm-256color", "truecolor", "", "", true}, kTrueColor, kUtf8, true, true, true},
      {{"xterm-direct", "", "", "", false}, kPalette256, kLineDrawing, true, true, true},
      // tmux, whatever TERM it is given; its line-drawing set has a block.
      {{"tmux-256color", "", "", kTmux, true}, kPalette256, kUtf8, true, true, true},
      {{"screen-256color", "", "", kTmux, true}, kPalette256, kUtf8, true, true, true},
      {{"xterm", "24bit", "", kTmux, true}, kTrueColor, kUtf8, true, true, true},
      {{"screen", "", "", kTmux, false}, kSixteen, kLineDrawingAndBlock, true, true, true},
      {{"tmux-256color", "", "", "", true}, kPalette256, kUtf8, true, true, true},
      // GNU screen: no repeat, no erase in the current colours, no 24-bit
      // colour, however it shows itself (STY wins over tmux around it).
      {{"screen", "", "", "", true}, kSixteen, kUtf8, false, false, false},
      {{"screen.xterm-256color", "truecolor", kSty, kTmux, true}, kPalette256, kUtf8, false, false, false},
      {{"xterm-256color", "truecolor", kSty, "", false}, kPalette256, kLineDrawing, false, false, false},
      {{"screen-256color", "", "", "", false}, kPalette256, kLineDrawing, false, false, false},
      // Others.
      {{"linux", "", "", "", false}, kSixteen, kLineDrawingAndBlock, false, true, true},
      {{"rxvt-unicode-256color", "", "", "", true}, kPalette256, kUtf8, false, true, true},
      {{"vt100", "", "", "", false}, kSixteen, kLineDrawing, false, false, false},
  };
  for (const auto& c : cases) {
    const TerminalTraits traits = traitsFor(c.environment);
    const std::string name =
        std::string(c.environment.term) + " COLORTERM=" + std::string(c.environment.colorTerm) +
        (c.environment.screenSession.empty() ? "" : " STY") + (c.environment.tmux.empty() ? "" : " TMUX") +
        (c.environment.utf8Locale ? " UTF-8" : "");
    EXPECT_EQ(traits.colors, c.colors) << name;
    EXPECT_EQ(traits.glyphs, c.glyphs) << name;
    EXPECT_EQ(traits.repeat, c.repeat) << name;
    EXPECT_EQ(traits.eraseCharacters, c.erase) << name;
    EXPECT_EQ(traits.backgroundErase, c.backgroundErase) << name;
  }
}

TEST(TerminalTraits, TerminalsThatCannotMoveTheCursorAreRefused) {
  for (const char* term : {static_cast<const char*>(nullptr), "", "dumb"}) {
    const char* problem = terminalTypeProblem(term);
    ASSERT_NE(problem, nullptr) << (term != nullptr ? term : "unset");
    EXPECT_NE(std::string_view(problem).find("TERM"), std::string_view::npos);
  }
  for (const char* term :
       {"xterm", "xterm-256color", "tmux-256color", "screen", "linux", "vt100", "dumber"}) {
    EXPECT_EQ(terminalTypeProblem(term), nullptr) << term;
  }
}

// The 256-colour entries stand for the VGA colours: each is the entry of the
// palette every 256-colour terminal has alike (the colour cube 16-231, the
// grey ramp 232-255) nearest to its VGA value.
TEST(TerminalTraits, EachPcColourHasTheNearestPaletteEntry) {
  auto rgbOf = [](int index) -> std::array<int, 3> {
    if (index >= 232) {
      const int grey = 8 + 10 * (index - 232);
      return {grey, grey, grey};
    }
    constexpr int kLevels[] = {0, 95, 135, 175, 215, 255};
    const int n = index - 16;
    return {kLevels[n / 36], kLevels[n / 6 % 6], kLevels[n % 6]};
  };
  for (const PcColor& color : kPcColors) {
    const std::array<int, 3> vga = {static_cast<int>(color.vga >> 16),
                                    static_cast<int>((color.vga >> 8) & 0xFF),
                                    static_cast<int>(color.vga & 0xFF)};
    auto distance = [&](int index) {
      const std::array<int, 3> rgb = rgbOf(index);
      int sum = 0;
      for (int k = 0; k < 3; ++k) sum += (rgb[k] - vga[k]) * (rgb[k] - vga[k]);
      return sum;
    };
    int nearest = 16;
    for (int index = 17; index < 256; ++index) {
      if (distance(index) < distance(nearest)) nearest = index;
    }
    EXPECT_EQ(color.palette256, nearest) << std::hex << color.vga;
  }
}

}  // namespace
}  // namespace tolvari::codec
