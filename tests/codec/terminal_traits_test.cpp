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
      // xterm shows 256 colours under its plain name too.
      {{"xterm", "", "", "", true}, kPalette256, kUtf8, true, true, true},
      {{"xterm-256color", "truecolor", "", "", true}, kTrueColor, kUtf8, true, true, true},
      // A direct-colour TERM: its colour numbers are RGB values.
      {{"xterm-direct", "", "", "", false}, kTrueColor, kLineDrawing, true, true, true},
      {{"tmux-direct", "", "", kTmux, true}, kTrueColor, kUtf8, true, true, true},
      // tmux, whatever TERM it is given; its line-drawing set has a block.
      {{"tmux-256color", "", "", kTmux, true}, kPalette256, kUtf8, true, true, true},
      {{"screen-256color", "", "", kTmux, true}, kPalette256, kUtf8, true, true, true},
      {{"xterm", "24bit", "", kTmux, true}, kTrueColor, kUtf8, true, true, true},
      {{"screen", "", "", kTmux, false}, kPalette256, kLineDrawingAndBlock, true, true, true},
      {{"tmux-256color", "", "", "", true}, kPalette256, kUtf8, true, true, true},
      // GNU screen: no repeat, no erase in the current colours, no 24-bit
      // colour, however it shows itself (STY wins over tmux around it).
      {{"screen", "", "", "", true}, kPalette256, kUtf8, false, false, false},
      {{"screen", "", kSty, "", true}, kPalette256, kUtf8, false, false, false},
      {{"screen.xterm-256color", "truecolor", kSty, kTmux, true}, kPalette256, kUtf8, false, false, false},
      {{"screen-256color", "", "", "", false}, kPalette256, kLineDrawing, false, false, false},
      // Others.
      {{"linux", "", "", "", false}, kSixteen, kLineDrawingAndBlock, false, true, true},
      {{"rxvt-unicode-256color", "", "", "", true}, kPalette256, kUtf8, false, true, true},
      // The emulators that show 256 colours under names without "256color".
      {{"alacritty", "", "", "", true}, kPalette256, kUtf8, false, false, false},
      {{"xterm-kitty", "", "", "", true}, kPalette256, kUtf8, false, false, false},
      {{"foot", "", "", "", true}, kPalette256, kUtf8, false, false, false},
      {{"wezterm", "", "", "", true}, kPalette256, kUtf8, false, false, false},
      {{"ms-terminal", "", "", "", true}, kPalette256, kUtf8, false, false, false},
      {{"iTerm2.app", "", "", "", true}, kPalette256, kUtf8, false, false, false},
      // Without colour: the plain rendering.
      {{"vt100", "", "", "", false}, kPlain, kLineDrawing, false, false, false},
      {{"vt220", "truecolor", "", "", true}, kTrueColor, kUtf8, false, false, false},
      // NO_COLOR set and not empty wins over everything.
      {{"xterm-256color", "truecolor", "", "", true, true}, kPlain, kUtf8, true, true, true},
      {{"screen", "", kSty, "", true, true}, kPlain, kUtf8, false, false, false},
      // A name no rule knows, without an entry: 16 colours, nothing more.
      {{"someterm", "", "", "", true}, kSixteen, kUtf8, false, false, false},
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

// A multiplexer's variable outlives it: a terminal started from a shell
// inside tmux keeps TMUX, and an environment may keep STY. Each is believed
// only beside a TERM that multiplexer gives its windows: tmux's ("tmux*",
// "screen", "screen-*"), GNU screen's ("screen*", among them the
// "screen.<outer TERM>" names only GNU screen gives).
TEST(TerminalTraits, LeftoverMultiplexerVariablesAreNotBelieved) {
  constexpr const char* kTmux = "/tmp/tmux-0/default,1234,0";
  constexpr const char* kSty = "4321.pts-0.host";
  const struct {
    const char* term;
    const char* sty;
    const char* tmux;
    bool repeat, erase, backgroundErase, columnAddress;
  } cases[] = {
      // Left over from tmux: the terminal's own rules.
      {"linux", "", kTmux, false, true, true, true},
      {"vt100", "", kTmux, false, false, false, false},
      {"someterm", "", kTmux, false, false, false, false},
      // Left over from tmux in GNU screen, whose STY was removed.
      {"screen.xterm-256color", "", kTmux, false, false, false, true},
      // Left over from GNU screen.
      {"xterm-256color", kSty, "", true, true, true, true},
      {"vt100", kSty, "", false, false, false, false},
      // Beside their own TERM they are believed.
      {"screen", "", kTmux, true, true, true, true},
      {"screen-256color", "", kTmux, true, true, true, true},
      {"tmux-256color", "", kTmux, true, true, true, true},
      {"screen", kSty, "", false, false, false, true},
      {"screen-256color", kSty, kTmux, false, false, false, true},
  };
  for (const auto& c : cases) {
    const TerminalTraits traits = traitsFor({c.term, "", c.sty, c.tmux, true});
    const std::string name =
        std::string(c.term) + (*c.sty != '\0' ? " STY" : "") + (*c.tmux != '\0' ? " TMUX" : "");
    EXPECT_EQ(traits.repeat, c.repeat) << name;
    EXPECT_EQ(traits.eraseCharacters, c.erase) << name;
    EXPECT_EQ(traits.backgroundErase, c.backgroundErase) << name;
    EXPECT_EQ(traits.columnAddress, c.columnAddress) << name;
  }
}

// What a name no rule decides gets from its terminfo entry, and what the
// measured rules keep whatever the entry says. Colours come in the forms the
// entry gives them (and need the way back, SGR 0), the plain rendering's
// reverse video where it has it.
TEST(TerminalTraits, AnEntryDecidesWhatNoRuleDoes) {
  using enum ColorMode;
  TerminfoEntry mono;
  mono.resetsRendition = true;
  mono.reverseVideo = true;
  mono.bold = true;
  TerminfoEntry eight = mono;
  eight.colors = 8;
  eight.ansiColors = 8;
  TerminfoEntry eightWithoutBold = eight;
  eightWithoutBold.bold = false;
  TerminfoEntry sixteen = eight;
  sixteen.colors = 16;
  sixteen.ansiColors = 16;
  // 256 colours in a form not written (hterm's 38:5:n): its 16.
  TerminfoEntry colonForm = sixteen;
  colonForm.colors = 256;
  TerminfoEntry full = colonForm;
  full.palette256 = true;
  full.backColorErase = true;
  full.eraseCharacters = true;
  full.repeatCharacter = true;
  TerminfoEntry direct = mono;
  direct.colors = 0x1000000;
  TerminfoEntry withoutReset = eight;
  withoutReset.resetsRendition = false;
  TerminfoEntry withoutReverse = mono;
  withoutReverse.reverseVideo = false;
  const TerminfoEntry none;
  const struct {
    const char* term;
    const char* tmux;
    const TerminfoEntry* entry;
    ColorMode colors;
    bool repeat, erase, backgroundErase;
    bool noColor = false;
  } cases[] = {
      {"someterm", "", &full, kPalette256, true, true, true},
      {"someterm", "", &colonForm, kSixteen, false, false, false},
      {"someterm", "", &sixteen, kSixteen, false, false, false},
      {"someterm", "", &eight, kEightBold, false, false, false},
      {"someterm", "", &eightWithoutBold, kEight, false, false, false},
      {"someterm", "", &direct, kTrueColor, false, false, false},
      {"someterm", "", &mono, kPlain, false, false, false},
      {"someterm", "", &withoutReverse, kPlainUnmarked, false, false, false},
      {"someterm", "", &withoutReset, kPlainUnmarked, false, false, false},
      {"someterm", "", &none, kPlainUnmarked, false, false, false},
      {"someterm", "", &full, kPlain, true, true, true, true},
      {"someterm", "", &withoutReverse, kPlainUnmarked, false, false, false, true},
      // A name of a 256-colour terminal is for machines without its entry.
      {"hterm-256color", "", &colonForm, kSixteen, false, false, false},
      {"alacritty", "", &eight, kEightBold, false, false, false},
      // tmux honours REP, ECH and erasing in colour though its entry (8
      // colours) declares none; xterm shows 256 colours.
      {"tmux", "/tmp/tmux-0/default,1,0", &eight, kPalette256, true, true, true},
      {"xterm", "", &eight, kPalette256, true, true, true},
      // GNU screen: no repeat, no colour erase, whatever its entry says.
      {"screen", "", &full, kPalette256, false, false, false},
      // The Linux console's bright colours (its manual's 90-97).
      {"linux", "", &eight, kSixteen, false, true, true},
  };
  for (const auto& c : cases) {
    TerminalEnvironment environment{c.term, "", "", c.tmux, true, c.noColor};
    environment.entry = c.entry;
    const TerminalTraits traits = traitsFor(environment);
    EXPECT_EQ(traits.colors, c.colors) << c.term;
    EXPECT_EQ(traits.repeat, c.repeat) << c.term;
    EXPECT_EQ(traits.eraseCharacters, c.erase) << c.term;
    EXPECT_EQ(traits.backgroundErase, c.backgroundErase) << c.term;
  }
}

// The moves besides the cursor address are the entry's own (tvi970 has
// neither carriage return nor line feed); without an entry, every one.
TEST(TerminalTraits, TheMovesAreTheEntrysOwn) {
  TerminfoEntry tvi970;
  tvi970.moves = {.backspace = true, .upOne = true, .forwardOne = true};
  TerminalEnvironment environment{"tvi970", "", "", "", true};
  environment.entry = &tvi970;
  const TerminalTraits declared = traitsFor(environment);
  EXPECT_EQ(declared.moves, tvi970.moves);
  EXPECT_FALSE(declared.reverseIndex || declared.resetsRendition);
  const TerminalTraits unknown = traitsFor({"someterm", "", "", "", true});
  EXPECT_EQ(unknown.moves, kAnsiMoves);
  EXPECT_TRUE(unknown.resetsRendition);
}

TEST(TerminalTraits, TerminalsThatCannotAddressTheCursorAreRefused) {
  TerminfoEntry ansi;
  ansi.cursorAddress = "\x1b[%i%p1%d;%p2%dH$<5>";
  ansi.eraseDisplay = true;
  TerminfoEntry noClear = ansi;
  noClear.eraseDisplay = false;
  const std::string tooLong(kLongestTermName + 1, 'x');
  TerminfoEntry hardcopy = ansi;
  hardcopy.hardcopy = true;
  TerminfoEntry generic;
  generic.genericType = true;
  const TerminfoEntry glass;  // no cursor addressing at all
  TerminfoEntry vt52;
  vt52.cursorAddress = "\x1bY%p1%' '%+%c%p2%' '%+%c";
  TerminfoEntry zeroBased;
  zeroBased.cursorAddress = "\x1b[%p1%d;%p2%dH";
  const struct {
    const char* term;
    const TerminfoEntry* entry;
    const char* problem;  // a part of the message; null for none
  } cases[] = {
      {"", nullptr, "TERM is empty"},
      {"dumb", nullptr, "TERM is dumb, a terminal that cannot move the cursor;"},
      {"unknown", nullptr, "cannot move the cursor;"},
      {"tty33", nullptr, "cannot move the cursor;"},
      {"vt52", nullptr, "TERM is vt52, a terminal that cannot move the cursor as ANSI terminals do;"},
      {"adm3a", nullptr, "as ANSI terminals do"},
      {"lpr", &hardcopy, "cannot move the cursor;"},
      {"myterm", &generic, "cannot move the cursor;"},
      {"glasstty", &glass, "cannot move the cursor;"},
      {"myvt52", &vt52, "as ANSI terminals do"},
      {"myterm", &zeroBased, "as ANSI terminals do"},
      // A control byte in TERM never reaches the terminal.
      {"\x1b[2Jx", &glass, "TERM is ?[2Jx,"},
      {"myterm", &noClear, "TERM is myterm, a terminal that cannot clear its screen as ANSI terminals do;"},
      {tooLong.c_str(), nullptr, "a name longer than any terminal type's;"},
      {"xterm", nullptr, nullptr},
      {"vt100", &ansi, nullptr},
      // An entry decides over the names: vt520's addresses the cursor in the
      // ANSI form, though its name starts as vt52's.
      {"vt520", &ansi, nullptr},
      {"vt52", &ansi, nullptr},
      {"dumber", nullptr, nullptr},
      {"someterm", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    TerminalEnvironment environment{c.term, "", "", "", true};
    environment.entry = c.entry;
    const std::string problem = terminalTypeProblem(environment, true);
    if (c.problem == nullptr) {
      EXPECT_EQ(problem, "") << c.term;
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.term << ": " << problem;
    }
  }
  EXPECT_NE(terminalTypeProblem({}, false).find("TERM is not set"), std::string::npos);
}

// The 256-colour entries stand for the VGA colours: each is the entry of the
// palette every 256-colour terminal has alike (the colour cube 16-231, the
// grey ramp 232-255) nearest to its VGA value, but light grey and yellow,
// which are near ones chosen for contrast (tests/codec/contrast_test.cpp).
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
    if (color.vga == 0xAAAAAA || color.vga == 0xFFFF55) {
      EXPECT_LE(distance(color.palette256), 50 * 50) << std::hex << color.vga;
    } else {
      EXPECT_EQ(color.palette256, nearest) << std::hex << color.vga;
    }
  }
}

}  // namespace
}  // namespace tolvari::codec
