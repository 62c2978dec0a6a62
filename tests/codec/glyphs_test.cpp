/*
 * Checks how a PC character code turns into the bytes a terminal gets and the character set that
 * must be selected for them. A table of chosen codes pins the exact result in UTF-8 and in line
 * drawing. A sweep over the 256 codes then holds the line-drawing results to one printable byte
 * and compares them with the set that adds the block. The last test covers the predicate that
 * tells single ASCII characters from longer sequences.
 */
#include "codec/glyphs.h"

#include <gtest/gtest.h>

namespace tolvari::codec {
namespace {

TEST(Glyphs, EveryCodeHasItsPcGlyphInUtf8AndALineOrAStandInOtherwise) {
  const struct {
    std::uint8_t code;
    const char* utf8;
    const char* lineDrawing;  // without UTF-8: "L" and a letter of the line-drawing set, or ASCII
  } cases[] = {{1, "☺", "o"},
               {3, "♥", "*"},
               {27, "←", "<"},
               {32, " ", " "},
               {65, "A", "A"},
               {113, "q", "q"},
               {127, "⌂", "^"},
               {130, "é", "e"},
               {176, "░", "#"},
               {177, "▒", "#"},
               {220, "▄", "#"},
               {223, "▀", "#"},
               {225, "ß", "B"},
               {248, "°", "o"},
               {255, "\u00a0", " "},
               {0, " ", " "},
               // Single and double lines, corners and tees: one single line of
               // the same shape each.
               {196, "─", "Lq"},
               {205, "═", "Lq"},
               {179, "│", "Lx"},
               {186, "║", "Lx"},
               {218, "┌", "Ll"},
               {201, "╔", "Ll"},
               {191, "┐", "Lk"},
               {187, "╗", "Lk"},
               {192, "└", "Lm"},
               {200, "╚", "Lm"},
               {217, "┘", "Lj"},
               {188, "╝", "Lj"},
               {195, "├", "Lt"},
               {204, "╠", "Lt"},
               {180, "┤", "Lu"},
               {185, "╣", "Lu"},
               {194, "┬", "Lw"},
               {203, "╦", "Lw"},
               {193, "┴", "Lv"},
               {202, "╩", "Lv"},
               {197, "┼", "Ln"},
               {206, "╬", "Ln"},
               {213, "╒", "Ll"},
               {183, "╖", "Lk"},
               {211, "╙", "Lm"},
               {190, "╛", "Lj"},
               {199, "╟", "Lt"},
               {181, "╡", "Lu"},
               {209, "╤", "Lw"},
               {208, "╨", "Lv"},
               {216, "╪", "Ln"},
               {219, "█", "#"}};
  for (const auto& c : cases) {
    const Glyph utf8 = glyphOf(c.code, GlyphSet::kUtf8);
    // The code is widened to int so that a failure prints its number; a std::uint8_t would print
    // as a character.
    EXPECT_EQ(utf8.bytes, c.utf8) << int{c.code};
    // ASCII needs the ASCII set selected; a blank and UTF-8 sequences do not.
    const bool ascii = utf8.bytes.size() == 1 && utf8.bytes != " ";
    // Code 255 is a no-break space, two bytes in UTF-8, so it falls under kEither without being
    // equal to " ".
    EXPECT_EQ(utf8.charset, ascii ? Charset::kAscii : Charset::kEither) << int{c.code};
    const Glyph line = glyphOf(c.code, GlyphSet::kLineDrawing);
    const std::string_view want = c.lineDrawing;
    // The length tells the two kinds of entry apart: "Lq" for 196 wants the byte q in the
    // line-drawing set, while "q" for 113 wants the same byte in ASCII. Only the charset separates
    // them.
    if (want.size() == 2) {
      EXPECT_EQ(line.charset, Charset::kLineDrawing) << int{c.code};
      EXPECT_EQ(line.bytes, want.substr(1)) << int{c.code};
    } else {
      EXPECT_EQ(line.bytes, want) << int{c.code};
      // A blank shows alike in both sets and needs neither selected.
      EXPECT_EQ(line.charset, want == " " ? Charset::kEither : Charset::kAscii) << int{c.code};
    }
  }
  // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would not
  // end.
  for (int code = 0; code < 256; ++code) {
    const Glyph line = glyphOf(static_cast<std::uint8_t>(code), GlyphSet::kLineDrawing);
    // Asserted, not just expected, since the next check reads the first byte.
    ASSERT_EQ(line.bytes.size(), 1u);
    EXPECT_TRUE(line.bytes[0] >= 32 && line.bytes[0] < 127) << code;
    // The block is the only difference where the line-drawing set has one.
    const Glyph withBlock = glyphOf(static_cast<std::uint8_t>(code), GlyphSet::kLineDrawingAndBlock);
    // Code 219 is "#" in ASCII without the block, as in the table above.
    if (code == 219) {
      EXPECT_EQ(withBlock.bytes, "0");
      EXPECT_EQ(withBlock.charset, Charset::kLineDrawing);
    } else {
      EXPECT_EQ(withBlock.bytes, line.bytes) << code;
      EXPECT_EQ(withBlock.charset, line.charset) << code;
    }
  }
}

TEST(Glyphs, OnlySingleAsciiCharactersCountAsAscii) {
  EXPECT_TRUE(isAsciiCharacter(glyphOf(' ', GlyphSet::kUtf8)));
  EXPECT_TRUE(isAsciiCharacter(glyphOf('x', GlyphSet::kUtf8)));
  EXPECT_FALSE(isAsciiCharacter(glyphOf(205, GlyphSet::kUtf8)));
  EXPECT_FALSE(isAsciiCharacter(glyphOf(219, GlyphSet::kUtf8)));
  // The bytes decide, not the charset: 205 is three bytes in UTF-8 but the single byte q here,
  // which is why the renderer can repeat a frame line in this set.
  EXPECT_TRUE(isAsciiCharacter(glyphOf(205, GlyphSet::kLineDrawing)));
}

}  // namespace
}  // namespace tolvari::codec
