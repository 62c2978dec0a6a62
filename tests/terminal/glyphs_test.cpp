/*
 * Checks the two lookups that output depends on: the bytes that stand for a character code in each
 * glyph set, and the abilities, colours and glyph set chosen from the terminal's name, a colour
 * setting and a UTF-8 flag.
 */
#include "terminal/glyphs.h"

#include <gtest/gtest.h>

#include "terminal/terminal_traits.h"

namespace tolvari::terminal {
namespace {

TEST(Glyphs, EveryCodeHasItsPcGlyphInUtf8AndAnAsciiStandIn) {
  const struct {
    std::uint8_t code;
    const char* utf8;
    const char* ascii;
  } cases[] = {{1, "☺", "o"},   {3, "♥", "*"},   {27, "←", "<"},       {32, " ", " "},  {65, "A", "A"},
               {127, "⌂", "^"}, {130, "é", "e"}, {176, "░", "#"},      {179, "│", "|"}, {186, "║", "|"},
               {201, "╔", "+"}, {205, "═", "="}, {196, "─", "-"},      {219, "█", "#"}, {220, "▄", "#"},
               {225, "ß", "B"}, {248, "°", "o"}, {255, "\u00a0", " "}, {0, " ", " "}};
  for (const auto& c : cases) {
    EXPECT_EQ(glyphBytes(c.code, GlyphSet::kUtf8), c.utf8) << int{c.code};
    EXPECT_EQ(glyphBytes(c.code, GlyphSet::kAscii), c.ascii) << int{c.code};
  }
  for (int code = 0; code < 256; ++code) {
    const std::string_view ascii = glyphBytes(static_cast<std::uint8_t>(code), GlyphSet::kAscii);
    ASSERT_EQ(ascii.size(), 1u);
    EXPECT_TRUE(ascii[0] >= 32 && ascii[0] < 127) << code;
  }
}

TEST(TerminalTraits, ReadFromTheEnvironment) {
  const TerminalTraits xterm = traitsFor("xterm-256color", "", true);
  EXPECT_TRUE(xterm.repeat && xterm.eraseCharacters && xterm.backgroundErase);
  EXPECT_EQ(xterm.colors, ColorMode::kSixteen);
  EXPECT_EQ(xterm.glyphs, GlyphSet::kUtf8);
  const TerminalTraits screen = traitsFor("screen", "truecolor", false);
  EXPECT_FALSE(screen.repeat || screen.eraseCharacters || screen.backgroundErase);
  EXPECT_EQ(screen.colors, ColorMode::kTrueColor);
  EXPECT_EQ(screen.glyphs, GlyphSet::kAscii);
  // Abilities are separate: this terminal can erase characters but not repeat them.
  EXPECT_FALSE(traitsFor("linux", "24bit", true).repeat);
  EXPECT_TRUE(traitsFor("linux", "24bit", true).eraseCharacters);
  EXPECT_EQ(traitsFor("dumb", "", true).colors, ColorMode::kSixteen);
}

}  // namespace
}  // namespace tolvari::terminal
